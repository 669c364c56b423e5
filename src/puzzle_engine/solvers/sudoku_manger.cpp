/*
 * Connects puzzle texts to the grid solver and the scan generator.
 */
#include "puzzle_engine/solvers/sudoku_manger.h"

#include "puzzle_engine/core/random.h"
#include "puzzle_engine/core/solver.h"
#include "puzzle_engine/solvers/scan_generator.h"

namespace sudoku {

std::string SudokuManger::startSolve(std::string_view text) {
    if (text.size() != puzzleLength)
        return {};
    puzzle::Grid grid(puzzle::GridShape::ofSide(9));
    // Position in the text is the cell index, so other characters leave a 0 without shifting the
    // rest.
    for (int cell = 0; cell < grid.shape().cellCount(); ++cell)
        if (text[cell] >= '1' && text[cell] <= '9')
            grid.set(cell, sudokuCharacterToNum(text[cell]));
    const std::optional<puzzle::Grid> solution = puzzle::smallestSolution(grid);
    return solution ? solution->text() : std::string();
}

std::string SudokuManger::startGenerate(int level, std::uint64_t seed) {
    puzzle::Random random(seed);
    const std::string text = generateScanPuzzle(level, random).text();
    // The text is 81 characters of puzzle, then its solution. Where a level leaves several
    // solutions, the smallest in reading order is appended.
    return text + startSolve(text);
}

} // namespace sudoku
