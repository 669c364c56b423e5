#pragma once

#include "engine/core/worker.h"
#include "services/single_instance.h"

#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace sudoku {

/// The start-up work that takes time: puts the trophy list in place, preloads the toolbar's pictures, and
/// unpacks on a worker thread each puzzle archive that has not been unpacked successfully before, or whose
/// files are missing or damaged; the other archive keeps what it has. Releasing the loader stops the worker
/// after the file it is writing, and waits for it.
class ResourceStartupLoad : public SingleInstance<ResourceStartupLoad> {
public:
    /// The packaged archives: the banks of new games, then the stages.
    static constexpr std::size_t archiveCount = 2;
    using ForEachArchive = std::array<bool, archiveCount>;

    struct Puzzles {
        /// What each archive holds, relative to the puzzle folder.
        std::array<std::vector<std::string>, archiveCount> files;
        /// Builds the puzzle bank on the main thread, and tells of each archive whether its files read whole.
        std::function<ForEachArchive()> createPuzzleBank;
    };

    /// When the worker is done, successful or not, the main thread runs `createPuzzleBank` and then posts
    /// KNotificationPuzzleReadFinished. A bank that finds a damaged file has its archive unpacked once more
    /// and is built again first.
    void startLoad(Puzzles puzzles);

    /// For when the puzzles are wanted and missing: unpacks again, as at start, each archive that the disk
    /// refused for want of room or permission, which the player may have given since. False, with nothing
    /// started, while an unpacking runs or when no archive failed that way.
    bool unpackAgainWhereTheDiskRefused();

    /// Lets a test keep a data folder without the packaged puzzles, or with puzzles of its own: they are then
    /// taken as they are.
    static void setChecksPuzzles(bool checks) { checksPuzzles_ = checks; }

    /// True from the moment that notification is posted.
    bool isFinished() const { return finished_; }
    /// Whether a page that needs puzzles has to wait for the notification first.
    bool mustWaitForPuzzles() const;

private:
    void unpackInWorker();
    void notifyPuzzleReadFinished(ForEachArchive refusedByDisk);

    static inline std::atomic<bool> checksPuzzles_ = true;
    Puzzles puzzles_;
    /// Of the last unpacking of each archive.
    ForEachArchive isRefusedByDisk_{};
    bool isRepairing_ = false;
    bool finished_ = false;
    Worker worker_;
};

} // namespace sudoku
