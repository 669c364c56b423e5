/*
 * Tracks which numbers each empty cell can still take and which numbers each unit already holds,
 * both as bit sets. The constructor builds this state from a grid, place and eliminate narrow it,
 * and the passes for singles call place as long as something is forced. Once a contradiction is
 * stored in brokenUnit_ nothing here clears it, so a search must go back to an earlier copy.
 */
#include "puzzle_engine/core/candidates.h"

namespace sudoku::puzzle {

Candidates::Candidates(const Grid& grid) : grid_(grid) {
    const int cellCount = shape().cellCount();
    for (int cell = 0; cell < cellCount; ++cell) {
        // An empty cell gives the empty set, so it neither clashes nor adds anything below.
        const NumberSet clue = only(grid[cell]);
        for (const int unit : shape().unitsOf(cell)) {
            if (placed_[unit] & clue)
                brokenUnit_ = unit;
            placed_[unit] |= clue;
        }
    }
    const NumberSet all = numbersUpTo(shape().side());
    for (int cell = 0; cell < cellCount; ++cell) {
        if (grid[cell] != 0)
            continue;
        const auto [row, column, box] = shape().unitsOf(cell);
        candidates_[cell] = all & ~(placed_[row] | placed_[column] | placed_[box]);
        ++emptyCount_;
    }
}

Places Candidates::placesIn(int unit) const {
    Places places{};
    int position = 1;
    for (const int cell : shape().cellsOf(unit)) {
        for (const int number : Members(candidates_[cell]))
            places[number - 1] |= only(position);
        ++position;
    }
    return places;
}

int Candidates::tightestCell() const {
    int tightest = 0;
    // One more than a set can hold, so the first empty cell is taken whatever its count. With no
    // empty cell the result is 0.
    int fewest = largestSide + 1;
    for (int cell = 0; cell < shape().cellCount(); ++cell) {
        if (grid_[cell] == 0 && sizeOf(candidates_[cell]) < fewest) {
            tightest = cell;
            fewest = sizeOf(candidates_[cell]);
        }
    }
    return tightest;
}

void Candidates::place(int cell, int number) {
    const NumberSet taken = only(number);
    grid_.set(cell, number);
    candidates_[cell] = 0;
    --emptyCount_;
    for (const int unit : shape().unitsOf(cell))
        placed_[unit] |= taken;
    for (const int peer : shape().peersOf(cell))
        candidates_[peer] &= ~taken;
}

bool Candidates::eliminate(int cell, NumberSet numbers) {
    const bool hadAny = (candidates_[cell] & numbers) != 0;
    candidates_[cell] &= ~numbers;
    return hadAny;
}

bool Candidates::placeNakedSingles() {
    const int emptyBefore = emptyCount_;
    const int cellCount = shape().cellCount();
    for (int cell = 0; cell < cellCount; ++cell) {
        // A filled cell has no candidates either, so without the second test it would pass for a
        // contradiction.
        if (withoutSmallest(candidates_[cell]) != 0 || grid_[cell] != 0)
            continue;
        if (candidates_[cell] == 0) {
            // All three units together block the cell; the box stands for them. Numbers placed
            // earlier in this pass stay, although the result is false.
            brokenUnit_ = shape().boxOf(cell);
            return false;
        }
        place(cell, smallestOf(candidates_[cell]));
    }
    return emptyCount_ < emptyBefore;
}

bool Candidates::placeHiddenSingles() {
    bool placedAny = false;
    for (int unit = 0; unit < shape().unitCount() && !isBroken(); ++unit)
        placedAny |= placeHiddenSinglesIn(unit);
    return placedAny;
}

bool Candidates::placeHiddenSinglesIn(int unit) {
    NumberSet once = 0;
    NumberSet twice = 0;
    for (const int cell : shape().cellsOf(unit)) {
        // This must come before the next line, or every number would count as seen twice. Cells
        // with {1, 2} and {2, 3} give once {1, 2, 3} and twice {2}, so 1 and 3 are singles.
        twice |= once & candidates_[cell];
        once |= candidates_[cell];
    }
    // Some number is neither placed in the unit nor has a cell left for it.
    if ((once | placed_[unit]) != numbersUpTo(shape().side())) {
        brokenUnit_ = unit;
        return false;
    }
    const NumberSet singles = once & ~twice;
    if (singles == 0)
        return false;
    // If one cell is the only place for two numbers, the smaller goes in and the other is left
    // without a place, which the check above finds on a later pass.
    for (const int cell : shape().cellsOf(unit))
        if (const NumberSet forced = candidates_[cell] & singles)
            place(cell, smallestOf(forced));
    return true;
}

bool Candidates::settle() {
    bool progress = true;
    // Hidden singles are tried only when the naked pass returns false. If it did so on a
    // contradiction, the hidden pass ends at once.
    while (progress && !isBroken() && emptyCount_ > 0)
        progress = placeNakedSingles() || placeHiddenSingles();
    return !isBroken();
}

} // namespace sudoku::puzzle
