#pragma once

#include "engine/core/worker.h"
#include "services/single_instance.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace sudoku {

/// The start-up work that takes time: puts the trophy list in place, preloads the toolbar's pictures, and
/// unpacks on a worker thread each puzzle archive that has not been unpacked successfully before, or all of
/// them when one of their files is missing or damaged. Releasing the loader stops the worker after the file
/// it is writing, and waits for it.
class ResourceStartupLoad : public SingleInstance<ResourceStartupLoad> {
public:
    struct Puzzles {
        /// What the archives hold, relative to the puzzle folder.
        std::vector<std::string> files;
        /// Builds the puzzle bank on the main thread; false when it found one of the files damaged.
        std::function<bool()> createPuzzleBank;
    };

    /// When the worker is done, successful or not, the main thread runs `createPuzzleBank` and then posts
    /// KNotificationPuzzleReadFinished. A bank that finds a damaged file has everything unpacked once more
    /// and is built again first.
    void startLoad(Puzzles puzzles);

    /// Lets a test keep a data folder without the packaged puzzles, or with puzzles of its own: they are then
    /// taken as they are.
    static void setChecksPuzzles(bool checks) { checksPuzzles_ = checks; }

    /// True from the moment that notification is posted.
    bool isFinished() const { return finished_; }
    /// Whether a page that needs puzzles has to wait for the notification first.
    bool mustWaitForPuzzles() const;

private:
    void unpackInWorker();
    void notifyPuzzleReadFinished();

    static inline std::atomic<bool> checksPuzzles_ = true;
    Puzzles puzzles_;
    bool isRepairing_ = false;
    bool finished_ = false;
    Worker worker_;
};

} // namespace sudoku
