/*
 * Tests the solvers against a plain exhaustive search and against fixed answers. Random puzzles
 * are damaged so that some have no solution, some one and some many, and the solver's count and
 * smallest solution must match the full list. The two solvers that work on text are then compared
 * on odd input, on impossible puzzles and on the choice they make among several solutions.
 */
#include "puzzle_engine/core/generator.h"
#include "puzzle_engine/core/random.h"
#include "puzzle_engine/core/solver.h"
#include "puzzle_engine/solvers/sd_solver.h"
#include "puzzle_engine/solvers/sudoku_manger.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sudoku::puzzle {
namespace {

/// Trying cells in reading order would take hours to find that this has no solution.
const std::string deeplyImpossible =
    "000005080000601043000000000010500000000106000300000005530000061000000004000000000";

/// Every solution in ascending order, found in the plainest way.
void listSolutions(Grid grid, int cell, std::vector<Grid>& found) {
    if (cell == grid.shape().cellCount()) {
        found.push_back(grid);
        return;
    }
    // Clues are passed over without a check, so the caller must first make sure that they do not
    // clash.
    if (grid[cell] != 0) {
        listSolutions(grid, cell + 1, found);
        return;
    }
    for (int number = 1; number <= grid.shape().side(); ++number) {
        grid.set(cell, number);
        // The number is set before it is checked, which works because a cell is not its own peer.
        // The grid is a copy, so returning undoes the attempt.
        if (std::ranges::none_of(grid.shape().peersOf(cell), [&](int peer) { return grid[peer] == number; }))
            listSolutions(grid, cell + 1, found);
    }
}

/// A puzzle with some clues dropped and one perhaps changed: it has no solution, one or many.
Grid disturbed(GameLevelType level, Random& random) {
    Grid grid = generateGame(level, random.below(1000))->puzzle;
    // A draw may hit an empty cell or the same one twice, so twelve is the most that can go.
    for (int drop = 0; drop < 12; ++drop)
        grid.set(random.below(grid.shape().cellCount()), 0);
    grid.set(random.below(grid.shape().cellCount()), random.between(0, grid.shape().side()));
    return grid;
}

TEST(Solver, AgreesWithPlainBacktracking) {
    // The fixed seed gives the same 300 grids in every run.
    Random random(7);
    std::array<int, 3> seenByCount{};
    for (int round = 0; round < 300; ++round) {
        const Grid grid = disturbed(round % 2 == 0 ? GameLevelType::Fast : GameLevelType::Beginner, random);
        std::vector<Grid> solutions;
        if (grid.isValid())
            listSolutions(grid, 0, solutions);
        const int count = static_cast<int>(solutions.size());
        // The limit leaves room for one too many: for 3 solutions it allows 4, so a surplus would
        // show.
        EXPECT_EQ(countSolutions(grid, count + 1), count) << grid.text();
        EXPECT_EQ(countSolutions(grid), std::min(count, 2)) << grid.text();
        EXPECT_EQ(smallestSolution(grid), count == 0 ? std::nullopt : std::optional(solutions[0]))
            << grid.text();
        ++seenByCount[std::min(count, 2)];
    }
    // Agreement proves little unless no solution, one and several have each come up more than ten
    // times.
    EXPECT_GT(std::ranges::min(seenByCount), 10);
}

TEST(SudokuManger, ReadsOtherCharactersAsEmptyCellsAndGivesTheSmallestSolution) {
    EXPECT_EQ(SudokuManger::startSolve("A" + std::string(80, '.')),
              "123456789456789123789123456214365897365897214897214365531642978642978531978531642");
}

TEST(Solvers, GiveTheEmptyTextWhenThereIsNoSolution) {
    // The first three texts do not have 81 characters. The fourth has, but with two 5s in its
    // first row. The last also tests that the solvers give up in reasonable time.
    for (const std::string& text : {std::string(80, '0'), std::string(82, '0'), std::string(36, '0'),
                                    "5005" + std::string(77, '0'), deeplyImpossible}) {
        EXPECT_EQ(SudokuManger::startSolve(text), "") << text;
        EXPECT_EQ(SdSolver::solve(text), "") << text;
    }
}

TEST(SdSolver, ReadsDotsAsEmptyCellsAndSkipsBlanks) {
    const Game game = *generateGame(GameLevelType::Evil, 3);
    std::string dotted = game.puzzle.text();
    std::ranges::replace(dotted, '0', '.');
    EXPECT_EQ(SdSolver::solve(game.puzzle.text()), game.solution.text());
    EXPECT_EQ(SdSolver::solve(dotted), game.solution.text());

    // The text has 81 characters but only three digits. Blanks do not take up a cell, so 9, 8 and
    // 7 land in the first three cells and the rest count as empty.
    const std::string solved = SdSolver::solve("9 8 7" + std::string(76, ' '));
    EXPECT_TRUE(isSoundGameText("987" + std::string(78, '0') + solved)) << solved;
}

// Of several solutions it takes the one that filling the tightest cell first reaches, which parts from the
// smallest one in the fourth row.
TEST(SdSolver, FillsTheCellWithTheFewestCandidatesFirst) {
    const std::string empty(81, '0');
    // Both answers share the first three rows. The fourth starts at character 27 and reads
    // 231674895 here but 214365897 from the other solver.
    EXPECT_EQ(SdSolver::solve(empty),
              "123456789456789123789123456231674895875912364694538217317265948542897631968341572");
    EXPECT_EQ(SudokuManger::startSolve(empty).substr(27, 9), "214365897");
}

} // namespace
} // namespace sudoku::puzzle
