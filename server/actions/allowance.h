#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sudoku::server {

/// How much of one kind of work the server takes: so many from each sender in its period, and so many bytes
/// from everybody together in a longer one, which only guards the disk. A sender is any name for whoever
/// asks, such as an address, a network or an account, and a request counts against each name it comes
/// under, each with a share of its own.
///
/// Its counts live in a table that grows with the senders up to a fixed size, as hashes of the names, and
/// when the table is full the sender counted longest ago is forgotten first, so that no flood of names costs
/// memory, and a server that nobody reaches from outside, as the game's own, costs none. Only what it
/// grants is counted, and a grant that is not kept is given back.
class Allowance {
public:
    struct Share {
        int most;
        std::int64_t seconds;
    };
    struct Sender {
        std::string_view name;
        Share share;
    };
    struct Limits {
        std::int64_t totalBytes = std::numeric_limits<std::int64_t>::max();
        std::int64_t totalSeconds = 1;
        /// Senders counted at once.
        std::size_t capacity = 16'384;
    };

    /// What one request was granted. Unless kept, it is given back when it goes.
    class Grant {
    public:
        Grant() = default;
        Grant(Grant&& other) noexcept;
        Grant& operator=(Grant&& other) = delete;
        ~Grant();

        /// Whether the request may go ahead.
        explicit operator bool() const { return isGranted_; }
        /// The work was done, and counts.
        void keep() { counted_.clear(), bytes_ = 0; }

        /// A grant that counts against nothing: for the game's own player.
        static Grant free();

    private:
        friend class Allowance;
        struct Counted {
            std::uint64_t hash;
            std::int64_t start;
        };

        Allowance* allowance_ = nullptr;
        bool isGranted_ = false;
        std::vector<Counted> counted_;
        std::int64_t bytes_ = 0;
        std::int64_t totalStart_ = 0;
    };

    explicit Allowance(Limits limits);

    /// Counts the request against every sender and the total in one step, or against none when any of them
    /// is spent.
    Grant take(std::int64_t now, std::initializer_list<Sender> senders, std::int64_t bytes = 0);
    /// Whether any of the senders is spent, counting nothing: for what counts only once it has turned out so.
    bool isSpent(std::int64_t now, std::initializer_list<Sender> senders);

    /// Senders counted now; for tests.
    std::size_t senderCount();

private:
    struct Entry {
        std::uint64_t hash = 0;
        std::int64_t start = 0;
        int count = 0;
        // The order in which they were counted, most recent first.
        std::uint32_t newer = none;
        std::uint32_t older = none;
    };
    static constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

    std::uint64_t hashOf(std::string_view name) const;
    Entry* find(std::uint64_t hash);
    Entry& findOrAdd(std::uint64_t hash, std::int64_t now);
    void unlink(std::uint32_t index);
    void pushNewest(std::uint32_t index);
    void giveBack(const Grant& grant);

    const Limits limits_;
    unsigned char key_[16];
    std::mutex mutex_;
    std::int64_t totalStart_ = 0;
    std::int64_t totalBytes_ = 0;
    std::vector<Entry> entries_;
    std::unordered_map<std::uint64_t, std::uint32_t> index_;
    std::uint32_t newest_ = none;
    std::uint32_t oldest_ = none;
};

} // namespace sudoku::server
