#pragma once

#include "services/levels.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {
class Plist;
}

namespace sudoku::puzzle {

struct Game;

/// One entry of a bank file, a stage list or a trophy pack, as it is stored and not yet checked.
struct PuzzleRecord {
    /// "d".
    std::string solution;
    /// "m": "0" where the puzzle shows the solution's number, anything else where it leaves the cell empty.
    std::string mask;
    /// "l", stored as the level minus one. Bank files have none; a text that is no number counts as "0".
    std::optional<GameLevelType> level;

    static PuzzleRecord of(const Game& game, std::optional<GameLevelType> level = std::nullopt);

    /// The puzzle followed by its solution; empty unless that is a sound game on a grid of that side.
    std::string gameText(int side = 9) const;

    bool operator==(const PuzzleRecord&) const = default;
};

using PuzzleList = std::vector<PuzzleRecord>;

/// Records kept for the whole run, in a fifth of their memory: the texts of all of them in one block, and a
/// record whose mask marks only clues and empty cells and is as long as its solution, whose numbers are all
/// puzzle numbers, in half a byte a number and a bit a mark, with its level beside it in eight bytes. Any
/// other record is kept as it was read, lengths and level in the block, so that it stays as malformed.
class PackedPuzzleList {
public:
    PackedPuzzleList() = default;
    explicit PackedPuzzleList(const PuzzleList& list);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    /// The record as it was given.
    PuzzleRecord operator[](std::size_t index) const;
    /// The same, and throws std::out_of_range beyond the end.
    PuzzleRecord at(std::size_t index) const;

    bool operator==(const PuzzleList& list) const;

private:
    struct Entry {
        std::uint32_t start = 0;
        /// Of a packed record.
        std::uint16_t cells = 0;
        bool isPacked = false;
        /// Of a packed record; `noLevel` for none.
        std::int8_t level = 0;
    };
    static constexpr std::int8_t noLevel = std::numeric_limits<std::int8_t>::min();

    std::string text_;
    std::vector<Entry> entries_;
};

/// The entries of the root's "data" array. A malformed entry keeps its place, so that later ones keep theirs.
PuzzleList readPuzzleList(const Plist& root);
/// The same, read from the file's text; empty when it is no property list. The form that `puzzleListXml`
/// writes goes straight into records, without a tree of the whole file in between; any other form is read
/// through `Plist`, to the same result.
PuzzleList parsePuzzleList(std::string_view xml);
/// The same for a file; empty when it is missing or unreadable.
PuzzleList loadPuzzleList(const std::string& path);

/// The whole property-list file.
std::string puzzleListXml(const PuzzleList& list);

} // namespace sudoku::puzzle
