#pragma once

#include "engine/core/subscription.h"
#include "engine/core/worker.h"

#include <functional>
#include <string>

namespace sudoku {

/// Receives the results of a SolveUtil on the main thread, with the user data of their requests. It may
/// destroy the SolveUtil or start another request from inside a call.
class SolveUtilDelegate {
public:
    virtual ~SolveUtilDelegate() = default;

    /// The 81 characters given, followed by the solution when there is one.
    virtual void didFinishedSolve(const std::string& /*result*/, int /*userData*/) {}
    /// A new puzzle followed by its solution.
    virtual void didFinishedGenerator(const std::string& /*result*/, int /*userData*/) {}
};

/// Solves or generates a 9x9 puzzle off the main thread. A result comes no sooner than a second after its
/// request, so that the editor's wait mask does not just flicker. Hold it as a member of its delegate:
/// destroying it waits for the work and drops the result, and so does a new request.
class SolveUtil {
public:
    explicit SolveUtil(SolveUtilDelegate* delegate = nullptr) : delegate_(delegate) {}
    SolveUtil(const SolveUtil&) = delete;
    SolveUtil& operator=(const SolveUtil&) = delete;

    /// A result that finds no delegate is dropped.
    void setSolveDelegate(SolveUtilDelegate* delegate) { delegate_ = delegate; }

    /// Does nothing at all unless the text has 81 characters.
    void startSolve(const std::string& puzzleText, int userData = 0);
    void startGenerate(int level, int userData = 0);

private:
    using Reply = void (SolveUtilDelegate::*)(const std::string&, int);

    struct Request {
        Reply reply = nullptr;
        int userData = 0;
        /// Empty until the work is done.
        std::string result;
        bool isDue = false;
    };

    void start(Request request, std::function<std::string()> work);
    void deliverWhenReady();

    SolveUtilDelegate* delegate_;
    Request request_;
    Subscription stretch_;
    Worker worker_;
};

} // namespace sudoku
