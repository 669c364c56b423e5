/*
 * Turns a board into candidates once and then answers hint requests without changing them. A
 * request walks the cells in a search order that starts at the selection, and stops at the first
 * one for which getValidHint finds a forced number and a demonstration of it. With a locked
 * number, the walk is repeated for one number after another.
 */
#include "puzzle_engine/hints/smh_puzzle.h"

#include "puzzle_engine/hints/demonstration.h"

namespace sudoku {

using namespace puzzle;

namespace {

constexpr int side = 9;
constexpr int cellCount = side * side;

Grid gridOf(const SmhPuzzle::Values& values) {
    Grid grid(GridShape::ofSide(side));
    for (int cell = 0; cell < cellCount; ++cell) {
        const int value = values[cell / side][cell % side];
        // A value outside 1 to 9 counts as an empty cell.
        grid.set(cell, value >= 1 && value <= side ? value : 0);
    }
    return grid;
}

/// The cell's candidates that no other cell of the region has.
NumberSet ownCandidates(const Candidates& candidates, int cell, int region) {
    NumberSet own = candidates.of(cell);
    for (const int other : candidates.shape().cellsOf(region))
        if (other != cell)
            own &= ~candidates.of(other);
    return own;
}

// Cells near the selection are listed again in the closing sweep of the board. That costs a
// repeated check but changes no result, and the sweep ensures that no cell is left out.
std::vector<int> searchOrder(const GridShape& shape, SPoint selected, bool withItsRegions) {
    std::vector<int> cells;
    if (selected.isOnBoard()) {
        cells.push_back(selected.index());
        if (withItsRegions)
            for (const HintTechnique technique : regionTechniques)
                for (const int cell : shape.cellsOf(regionOf(shape, selected.index(), technique)))
                    cells.push_back(cell);
    }
    for (int cell = 0; cell < cellCount; ++cell)
        cells.push_back(cell);
    return cells;
}

} // namespace

SmhPuzzle::SmhPuzzle(const Values& values) : candidates_(gridOf(values)) {}

std::optional<SmhHintResult> SmhPuzzle::findHint(int x, int y, int number) const {
    const bool isLocked = number >= 1 && number <= side;
    std::optional<SmhHintResult> hint = isLocked ? findByNumber({x, y}, number) : findNear({x, y});
    if (hint) {
        hint->selectedX = x;
        hint->selectedY = y;
    }
    return hint;
}

std::optional<SmhHintResult> SmhPuzzle::findNear(SPoint selected) const {
    for (const int cell : searchOrder(candidates_.shape(), selected, true))
        if (auto hint = getValidHint(cell, numbersUpTo(side)))
            return hint;
    return std::nullopt;
}

std::optional<SmhHintResult> SmhPuzzle::findByNumber(SPoint selected, int firstNumber) const {
    const std::vector<int> cells = searchOrder(candidates_.shape(), selected, false);
    // The number is the outer loop, so a distant hint for the locked number beats a near one for
    // the next. Numbers wrap around: from 8 the order is 8, 9, 1 and on to 7.
    for (int step = 0; step < side; ++step)
        for (const int cell : cells)
            if (auto hint = getValidHint(cell, only((firstNumber - 1 + step) % side + 1)))
                return hint;
    return std::nullopt;
}

std::optional<SmhHintResult> SmhPuzzle::getValidHint(int cell, NumberSet numbers) const {
    const auto demonstrate = [&](NumberSet forced, HintTechnique technique) {
        return demonstratedHint(candidates_.grid(), cell, smallestOf(forced), technique);
    };
    if ((candidates_.of(cell) & numbers) == 0)
        return std::nullopt;
    // The test above has already shown that a sole candidate is among `numbers`, so it needs no
    // second filter.
    if (isSingle(candidates_.of(cell)))
        return demonstrate(candidates_.of(cell), HintTechnique::SingleCandidate);
    for (const HintTechnique technique : regionTechniques) {
        const int region = regionOf(candidates_.shape(), cell, technique);
        if (const NumberSet forced = numbers & ownCandidates(candidates_, cell, region))
            return demonstrate(forced, technique);
    }
    return std::nullopt;
}

} // namespace sudoku
