/*
 * Checks that generated puzzles suit their level, have one solution where that is promised, and
 * depend on nothing but level and seed. generateGame makes one puzzle, and generateGames makes a
 * batch by deriving a seed for each index. The editor's generator has its own level numbers and
 * returns text, which editorGame turns into a Game. Its puzzles are judged by the solver's grade
 * and by how many clues remain.
 */
#include "puzzle_engine/core/generator.h"
#include "puzzle_engine/core/random.h"
#include "puzzle_engine/core/recipes.h"
#include "puzzle_engine/core/solver.h"
#include "puzzle_engine/solvers/sudoku_manger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace sudoku::puzzle {
namespace {

TEST(Generator, MakesPuzzlesOfTheirLevelWithOneSolution) {
    for (const LevelInfo& info : levelTable) {
        const Game game = *generateGame(info.level, 42);
        EXPECT_TRUE(isSoundGameText(game.text(), gridSizeFromType(info.grid))) << info.word;
        EXPECT_TRUE(recipeFor(info.level)->accepts(game.puzzle)) << info.word;
        EXPECT_EQ(countSolutions(game.puzzle), 1) << info.word;
    }
    // The first value past the table has no recipe and gives no game.
    EXPECT_FALSE(generateGame(static_cast<GameLevelType>(levelCount), 42));
}

// The server makes its daily puzzles and packs from seeds, so a change here changes what players were given.
TEST(Generator, GivesTheSamePuzzleForASeedEverywhere) {
    EXPECT_EQ(generateGame(GameLevelType::Expert, 2024)->puzzle.text(),
              "000004001540060000900007300000032000890000002020400007060000079072086050000000800");
}

TEST(Generator, ABatchDoesNotDependOnWhichThreadMadeWhat) {
    const std::vector levels(24, GameLevelType::Hard);
    // A plain counter, so the batch must not run its callback on two threads at once.
    std::size_t reported = 0;
    const std::vector<Game> games = *generateGames(levels, 5, {}, [&] { ++reported; });
    EXPECT_EQ(reported, levels.size());
    // Each game of the batch can be made again alone from its index, whatever order the threads
    // finished in.
    for (std::size_t index = 0; index < levels.size(); ++index)
        EXPECT_EQ(games.at(index), generateGame(GameLevelType::Hard, Random::derivedSeed(5, index)));
    EXPECT_EQ(std::ranges::count(*generateGames(levels, 6), games[1]), 0);
}

TEST(Generator, StopsWhenAsked) {
    const std::vector levels(5000, GameLevelType::Expert);
    std::stop_source source;
    std::size_t made = 0;
    // The stop is asked for at the first report. The result is then empty instead of a partial
    // list, though games already under way may still be reported.
    EXPECT_FALSE(generateGames(levels, 5, source.get_token(), [&] {
        ++made;
        source.request_stop();
    }));
    EXPECT_LT(made, levels.size());
}

Game editorGame(int level, int seed) {
    // Throws if the text cannot be read as a game, which fails the calling test.
    return Game::fromText(SudokuManger::startGenerate(level, seed)).value();
}

TEST(EditorGenerator, ScanningSolvesEveryPuzzleUpToLevelFive) {
    for (int level = 1; level <= 5; ++level)
        for (int seed = 0; seed < 20; ++seed)
            EXPECT_EQ(gradeOf(editorGame(level, seed).puzzle), Grade::NakedSingles) << level << ' ' << seed;
}

TEST(EditorGenerator, LevelFiveHasNoClueToSpareAndNoFullUnit) {
    std::set<std::string> solutions;
    for (int seed = 0; seed < 20; ++seed) {
        const auto [puzzle, solution] = editorGame(5, seed);
        // The insert reports false for a solution seen before, so two seeds may not share one.
        EXPECT_TRUE(solutions.insert(solution.text()).second);
        for (int cell = 0; cell < 81; ++cell) {
            Grid thinner = puzzle;
            thinner.set(cell, 0);
            // Clearing a cell that was already empty changes nothing and is passed over. Taking
            // away a real clue must leave a puzzle that single candidates alone no longer solve.
            EXPECT_TRUE(thinner == puzzle || gradeOf(thinner) != Grade::NakedSingles) << seed;
        }
        // The 27 units are the rows, columns and boxes, nine of each.
        for (int unit = 0; unit < 27; ++unit)
            EXPECT_TRUE(std::ranges::any_of(puzzle.shape().cellsOf(unit),
                                            [&grid = puzzle](int cell) { return grid[cell] == 0; }));
    }
}

TEST(EditorGenerator, HigherLevelsTakeMoreCluesAway) {
    const int clues = editorGame(5, 9).puzzle.clueCount();
    // All levels use seed 9, so the counts compare with level 5. Level 0 takes away as many clues
    // as level 7.
    for (const auto& [level, fewer] : {std::pair{6, 2}, {7, 5}, {0, 5}}) {
        const Game game = editorGame(level, 9);
        EXPECT_EQ(game.puzzle.clueCount(), clues - fewer);
        // With fewer clues several solutions may fit, and the game must then carry the smallest.
        EXPECT_EQ(game.solution, smallestSolution(game.puzzle));
    }
}

} // namespace
} // namespace sudoku::puzzle
