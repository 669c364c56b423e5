/*
 * Makes puzzles by filling a grid at random, emptying cells while the rest can still be deduced,
 * and starting over until the level's recipe accepts the result. One Random feeds all steps of a
 * game, so changing the order of its draws changes the puzzle that a seed gives. A batch runs
 * these searches in parallel with one derived seed per entry.
 */
#include "puzzle_engine/core/generator.h"

#include "puzzle_engine/core/parallel.h"
#include "puzzle_engine/core/random.h"
#include "puzzle_engine/core/recipes.h"
#include "puzzle_engine/core/solver.h"

#include <mutex>
#include <numeric>

namespace sudoku::puzzle {

Grid thinOut(const Grid& solution, Grade ceiling, int clues, Random& random) {
    std::vector<int> cells(solution.shape().cellCount());
    std::iota(cells.begin(), cells.end(), 0);
    random.shuffle(cells);

    Grid puzzle = solution;
    int left = puzzle.clueCount();
    // One pass is enough: a clue that is needed now is still needed when others are gone.
    for (auto cell = cells.begin(); cell != cells.end() && left > clues; ++cell) {
        // The cell is emptied before the test, because canDeduce asks about an empty cell; a clue
        // that proves necessary is put back.
        puzzle.set(*cell, 0);
        if (canDeduce(puzzle, *cell, solution[*cell], ceiling))
            --left;
        else
            puzzle.set(*cell, solution[*cell]);
    }
    return puzzle;
}

std::optional<Game> generateGame(GameLevelType level, std::uint64_t seed, const std::stop_token& stop) {
    const Recipe* recipe = recipeFor(level);
    Random random(seed);
    // A value without a recipe skips the loop and gives none. Otherwise only an accepted puzzle or
    // a stop request ends it.
    while (recipe && !stop.stop_requested()) {
        const Grid solution = randomSolution(recipe->shape(), random);
        const int clues =
            recipe->fewestClues == 0 ? 0 : random.between(recipe->fewestClues, recipe->mostClues);
        const Grid puzzle = thinOut(solution, recipe->hardest, clues, random);
        if (recipe->accepts(puzzle))
            return Game{puzzle, solution};
    }
    return std::nullopt;
}

std::optional<std::vector<Game>> generateGames(std::span<const GameLevelType> levels, std::uint64_t seed,
                                               const std::stop_token& stop,
                                               const std::function<void()>& madeOne) {
    std::vector<std::optional<Game>> made(levels.size());
    std::mutex reporting;
    forEachOnAllCores(levels.size(), [&](std::size_t index) {
        // Each call writes only its own slot, so this needs no lock. The seed depends on the index
        // and not on the thread, which keeps the result the same on any number of cores.
        made[index] = generateGame(levels[index], Random::derivedSeed(seed, index), stop);
        // Held during the callback, so that two workers never report at once.
        const std::scoped_lock lock(reporting);
        if (made[index] && madeOne)
            madeOne();
    });

    std::vector<Game> games;
    for (const std::optional<Game>& game : made) {
        // One missing game discards the whole batch, including the games already made.
        if (!game)
            return std::nullopt;
        games.push_back(*game);
    }
    return games;
}

} // namespace sudoku::puzzle
