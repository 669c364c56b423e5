#pragma once

#include "engine/core/worker.h"
#include "services/single_instance.h"

#include <atomic>
#include <string>
#include <vector>

namespace sudoku {

/// Lists the saved games on a worker thread. The page asks for a search, polls until it has stopped, and
/// only then reads the result. Releasing the finder waits for the worker.
class FileFinder : public SingleInstance<FileFinder> {
public:
    /// Does nothing while a search is running.
    void requestFindSavedSudoku();
    bool isFindSavedSudokuStopped() const { return stopped_; }
    /// The full paths that the last search found, unsorted; empty while a search is running.
    std::vector<std::string> foundFiles() const;

private:
    std::vector<std::string> foundFiles_;
    std::atomic<bool> stopped_ = true;
    Worker worker_;
};

} // namespace sudoku
