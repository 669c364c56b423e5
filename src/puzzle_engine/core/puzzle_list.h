#pragma once

#include "services/levels.h"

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
