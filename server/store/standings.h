#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <vector>

namespace sudoku::server {

/// Keys in order, each told by its place, so that a place is found, and a key added or taken away, in time
/// that hardly grows with their number. They are kept in runs of a few thousand.
class KeptOrder {
public:
    using Key = std::uint64_t;

    /// From keys in ascending order.
    static KeptOrder ofSorted(const std::vector<Key>& keys);

    void insert(Key key);
    /// Does nothing when the key is not there.
    void erase(Key key);
    /// How many keys come before `key`, whether or not it is there itself.
    std::size_t countBefore(Key key) const;
    std::size_t size() const;

private:
    std::size_t runOf(Key key) const;

    std::vector<std::vector<Key>> runs_;
};

/// The order of each ranking that a player has asked for a place in, kept in memory and brought up to date by
/// every write that changes a figure, so that a player's place costs no count over the board. A ranking is
/// read whole from the database at its first use, and the days' rankings that have not been asked for the
/// longest are let go. Its orders are read from any thread; they are made and changed only by the writer
/// of the database, in the order of its writes.
class Standings {
public:
    /// A row of a ranking. Of equal figures, the lower id comes first.
    struct Entry {
        std::int64_t figure;
        std::int64_t id;
    };
    /// A figure that a write changed: from none for a new row.
    struct Move {
        std::string board;
        std::optional<std::int64_t> from;
        std::int64_t to;
        std::int64_t id;
    };

    /// How many of the days' rankings are kept at most.
    static constexpr std::size_t keptDays = 8;

    /// The entry's place from 0, or none when the board is not kept.
    std::optional<std::int64_t> placeOf(const std::string& board, Entry entry) const;
    /// Keeps a board from its rows, which come in no particular order. For the writer alone.
    void keep(const std::string& board, bool highestFirst, const std::vector<Entry>& rows);
    /// For the writer alone, once the moves are on disk; moves on boards that are not kept are left out.
    void apply(const std::vector<Move>& moves);

    /// The name of a day's board.
    static std::string dayBoard(int day);

private:
    struct Board {
        bool highestFirst;
        KeptOrder order;
        mutable std::atomic<std::uint64_t> lastAsked = 0;
    };

    static KeptOrder::Key keyOf(const Board& board, Entry entry);
    void forgetOldDays();

    mutable std::shared_mutex mutex_;
    mutable std::atomic<std::uint64_t> asked_ = 0;
    std::map<std::string, std::unique_ptr<Board>, std::less<>> boards_;
};

} // namespace sudoku::server
