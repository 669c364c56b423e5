/*
 * Runs a job on its own thread, posts what it returns to the runtime, and counts unfinished jobs.
 */
#include "engine/core/worker.h"

#include "engine/runtime.h"

#include <atomic>

namespace sudoku {
namespace {
std::atomic<int> runningJobs;
}

Worker::Worker(Job job) {
    ++runningJobs;
    thread_ = std::jthread([job = std::move(job), &owner = runtime()](const std::stop_token& stop) {
        if (Completion completion = job(stop)) {
            owner.post([completion = std::move(completion), stop] {
                // Asked when the posted call runs, since a stop may come after the job returned.
                if (!stop.stop_requested())
                    completion();
            });
        }
        --runningJobs;
    });
}

bool Worker::isAnyRunning() {
    return runningJobs > 0;
}

} // namespace sudoku
