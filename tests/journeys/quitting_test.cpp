#include "driver/tour.h"
#include "engine/core/worker.h"

#include <gtest/gtest.h>

namespace sudoku {

void PrintTo(const BusyMoment& moment, std::ostream* out) {
    *out << moment.name;
}

namespace {

using Quitting = testing::TestWithParam<BusyMoment>;

TEST_P(Quitting, LeavesNoWorkerBehindAndKeepsTheGameInPlay) {
    Game game({.hasServer = true});
    const std::optional<CellItem> move = GetParam().reach(game);
    game.quit().setWaitsForWorkers(true);
    EXPECT_FALSE(Worker::isAnyRunning());

    game.launch();
    if (move) {
        EXPECT_EQ(game.numberAt(move->x, move->y), move->answer);
    }
    EXPECT_EQ(game.startNewGame(GameLevelType::Fast).board().getBoardUtil().side(), 6);
}

INSTANTIATE_TEST_SUITE_P(During, Quitting, testing::ValuesIn(busyMoments()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace sudoku
