/*
 * Decides when to ask for a rating and at which games to promote the other app, with all state in
 * the user defaults. The rating schedule is one string that `checkIsDue` starts, `postpone` renews
 * and `neverAgain` replaces by a value that no longer parses as a schedule. The promotion has a
 * game counter and a separate key that switches it off.
 */
#include "play/promotion/prompt_schedules.h"

#include "engine/data/text.h"
#include "play/promotion/more_app.h"
#include "services/storage/sd_user_default.h"
#include "services/utility.h"

#include <algorithm>
#include <array>

namespace sudoku {

namespace {

/// "due time:times postponed"
constexpr const char* KWakeUserCommentKey = "KWakeUserCommentKey";
constexpr const char* KAwakeUserPromoteKey = "KAwakeUserPromoteKey";
constexpr const char* KAwakeUserPromoteWinNum = "KAwakeUserPromoteWinNum";
constexpr const char* never = "-1";

constexpr std::int64_t secondsBetweenRatingPrompts = 2 * 24 * 60 * 60;
constexpr int mostPostponements = 2;
// Must stay in ascending order: `countGame` searches it by halving and takes its last entry as the
// end of counting.
constexpr std::array promotedGames{2, 20, 80, 140, 200, 400};

struct RatingSchedule {
    std::int64_t dueTime;
    int postponements;
};

// The "-1" of `neverAgain` has no colon, so it splits into one field and gives no schedule. An
// unreadable due time counts as 0, which is long past, and a negative count as 0.
std::optional<RatingSchedule> ratingSchedule() {
    const std::vector<std::string> fields = splitText(SdUserDefault::readString(KWakeUserCommentKey), ":");
    if (fields.size() != 2)
        return std::nullopt;
    return RatingSchedule{parseInteger(fields[0]).value_or(0),
                          std::max(0, Utility::leadingInteger(fields[1]))};
}

void scheduleRating(int postponements) {
    const std::int64_t dueTime = Utility::getNowIntervalInt() + secondsBetweenRatingPrompts;
    SdUserDefault::saveString(std::to_string(dueTime) + ':' + std::to_string(postponements),
                              KWakeUserCommentKey, true);
}

} // namespace

bool rating_prompt::checkIsDue() {
    // Only an empty value starts a schedule; "-1" is not empty, so a refusal lasts.
    if (SdUserDefault::readString(KWakeUserCommentKey).empty())
        scheduleRating(0);
    const std::optional<RatingSchedule> schedule = ratingSchedule();
    return schedule && schedule->dueTime <= Utility::getNowIntervalInt();
}

void rating_prompt::postpone() {
    const std::optional<RatingSchedule> schedule = ratingSchedule();
    // The count goes 0, 1, 2; postponing at 2 ends the prompts, which makes three in all. A value
    // that is no schedule ends them too.
    if (schedule && schedule->postponements < mostPostponements)
        scheduleRating(schedule->postponements + 1);
    else
        neverAgain();
}

void rating_prompt::neverAgain() {
    SdUserDefault::saveString(never, KWakeUserCommentKey, true);
}

bool promotion_prompt::countGame() {
    if (SdUserDefault::readString(KAwakeUserPromoteKey) == never || !more_app::isOffered())
        return false;
    const int games = SdUserDefault::readInt(KAwakeUserPromoteWinNum, 0);
    // The 401st game is still counted, which stores 401; from then on the counter is no longer
    // written.
    if (games > promotedGames.back())
        return false;
    SdUserDefault::saveInt(games + 1, KAwakeUserPromoteWinNum, true);
    return std::ranges::binary_search(promotedGames, games + 1);
}

void promotion_prompt::neverAgain() {
    SdUserDefault::saveString(never, KAwakeUserPromoteKey, true);
}

} // namespace sudoku
