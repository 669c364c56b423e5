#pragma once

#include "engine/core/worker.h"
#include "services/single_instance.h"

#include <functional>

namespace sudoku {

/// The start-up work that takes time: puts the trophy list in place, preloads the toolbar's pictures, and
/// unpacks on a worker thread each puzzle archive that has not been unpacked successfully before.
/// Releasing the loader stops the worker after the file it is writing, and waits for it.
class ResourceStartupLoad : public SingleInstance<ResourceStartupLoad> {
public:
    /// When the worker is done, successful or not, the main thread runs `createPuzzleBank` and then posts
    /// KNotificationPuzzleReadFinished.
    void startLoad(std::function<void()> createPuzzleBank);

    /// True from the moment that notification is posted.
    bool isFinished() const { return finished_; }
    /// Whether a page that needs puzzles has to wait for the notification first.
    bool mustWaitForPuzzles() const;

private:
    void notifyPuzzleReadFinished(const std::function<void()>& createPuzzleBank);

    bool finished_ = false;
    Worker worker_;
};

} // namespace sudoku
