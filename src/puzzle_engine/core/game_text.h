#pragma once

#include "puzzle_engine/core/grid.h"

#include <optional>
#include <string>
#include <string_view>

namespace sudoku::puzzle {

/// A puzzle with a solution. Written as a game text, it is the puzzle's text followed by the solution's.
struct Game {
    Grid puzzle;
    Grid solution;

    /// None unless the text is sound: 72, 162 or 512 characters of that grid's alphabet, whose second half is
    /// a full, valid grid that agrees with every clue of the first. Other solutions may exist.
    static std::optional<Game> fromText(std::string_view text);
    std::string text() const { return puzzle.text() + solution.text(); }

    bool operator==(const Game&) const = default;
};

/// Whether the text can be played; see Game::fromText.
bool isSoundGameText(std::string_view text);
/// The same, and on a grid of that side.
bool isSoundGameText(std::string_view text, int side);

} // namespace sudoku::puzzle
