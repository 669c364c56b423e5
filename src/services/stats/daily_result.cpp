/*
 * Reads the stored daily result and clears its flag once that same result is confirmed.
 */
#include "services/stats/daily_result.h"

#include "services/account.h"
#include "services/utility.h"

namespace sudoku {

std::optional<DailyResult> DailyResult::pending() {
    if (!isLoggedIn() || SdUserDefault::readInt(KNewestDailyFightResultDirty, 0) == 0)
        return std::nullopt;
    // The stored text is the date, a colon and the seconds; unless it splits into exactly two
    // parts there is nothing to send.
    const std::vector<std::string> fields =
        Utility::split(SdUserDefault::readString(KNewestDailyFightResult), ":");
    return fields.size() == 2 ? std::optional(DailyResult{fields[0], fields[1]}) : std::nullopt;
}

void DailyResult::confirm() const {
    // After a logout pending() is empty and equals no result, so the flag stays set.
    if (pending() == *this)
        SdUserDefault::saveInt(0, KNewestDailyFightResultDirty, true);
}

} // namespace sudoku
