/*
 * Drives SolveUtil through a running but empty application and records the answers that reach its
 * delegate. The fixture is that delegate: each reply is stored with the number its request
 * carried, and the tests compare the lists after letting time pass. They fix when an answer comes,
 * which request wins, and that none arrives once the caller has let go.
 */
#include "driver/empty_application.h"
#include "puzzle_engine/core/generator.h"
#include "puzzle_engine/solve_util.h"

#include <gmock/gmock.h>

namespace sudoku {
namespace {

using testing::ElementsAre;
using testing::Pair;

class BackgroundSolving : public testing::Test, public SolveUtilDelegate {
protected:
    using Replies = std::vector<std::pair<std::string, int>>;

    void didFinishedSolve(const std::string& result, int userData) override {
        // This destroys the solver in the middle of its own call, so it must not touch its members
        // afterwards. The text is read after the reset, so it must not belong to the solver
        // either.
        if (dropsSolverOnReply_)
            solver_.reset();
        solved_.emplace_back(result, userData);
    }
    void didFinishedGenerator(const std::string& result, int userData) override {
        generated_.emplace_back(result, userData);
    }

    Driver driver_ = EmptyApplication::launch();
    const puzzle::Game game_ = *puzzle::generateGame(GameLevelType::Evil, 1);
    Replies solved_;
    Replies generated_;
    bool dropsSolverOnReply_ = false;
    // Declared last and so destroyed first, while the reply lists and the application still exist.
    std::unique_ptr<SolveUtil> solver_ = std::make_unique<SolveUtil>(this);
};

TEST_F(BackgroundSolving, AnswersOnceAfterASecond) {
    solver_->startSolve(game_.puzzle.text(), 3);
    driver_.wait(0.9s);
    EXPECT_TRUE(solved_.empty());
    driver_.wait(0.2s);
    EXPECT_THAT(solved_, ElementsAre(Pair(game_.text(), 3)));

    const std::string clashing = "11" + std::string(79, '0');
    // A puzzle with a clash comes back as it was sent, with no solution added. The text of 80
    // characters after it gets no reply and does not displace request 4.
    solver_->startSolve(clashing, 4);
    solver_->startSolve(std::string(80, '0'), 5);
    driver_.wait(3s);
    EXPECT_THAT(solved_, ElementsAre(Pair(game_.text(), 3), Pair(clashing, 4)));
}

TEST_F(BackgroundSolving, GeneratesAnotherPuzzleEachTime) {
    for (const int request : {0, 1}) {
        solver_->startGenerate(5, request);
        // Each request must be answered before the next, which would otherwise replace it.
        driver_.wait(1.1s);
        EXPECT_TRUE(puzzle::isSoundGameText(generated_.at(request).first, 9));
        EXPECT_EQ(generated_[request].second, request);
    }
    EXPECT_NE(generated_[0].first, generated_[1].first);
}

TEST_F(BackgroundSolving, ANewRequestReplacesTheOneUnderWay) {
    solver_->startGenerate(5);
    solver_->startSolve(game_.puzzle.text(), 1);
    driver_.wait(3s);
    EXPECT_TRUE(generated_.empty());
    EXPECT_THAT(solved_, ElementsAre(Pair(game_.text(), 1)));
}

TEST_F(BackgroundSolving, NoResultReachesACallerThatHasLetGo) {
    solver_->startGenerate(5);
    solver_->setSolveDelegate(nullptr);
    driver_.wait(2s);

    // Lets go both at once and halfway through the second that an answer takes. The worker must
    // have ended by the time reset returns.
    for (const Seconds delay : {0.0s, 0.5s}) {
        solver_ = std::make_unique<SolveUtil>(this);
        solver_->startGenerate(5);
        if (delay > 0s)
            driver_.wait(delay);
        solver_.reset();
        EXPECT_FALSE(Worker::isAnyRunning());
        driver_.wait(2s);
    }
    EXPECT_TRUE(generated_.empty());
}

TEST_F(BackgroundSolving, TheDelegateMayDestroyTheSolverInItsReply) {
    dropsSolverOnReply_ = true;
    solver_->startSolve(game_.puzzle.text(), 2);
    driver_.wait(2s);
    EXPECT_THAT(solved_, ElementsAre(Pair(game_.text(), 2)));
}

} // namespace
} // namespace sudoku
