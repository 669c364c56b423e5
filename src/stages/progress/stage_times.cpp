#include "stages/progress/stage_times.h"

#include "stages/progress/ladder.h"

namespace sudoku {
namespace {

constexpr const char* timesKey = "array";

} // namespace

StageTimes::StageTimes(std::string path) : file_(std::move(path)) {
    const Plist stored = file_.load([](const Plist& content) { return content[timesKey].isArray(); });
    for (const Plist& entry : stored[timesKey].array())
        times_.push_back(ProgressFile::countIn(entry));
    if (times_.size() != stageCount) {
        times_.resize(stageCount);
        save();
    }
}

bool StageTimes::note(int stage, int seconds) {
    if (!isBestTime(seconds, times_[stage]))
        return false;
    times_[stage] = seconds;
    return true;
}

bool StageTimes::record(int stage, int seconds) {
    // A time found already may be one of a save that failed, which is on disk only once it is made up.
    return (!note(stage, seconds) && file_.isSaved()) || save();
}

bool StageTimes::save() {
    Plist::Array entries;
    for (const std::optional<int> time : times_)
        entries.push_back(time ? Plist::number(*time) : Plist(""));
    Plist content;
    content.set(timesKey, std::move(entries));
    return file_.save(content);
}

} // namespace sudoku
