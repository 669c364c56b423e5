#include "server/content/daily_puzzle.h"

#include "puzzle_engine/core/generator.h"

namespace sudoku::server {
namespace {

/// Keeps the daily puzzles apart from those of the banks and the packs.
constexpr std::uint64_t dailySeeds = 0xDA11'0000'0000;

} // namespace

std::string makeDailyPuzzle(Day day) {
    return puzzle::generateGame(GameLevelType::Expert, dailySeeds + day.number()).value().text();
}

} // namespace sudoku::server
