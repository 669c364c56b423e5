#include "stages/progress/pack_progress.h"

#include "stages/progress/ladder.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>

namespace sudoku {
namespace {

constexpr const char* passedKey = "index";
constexpr const char* continueKey = "lastindex";
constexpr const char* timesKey = "array";

bool isPackRecord(const Plist& content) {
    return !content[timesKey].array().empty() && content[passedKey].integer() &&
           content[continueKey].integer();
}

int countOrZero(const Plist& entry) {
    return ProgressFile::countIn(entry).value_or(0);
}

// A longer time was never kept, so it reads as none.
int timeIn(const Plist& entry) {
    const int seconds = countOrZero(entry);
    return seconds > longestKeptTime ? 0 : seconds;
}

} // namespace

Plist PackRecord::toPlist() const {
    Plist::Array entries;
    for (const int time : times)
        entries.push_back(Plist::number(time));
    return Plist::Dict{{passedKey, Plist::number(passedCount)},
                       {continueKey, Plist::number(continueIndex)},
                       {timesKey, std::move(entries)}};
}

PackProgress::PackProgress(std::string path, int puzzleCount) : file_(std::move(path)) {
    const Plist stored = file_.load(isPackRecord);
    // The last puzzle is passed only together with the trophy, which is stored first and then passes them
    // all.
    record_.passedCount = std::min(countOrZero(stored[passedKey]), puzzleCount - 1);
    record_.continueIndex = std::min(countOrZero(stored[continueKey]), puzzleCount - 1);
    std::ranges::transform(stored[timesKey].array(), std::back_inserter(record_.times), timeIn);
    record_.times.resize(puzzleCount);
    if (stored.isNone())
        save();
}

std::optional<int> PackProgress::bestTime(int index) const {
    const int seconds = record_.times[index];
    return seconds > 0 ? std::optional(seconds) : std::nullopt;
}

std::int64_t PackProgress::totalSeconds() const {
    return std::accumulate(record_.times.begin(), record_.times.end(), std::int64_t{0});
}

void PackProgress::noteWin(int index, int seconds) {
    if (index < 0 || index >= puzzleCount())
        return;
    if (isBestTime(seconds, bestTime(index)))
        record_.times[index] = seconds;
    if (index == record_.passedCount)
        ++record_.passedCount;
    record_.continueIndex = std::clamp(index + 1, 0, puzzleCount() - 1);
}

bool PackProgress::recordWin(int index, int seconds) {
    noteWin(index, seconds);
    return save();
}

// Written from what the disk holds: a win noted here may still wait for its points to reach the disk, and its
// pass must not reach it first.
void PackProgress::setContinueIndex(int index) {
    record_.continueIndex = std::clamp(index, 0, puzzleCount() - 1);
    PackProgress stored(file_.path(), puzzleCount());
    stored.record_.continueIndex = record_.continueIndex;
    stored.save();
}

void PackProgress::passAll() {
    if (std::exchange(record_.passedCount, puzzleCount()) != puzzleCount())
        save();
}

} // namespace sudoku
