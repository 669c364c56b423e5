/*
 * Decides when the host is asked for ads, from a stored count of wins and the player's statistics.
 * `countWin` feeds the count, `getWinFlag` turns count, statistics and date into 0 or 1, and the
 * full-screen requests build on that flag. Banner calls go straight to the host.
 */
#include "play/promotion/ads_policy.h"

#include "engine/platform/host.h"
#include "engine/runtime.h"
#include "puzzle_engine/core/random.h"
#include "services/ads_util.h"
#include "services/stats/score_utility.h"
#include "services/storage/sd_user_default.h"
#include "services/stored_keys.h"
#include "services/utility.h"

namespace sudoku::ads {

namespace {

constexpr int usualBannerHeight = 200;
constexpr int gapAboveBanner = 20;
constexpr const char* firstDayWithAds = "20211022";
constexpr int winsBeforeAds = 6;
constexpr int mostWinsCounted = 20;

int countedWins() {
    return SdUserDefault::readInt(KAllGameWinNumberKey, 0);
}

bool timeLastEnough() {
    // Strictly later than the moment the date string stands for.
    return Utility::getNowIntervalInt() > Utility::intervalFromDateString(firstDayWithAds);
}

// The statistics count as well as this device's wins, because they may have come with an account.
bool isWin8Puzzles() {
    const ScoreUtility& scores = *ScoreUtility::getInstance();
    // Summed in 64 bits, so large figures from an account cannot overflow the total.
    std::int64_t solved = scores.getGuankaIndex();
    for (const LevelInfo& info : levelTable)
        solved += scores.getCompletedForLevel(info.level);
    const bool hasTrophy =
        scores.getEasyIndex() > 0 || scores.getNormalIndex() > 0 || scores.getHardIndex() > 0;
    // One of the three is enough: 6 counted wins, 6 solved by the statistics, or progress in a
    // trophy pack.
    return countedWins() >= winsBeforeAds || solved >= winsBeforeAds || hasTrophy;
}

} // namespace

int calAdvHeight() {
    // Without a height from the host this gives 200 + 20 = 220.
    return runtime().host().getAdvPixelHeight().value_or(usualBannerHeight) + gapAboveBanner;
}

void showAdvs() {
    runtime().host().showAds();
}

void hideAdvs() {
    runtime().host().hideAds();
}

void countWin() {
    // The count stops at 20, well past the 6 that the flag needs, so later wins cost no write.
    if (const int wins = countedWins(); wins < mostWinsCounted)
        SdUserDefault::saveInt(wins + 1, KAllGameWinNumberKey, true);
}

int getWinFlag() {
    return timeLastEnough() && isWin8Puzzles() ? 1 : 0;
}

void showFullAds() {
    // The request goes out with flag 0 too, unlike in `showFullAdsWin8Puzzle`.
    AdsUtil::getInstance()->showFullScreen(getWinFlag());
}

void showFullAdsWin8Puzzle() {
    if (getWinFlag() == 1)
        AdsUtil::getInstance()->showFullScreen(1);
}

void showFullAdsByChance() {
    puzzle::Random random(runtime().clock().randomSeed());
    if (random.below(100) <= AdsUtil::getInstance()->checkAdsChance())
        showFullAds();
}

} // namespace sudoku::ads
