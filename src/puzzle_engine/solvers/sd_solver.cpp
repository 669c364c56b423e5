/*
 * Solves a puzzle text by settling the state, then trying numbers in its tightest cell until one
 * still allows a solution.
 */
#include "puzzle_engine/solvers/sd_solver.h"

#include "puzzle_engine/core/candidates.h"
#include "puzzle_engine/core/solver.h"

namespace sudoku {

using namespace puzzle;

namespace {

Grid readGrid(std::string_view text, const GridShape& shape) {
    Grid grid(shape);
    int cell = 0;
    for (const char character : text) {
        // Skipped characters take no cell, so "1x2" fills cells 0 and 1. The caller's length check
        // keeps the index within the grid.
        if (character >= '0' && character <= '9')
            grid.set(cell++, sudokuCharacterToNum(character));
        else if (character == '.')
            ++cell;
    }
    return grid;
}

} // namespace

std::string SdSolver::solve(std::string_view text) {
    const GridShape& shape = GridShape::ofSide(9);
    if (std::ssize(text) != shape.cellCount())
        return {};
    Candidates state(readGrid(text, shape));
    // Once this holds, each step keeps a solvable state.
    if (!anySolution(state))
        return {};
    while (state.settle() && !state.isSolved()) {
        const int cell = state.tightestCell();
        for (const int number : Members(state.of(cell))) {
            // Tried on a copy, so a failed number leaves the state as it was.
            Candidates tried = state;
            tried.place(cell, number);
            if (anySolution(tried)) {
                state = tried;
                break;
            }
        }
    }
    return state.grid().text();
}

} // namespace sudoku
