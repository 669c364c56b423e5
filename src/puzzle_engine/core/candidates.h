#pragma once

#include "puzzle_engine/core/grid.h"
#include "puzzle_engine/core/number_set.h"

#include <array>

namespace sudoku::puzzle {

/// For each number (at index number - 1), the positions within one unit, counted from 1, where it may go.
using Places = std::array<NumberSet, largestSide>;

/// A grid being solved: its numbers, and the numbers that each empty cell may still take. It is cheap to
/// copy, which is how a search takes a guess back.
class Candidates {
public:
    /// Each empty cell starts with the numbers that none of its units holds.
    explicit Candidates(const Grid& grid);

    const Grid& grid() const { return grid_; }
    const GridShape& shape() const { return grid_.shape(); }
    /// Empty for a filled cell.
    NumberSet of(int cell) const { return candidates_[cell]; }
    Places placesIn(int unit) const;
    /// The first of the empty cells with the fewest candidates.
    int tightestCell() const;

    bool isSolved() const { return emptyCount_ == 0 && !isBroken(); }
    /// A contradiction has come to light: the grid as it stands has no solution.
    bool isBroken() const { return brokenUnit_ >= 0; }
    /// A unit in which that contradiction showed.
    int brokenUnit() const { return brokenUnit_; }

    /// The number must be a candidate of the cell.
    void place(int cell, int number);
    /// True when the cell had any of the numbers.
    bool eliminate(int cell, NumberSet numbers);

    // One pass each; true when it placed something.
    bool placeNakedSingles();
    bool placeHiddenSingles();
    /// Places singles of both kinds until there are no more; false on a contradiction.
    bool settle();

private:
    bool placeHiddenSinglesIn(int unit);

    Grid grid_;
    std::array<NumberSet, largestCellCount> candidates_{};
    std::array<NumberSet, 3 * largestSide> placed_{};
    int emptyCount_ = 0;
    int brokenUnit_ = -1;
};

} // namespace sudoku::puzzle
