/*
 * Levels are pure arithmetic on a score, while the statistics live in one shared object that
 * mirrors the stored user defaults. Updates write through to storage, and a restart or
 * updateAllData() reads them back. The tests therefore change either side and look at the other,
 * including stored values that are damaged, too long or too short.
 */
#include "services/services_fixture.h"
#include "services/stats/score_utility.h"

#include <limits>

namespace sudoku {
namespace {

using enum GameLevelType;

ScoreUtility& statistics() {
    return *ScoreUtility::getInstance();
}

TEST(PlayerLevels, GetDearerFromBandToBand) {
    // Ten levels each cost 50, 100, 200, 300 and 400 points, and the next costs 500. So 1500 is 10
    // * 50 + 10 * 100, which completes twenty levels and gives level 21.
    for (const auto& [score, level] : {std::pair{-5, 1},
                                       {49, 1},
                                       {50, 2},
                                       {500, 11},
                                       {600, 12},
                                       {1500, 21},
                                       {3500, 31},
                                       {6500, 41},
                                       {10500, 51},
                                       {11000, 52}})
        EXPECT_EQ(ScoreUtility::getLevelByScore(score), level) << score;
    for (int level = 2; level < 70; ++level) {
        const int score = ScoreUtility::getMinScoreByLevel(level);
        EXPECT_EQ(ScoreUtility::getLevelByScore(score), level);
        EXPECT_EQ(ScoreUtility::getLevelByScore(score - 1), level - 1);
    }
    // The level after the highest reachable one would need more than an int can hold, so its
    // minimum is capped at the largest int.
    constexpr int highest = std::numeric_limits<int>::max();
    EXPECT_EQ(ScoreUtility::getMinScoreByLevel(ScoreUtility::getLevelByScore(highest) + 1), highest);
    EXPECT_EQ(ScoreUtility::getScoreValueByDifficulty(Evil), 120);
    EXPECT_EQ(ScoreUtility::getScoreValueByDifficulty(GameLevelType{-1}), 10);
}

using Statistics = ServicesTest;

TEST_F(Statistics, SurviveARestartInTheirStoredForm) {
    statistics().setGuankaIndex(37);
    statistics().setEasyIndex(1);
    statistics().setNormalIndex(2);
    statistics().setHardIndex(3);
    // The arguments are the level, the games completed, the best time, the average time and,
    // optionally, the score.
    statistics().updateUserStatus(Easy, 2, 100, 150, 20);
    statistics().updateUserStatus(Fast, 4, 95, 120);
    statistics().updateUserStatus(SuperLarge, 1, 900, 901);
    restart();

    EXPECT_EQ(statistics().getCurScore(), 20);
    EXPECT_EQ(statistics().getGuankaIndex(), 37);
    EXPECT_EQ(
        std::tuple(statistics().getEasyIndex(), statistics().getNormalIndex(), statistics().getHardIndex()),
        std::tuple(1, 2, 3));
    EXPECT_EQ(statistics().getBestTimeForLevel(Fast), 95);
    EXPECT_EQ(statistics().getAvgTimeForLevel(SuperLarge), 901);
    // Six levels share one list with Easy in second place; Fast and SuperLarge are kept under keys
    // of their own.
    EXPECT_EQ(statistics().getAvgTimeStr(), "0 150 0 0 0 0");
    EXPECT_EQ(SdUserDefault::readString(KCompleted), ScoreUtility::encryptBase64Str("0 2 0 0 0 0"));
    EXPECT_EQ(SdUserDefault::readString("KCompleteFast"), "4");
    EXPECT_EQ(SdUserDefault::readString("KBestTimeLargeSuper"), "900");
}

TEST_F(Statistics, DamagedValuesReadAsZero) {
    for (const std::string& stored :
         {std::string("not Base64!"), ScoreUtility::encryptBase64Str("words"),
          ScoreUtility::encryptBase64Str("-1"), ScoreUtility::encryptBase64Str("99999999999999999999")}) {
        // Nonzero values go in first, so a zero read afterwards must come from the damaged text.
        statistics().updateUserStatus(Beginner, 5, 5, 5, 5);
        SdUserDefault::saveString(stored, KUserScoreKey, false);
        SdUserDefault::saveString(stored, KCompleted, false);
        statistics().updateAllData();
        EXPECT_EQ(statistics().getCurScore(), 0) << stored;
        EXPECT_EQ(statistics().getCompletedForLevel(Beginner), 0) << stored;
    }
}

TEST_F(Statistics, AStoredListFillsAtMostItsSixLevels) {
    // The order of the cases matters. The second list has three numbers, so the 4 5 6 left by the
    // first remain, and its double space does not count as an entry.
    for (const auto& [stored, expected] :
         {std::pair{"1 2 3 4 5 6 7 8 9 10", "1 2 3 4 5 6"}, {"9  8 7", "9 8 7 4 5 6"}}) {
        SdUserDefault::saveString(ScoreUtility::encryptBase64Str(stored), KCompleted, false);
        statistics().updateAllData();
        EXPECT_EQ(statistics().getCompletedStr(), expected);
        EXPECT_EQ(statistics().getCompletedForLevel(Large), 0);
    }
}

} // namespace
} // namespace sudoku
