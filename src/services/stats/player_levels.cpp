/*
 * Converts between scores and player levels through one table of bands, in which a level costs
 * more points the higher the band.
 */
#include "services/stats/score_utility.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace sudoku {
namespace {

// Each band starts where ten levels of the one below end: 500 + 10 * 100 = 1500 for level 21.
struct Band {
    int firstLevel;
    int firstScore;
    int pointsPerLevel;
};

// From the top down, so that the first band that has been reached is the one that counts.
constexpr std::array<Band, 6> bands{
    {{51, 10500, 500}, {41, 6500, 400}, {31, 3500, 300}, {21, 1500, 200}, {11, 500, 100}, {1, 0, 50}}};

} // namespace

int ScoreUtility::getScoreValueByDifficulty(GameLevelType level) {
    return levelInfo(level, GameLevelType::Easy).points;
}

int ScoreUtility::getLevelByScore(int score) {
    // A score of 1700 first reaches the band at 1500, giving 21 + 200 / 200 = level 22.
    for (const Band& band : bands)
        if (score >= band.firstScore)
            return band.firstLevel + (score - band.firstScore) / band.pointsPerLevel;
    // A negative score reaches no band.
    return 1;
}

int ScoreUtility::getMinScoreByLevel(int level) {
    for (const Band& band : bands) {
        if (level >= band.firstLevel) {
            // Computed in 64 bits, since a very high level would overflow an int; the result is
            // then capped.
            const auto score =
                band.firstScore + std::int64_t{band.pointsPerLevel} * (level - band.firstLevel);
            return static_cast<int>(std::min<std::int64_t>(score, std::numeric_limits<int>::max()));
        }
    }
    return 0;
}

} // namespace sudoku
