#pragma once

#include "stages/progress/progress_file.h"

#include <vector>

namespace sudoku {

/// What the progress file of a trophy's pack holds.
struct PackRecord {
    /// The puzzles solved, which is also the index of the first unsolved one.
    int passedCount = 0;
    /// The puzzle that the continue button plays.
    int continueIndex = 0;
    /// Each puzzle's best time in seconds; 0 while it has none.
    std::vector<int> times;

    Plist toPlist() const;
};

/// The player's progress in a pack. Every change is written to its file at once.
class PackProgress {
public:
    /// Creates the file if need be, and fits what it holds to a pack of that size, which is at least 1: all
    /// its puzzles are passed only after `passAll`, and a time longer than any that is kept reads as none.
    PackProgress(std::string path, int puzzleCount);

    int puzzleCount() const { return static_cast<int>(record_.times.size()); }
    int passedCount() const { return record_.passedCount; }
    int continueIndex() const { return record_.continueIndex; }
    std::optional<int> bestTime(int index) const;
    std::int64_t totalSeconds() const;

    /// Keeps a best time, unlocks the next puzzle and makes it the one to continue with. An index outside
    /// the pack is ignored.
    void noteWin(int index, int seconds);
    /// The same, and writes the file. True when it is on disk.
    bool recordWin(int index, int seconds);
    /// Stays within the pack, and changes nothing else in the file.
    void setContinueIndex(int index);
    /// For a trophy that was won on another device.
    void passAll();

    const KeptFile& keeper() const { return file_.keeper(); }

private:
    bool save() { return file_.save(record_.toPlist()); }

    ProgressFile file_;
    PackRecord record_;
};

} // namespace sudoku
