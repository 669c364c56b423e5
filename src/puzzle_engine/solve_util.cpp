/*
 * Runs a solve or a generation on a worker and hands the text to the delegate once the work is
 * done and the shortest wait is over. The timer and the worker's completion both end in
 * deliverWhenReady, so the later of the two delivers. They share a single request, which a new
 * start replaces.
 */
#include "puzzle_engine/solve_util.h"

#include "engine/runtime.h"
#include "puzzle_engine/solvers/sudoku_manger.h"

#include <utility>

namespace sudoku {
namespace {

constexpr double shortestWait = 1.0;

} // namespace

void SolveUtil::startSolve(const std::string& puzzleText, int userData) {
    if (puzzleText.size() != SudokuManger::puzzleLength)
        return;
    start({&SolveUtilDelegate::didFinishedSolve, userData},
          [puzzleText] { return puzzleText + SudokuManger::startSolve(puzzleText); });
}

void SolveUtil::startGenerate(int level, int userData) {
    start(
        {&SolveUtilDelegate::didFinishedGenerator, userData},
        [level, seed = runtime().clock().randomSeed()] { return SudokuManger::startGenerate(level, seed); });
}

void SolveUtil::start(Request request, std::function<std::string()> work) {
    request_ = std::move(request);
    stretch_ = runtime().after(shortestWait, [this] {
        request_.isDue = true;
        deliverWhenReady();
    });
    worker_ = Worker([this, work = std::move(work)](const std::stop_token&) -> Worker::Completion {
        return [this, result = work()] {
            request_.result = result;
            deliverWhenReady();
        };
    });
}

void SolveUtil::deliverWhenReady() {
    // An empty result counts as unfinished. A solve puts the puzzle in front of its solution, so
    // one without a solution still gets its reply.
    if (!request_.isDue || request_.result.empty())
        return;
    // Taken out first, since the delegate may destroy this object while it still reads the result.
    const Request finished = std::exchange(request_, {});
    if (delegate_)
        (delegate_->*finished.reply)(finished.result, finished.userData);
}

} // namespace sudoku
