#include "engine/data/text.h"
#include "journeys/random_player.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

long setting(const char* variable, long fallback) {
    const char* value = std::getenv(variable);
    return parseInteger(value ? value : "").value_or(fallback);
}

using RandomPlay = testing::TestWithParam<int>;

TEST_P(RandomPlay, BreaksNothing) {
    const long seed = setting("SUDOKU_SEED", 0) + GetParam();
    const long events = setting("SUDOKU_EVENTS", setting("SUDOKU_LONG_TESTS", 0) ? 6000 : 1500);
    // Said beforehand, since a crash says nothing.
    std::cout << "To repeat this run: SUDOKU_SEED=" << seed << " SUDOKU_EVENTS=" << events
              << " journeys_tests --gtest_filter='*BreaksNothing/0'"
              << std::endl; // NOLINT(performance-avoid-endl)
    RandomPlayer player(seed);
    player.play(events);
    for (const auto& [page, count] : player.pagesSeen())
        std::cout << "  " << page << ' ' << count << '\n';
    EXPECT_GE(player.pagesSeen().size(), 6U) << "the player got stuck";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, 6));

} // namespace
} // namespace sudoku
