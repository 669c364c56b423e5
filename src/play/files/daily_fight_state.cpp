/*
 * Keeps the newest daily challenge's state and the time of its first win as colon-separated text
 * in the user defaults. Each record begins with its day, and a record of another day is treated as
 * if there were none.
 */
#include "play/files/daily_fight_state.h"

#include "services/storage/sd_user_default.h"
#include "services/stored_keys.h"
#include "services/utility.h"

#include <algorithm>

namespace sudoku {

namespace {

/// "yyyymmdd:hints:seconds"
constexpr const char* KNewestDailyFightState = "KNewestDailyFightState";

std::vector<std::string> storedFields(const char* key) {
    return Utility::split(SdUserDefault::readString(key), ":");
}

} // namespace

DailyFightState DailyFightState::readDailyFightDate(const std::string& date) {
    DailyFightState state{.date = date};
    const std::vector<std::string> fields = storedFields(KNewestDailyFightState);
    // A record with the wrong number of fields is dropped whole, while a count out of range is
    // only moved to the nearest limit: 1,000,000,000 seconds become 999,999,999.
    if (fields.size() == 3 && fields[0] == date) {
        state.hintCount = std::max(0, Utility::leadingInteger(fields[1]));
        state.seconds = std::clamp(Utility::leadingInteger(fields[2]), 0, largestStoredCount);
    }
    state.saveDailyFightDate();
    return state;
}

void DailyFightState::saveDailyFightDate() const {
    const std::string record = date + ':' + std::to_string(hintCount) + ':' + std::to_string(seconds);
    SdUserDefault::saveString(record, KNewestDailyFightState, true);
}

bool isDailyFightFirstTime(const std::string& date) {
    const std::vector<std::string> fields = storedFields(KNewestDailyFightResult);
    // A record that does not split into exactly a day and a time counts as no win.
    return fields.size() != 2 || fields[0] != date;
}

void recordFirstDailyWin(const std::string& date, int seconds) {
    SdUserDefault::saveString(date + ':' + std::to_string(seconds), KNewestDailyFightResult, false);
    SdUserDefault::saveInt(1, KNewestDailyFightResultDirty, true);
}

} // namespace sudoku
