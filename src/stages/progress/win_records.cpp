/*
 * Carries a win to its file by way of the win book. The add functions put it into a booking as a
 * record of plain values, and the book later gives that record to the writer registered for its
 * kind. The writer opens the file anew and applies the win to what is stored there, so it needs no
 * page to be open.
 */
#include "stages/progress/win_records.h"

#include "stages/progress/pack_progress.h"
#include "stages/progress/stage_times.h"

namespace sudoku::win_records {
namespace {

// Records can outlast a run, so a renamed kind or key would no longer match those still waiting.
constexpr const char* stageKind = "stage time";
constexpr const char* packKind = "pack win";

constexpr const char* fileKey = "file";
constexpr const char* indexKey = "index";
constexpr const char* secondsKey = "seconds";
constexpr const char* countKey = "count";
/// Far more than any pack holds.
constexpr int largestPack = 10'000;

// A missing or unusable number becomes -1, which the range checks of both writers refuse.
int numberIn(const Plist& record, const char* key) {
    return ProgressFile::countIn(record[key]).value_or(-1);
}

// A record that no win could have made is none to write: it is dropped rather than left waiting forever.
bool writeStageTime(const Plist& record) {
    const int stage = numberIn(record, indexKey);
    const int seconds = numberIn(record, secondsKey);
    // The range is checked first because StageTimes indexes by stage without a check: 8999 is
    // written, 9000 is dropped.
    return stage < 0 || stage > lastStage || seconds < 0 ||
           StageTimes(WinBook::pathOf(record[fileKey].text())).record(stage, seconds);
}

bool writePackWin(const Plist& record) {
    const int count = numberIn(record, countKey);
    const int index = numberIn(record, indexKey);
    const int seconds = numberIn(record, secondsKey);
    // The count sizes the list of times, so it is bounded before the file is opened. In a pack of
    // 180, index 179 is the last one written. Writing a record again passes no further puzzle, as
    // its index is then below the passed count.
    return count < 1 || count > largestPack || index < 0 || index >= count || seconds < 0 ||
           PackProgress(WinBook::pathOf(record[fileKey].text()), count).recordWin(index, seconds);
}

} // namespace

void addStageTime(Booking& booking, const std::string& timesPath, int stage, int seconds) {
    booking.add(stageKind, {{fileKey, WinBook::nameOf(timesPath)},
                            {indexKey, Plist::number(stage)},
                            {secondsKey, Plist::number(seconds)}});
}

void addPackWin(Booking& booking, const std::string& progressPath, int puzzleCount, int index, int seconds) {
    // The pack's size goes along because PackProgress needs it and the writer has no pack to ask.
    booking.add(packKind, {{fileKey, WinBook::nameOf(progressPath)},
                           {countKey, Plist::number(puzzleCount)},
                           {indexKey, Plist::number(index)},
                           {secondsKey, Plist::number(seconds)}});
}

void registerWriters(WinBook& book) {
    book.setWriter(stageKind, writeStageTime);
    book.setWriter(packKind, writePackWin);
}

} // namespace sudoku::win_records
