#pragma once

#include <functional>
#include <stop_token>
#include <thread>

namespace sudoku {

/// A job on a thread of its own. Destroying or replacing the worker asks the job to stop and waits for
/// it, so declare it after the members the job touches. The job's result runs on the main thread, and
/// only if the worker still exists by then.
class Worker {
public:
    /// What to do on the main thread afterwards; may be null.
    using Completion = std::function<void()>;
    using Job = std::function<Completion(const std::stop_token&)>;

    Worker() = default;
    explicit Worker(Job job);

    /// Whether any job of any worker is still running.
    static bool isAnyRunning();

private:
    std::jthread thread_;
};

} // namespace sudoku
