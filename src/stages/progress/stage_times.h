#pragma once

#include "stages/progress/progress_file.h"

#include <vector>

namespace sudoku {

inline constexpr int stageCount = 9000;
inline constexpr int lastStage = stageCount - 1;

/// The best time of every stage, kept in a file that is rewritten with each improvement.
class StageTimes {
public:
    /// Creates the file, or brings it to one entry for each stage, if need be.
    explicit StageTimes(std::string path);

    /// In seconds. Both expect a stage from 0 to lastStage.
    std::optional<int> best(int stage) const { return times_[stage]; }
    /// Keeps the time if it is the stage's best; true when it was.
    bool note(int stage, int seconds);
    /// The same, and writes the file. True when the stage's best time is on disk.
    bool record(int stage, int seconds);

    const KeptFile& keeper() const { return file_.keeper(); }

private:
    bool save();

    ProgressFile file_;
    std::vector<std::optional<int>> times_;
};

} // namespace sudoku
