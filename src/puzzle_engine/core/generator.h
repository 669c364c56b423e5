#pragma once

#include "puzzle_engine/core/game_text.h"
#include "puzzle_engine/core/grader.h"
#include "services/levels.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace sudoku::puzzle {

class Random;

/// A puzzle of the level with exactly one solution, from a grid filled afresh. The same seed gives the same
/// puzzle on every platform. None for a value that is no level, or when asked to stop.
std::optional<Game> generateGame(GameLevelType level, std::uint64_t seed, const std::stop_token& stop = {});

/// One puzzle for each entry of `levels`, made on all cores; the result does not depend on their number.
/// `madeOne` is called from the workers, one call at a time. None as for generateGame.
std::optional<std::vector<Game>> generateGames(std::span<const GameLevelType> levels, std::uint64_t seed,
                                               const std::stop_token& stop = {},
                                               const std::function<void()>& madeOne = {});

/// Empties cells of a solution in random order, each only if techniques up to `ceiling` can fill it again,
/// until `clues` are left or none can be spared.
Grid thinOut(const Grid& solution, Grade ceiling, int clues, Random& random);

} // namespace sudoku::puzzle
