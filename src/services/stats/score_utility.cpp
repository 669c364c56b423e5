/*
 * Keeps the score, the statistics of each level and the stage and trophy indexes in memory, with a
 * copy in the settings store. Construction loads them all through updateAllData(). A status update
 * changes the fields first, then saves score and statistics together, and then asks the uploader
 * to send. The uploader builds its request from these same fields, so that order matters. An index
 * setter saves its one value by itself.
 */
#include "services/stats/score_utility.h"

#include "engine/core/user_data.h"
#include "engine/data/base64.h"
#include "engine/runtime.h"
#include "services/stats/statistics_uploader.h"
#include "services/storage/sd_user_default.h"
#include "services/stored_keys.h"
#include "services/utility.h"

#include <algorithm>

namespace sudoku {
namespace {

using PerLevel = std::array<int, levelCount>;
using enum GameLevelType;

// A statistic is stored as one enciphered list for the 9x9 levels and a plain integer for each other level.
constexpr std::array listedLevels{Beginner, Easy, Medium, Hard, Expert, Evil};
constexpr std::array plainLevels{Fast, Large, SuperLarge};

// plain[i] is the key for plainLevels[i], so the two arrays must keep the same order.
struct StatisticKeys {
    const char* list;
    std::array<const char*, plainLevels.size()> plain;
};

constexpr StatisticKeys completedKeys{KCompleted, {"KCompleteFast", "KCompleteLarge", "KCompleteLargeSuper"}};
constexpr StatisticKeys bestTimeKeys{KBestTime, {"KBestTimeFast", "KBestTimeLarge", "KBestTimeLargeSuper"}};
constexpr StatisticKeys avgTimeKeys{KAvgTime, {"KAvgTimeFast", "KAvgTimeLarge", "KAvgTimeLargeSuper"}};

// A level below Fast or above SuperLarge shares the slot of the nearer end instead of indexing
// outside that range.
std::size_t slotOf(GameLevelType level) {
    return static_cast<std::size_t>(std::clamp(level, Fast, SuperLarge));
}

/// Pages index and divide by these numbers, so a negative one counts as damage.
int sane(int stored) {
    return std::max(stored, 0);
}

// A value that is empty or is not base64 gives the fallback. The deciphered text is not checked
// here; callers parse it number by number and pass each through sane().
std::string readEnciphered(const char* key, const char* fallback) {
    const std::string bytes = base64::decode(SdUserDefault::readString(key)).value_or("");
    return bytes.empty() ? fallback : Utility::decryptData(bytes);
}

int readNumber(const char* key) {
    return sane(Utility::leadingInteger(readEnciphered(key, "0")));
}

void saveEnciphered(const std::string& text, const char* key, bool flush) {
    SdUserDefault::saveString(ScoreUtility::encryptBase64Str(text), key, flush);
}

// The order of listedLevels is the format, both in the store and in the uploaded body. With 3 for
// Beginner, 1 for Medium and nothing else, the text is "3 0 1 0 0 0". Reordering that array would
// assign the stored numbers to the wrong levels.
std::string listText(const PerLevel& values) {
    std::string text;
    for (const GameLevelType level : listedLevels)
        text += (text.empty() ? "" : " ") + std::to_string(values[slotOf(level)]);
    return text;
}

void readStatistic(PerLevel& values, const StatisticKeys& keys) {
    const auto listed = Utility::split(readEnciphered(keys.list, "0 0 0 0 0 0"), " ");
    // Bounded by both sizes: a short list is not read past its end, and surplus entries are
    // ignored.
    for (std::size_t i = 0; i < std::min(listed.size(), listedLevels.size()); ++i)
        values[slotOf(listedLevels[i])] = sane(Utility::leadingInteger(listed[i]));
    for (std::size_t i = 0; i < plainLevels.size(); ++i)
        values[slotOf(plainLevels[i])] = sane(SdUserDefault::readInt(keys.plain[i], 0));
}

// Nothing is flushed here, so the caller must flush once it has saved all that belongs together.
void saveStatistic(const PerLevel& values, const StatisticKeys& keys) {
    saveEnciphered(listText(values), keys.list, false);
    for (std::size_t i = 0; i < plainLevels.size(); ++i)
        SdUserDefault::saveInt(values[slotOf(plainLevels[i])], keys.plain[i], false);
}

// Sets the field and its stored copy together, and flushes at once because no other value has to
// go with it.
void setIndex(int& field, int index, const char* key) {
    field = index;
    saveEnciphered(std::to_string(index), key, true);
}

} // namespace

// The uploader receives a reference to an object still under construction, which is fine as long
// as its constructor just keeps the reference.
ScoreUtility::ScoreUtility() : uploader_(std::make_unique<StatisticsUploader>(*this)) {
    updateAllData();
}

// Defined here, where StatisticsUploader is a complete type, as the unique_ptr needs for deleting
// it.
ScoreUtility::~ScoreUtility() = default;

void ScoreUtility::updateAllData() {
    guankaIndex_ = readNumber(KGuanKaIndex);
    easyIndex_ = readNumber(KEasyIndex);
    normalIndex_ = readNumber(KNormalIndex);
    hardIndex_ = readNumber(KHardIndex);
    score_ = readNumber(KUserScoreKey);
    readStatistic(completed_, completedKeys);
    readStatistic(bestTime_, bestTimeKeys);
    readStatistic(avgTime_, avgTimeKeys);
}

// Enciphers first and encodes second; readEnciphered() undoes the two in reverse order.
std::string ScoreUtility::encryptBase64Str(std::string_view text) {
    return base64::encode(Utility::encrptData(text));
}

int ScoreUtility::getCompletedForLevel(GameLevelType level) const {
    return completed_[slotOf(level)];
}

int ScoreUtility::getBestTimeForLevel(GameLevelType level) const {
    return bestTime_[slotOf(level)];
}

int ScoreUtility::getAvgTimeForLevel(GameLevelType level) const {
    return avgTime_[slotOf(level)];
}

// The statistics reach the store before the uploader sets its flag and builds the body from them.
void ScoreUtility::updateUserStatus(int score) {
    score_ = score;
    saveCurrentSate();
    uploader_->addUploadRequest();
}

// Passes the current score on, so that it stays unchanged.
void ScoreUtility::updateUserStatus(GameLevelType level, int completed, int bestTime, int avgTime) {
    updateUserStatus(level, completed, bestTime, avgTime, score_);
}

// The three numbers replace the old ones as given; no best time or average is worked out here.
// They must be set before the call at the end, which saves and uploads whatever the fields hold.
void ScoreUtility::updateUserStatus(GameLevelType level, int completed, int bestTime, int avgTime,
                                    int score) {
    completed_[slotOf(level)] = completed;
    bestTime_[slotOf(level)] = bestTime;
    avgTime_[slotOf(level)] = avgTime;
    updateUserStatus(score);
}

void ScoreUtility::setGuankaIndex(int index) {
    setIndex(guankaIndex_, index, KGuanKaIndex);
}

void ScoreUtility::setEasyIndex(int index) {
    setIndex(easyIndex_, index, KEasyIndex);
}

void ScoreUtility::setNormalIndex(int index) {
    setIndex(normalIndex_, index, KNormalIndex);
}

void ScoreUtility::setHardIndex(int index) {
    setIndex(hardIndex_, index, KHardIndex);
}

std::string ScoreUtility::getCompletedStr() const {
    return listText(completed_);
}

std::string ScoreUtility::getBestTimeStr() const {
    return listText(bestTime_);
}

std::string ScoreUtility::getAvgTimeStr() const {
    return listText(avgTime_);
}

void ScoreUtility::checkAndUploadStatus() {
    uploader_->checkAndUploadStatus();
}

void ScoreUtility::uploadDailyTimeDataIfNeeded() {
    uploader_->uploadDailyTimeDataIfNeeded();
}

void ScoreUtility::uploadTrophyDataIfNeeded() {
    uploader_->uploadTrophyDataIfNeeded();
}

void ScoreUtility::saveCurrentSate() const {
    // Held throughout, so that a flush from another thread cannot write half of a win.
    const auto lock = runtime().userData().lock();
    // These saves leave the flush to the last line, so score and statistics go to disk together.
    saveEnciphered(getScoreStr(), KUserScoreKey, false);
    saveStatistic(completed_, completedKeys);
    saveStatistic(bestTime_, bestTimeKeys);
    saveStatistic(avgTime_, avgTimeKeys);
    SdUserDefault::flush();
}

} // namespace sudoku
