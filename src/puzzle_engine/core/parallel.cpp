/*
 * Shares out the indices through one atomic counter, so that a thread that finishes early simply
 * takes the next one.
 */
#include "puzzle_engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace sudoku::puzzle {

void forEachOnAllCores(std::size_t count, const std::function<void(std::size_t index)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            work(index);
    };
    // The threads join when this vector is destroyed, which is what makes the function wait.
    std::vector<std::jthread> others;
    // The calling thread counts as one. If the number of cores is reported as 0, it does all the
    // work alone.
    while (others.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        others.emplace_back(takeTurns);
    takeTurns();
}

} // namespace sudoku::puzzle
