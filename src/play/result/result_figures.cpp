/*
 * Works out what a win does to the player's score, level and statistics, and stores it.
 * `figuresOf` is the pure calculation on a given standing, `figuresFor` feeds it the stored one,
 * and `recordWin` writes the result back.
 */
#include "play/result/result_figures.h"

#include "services/stats/score_utility.h"

#include <algorithm>
#include <limits>

namespace sudoku {

namespace {

/// A score may come from an account, and so be anything.
int cappedSum(int value, int gain) {
    // Caps before adding, so the sum itself cannot overflow: the largest int plus 1 stays the
    // largest int. The gain must not be negative.
    return std::min(value, std::numeric_limits<int>::max() - gain) + gain;
}

// A best time of 0 means none yet. The average is weighted in 64 bits and rounded down: after 3
// games averaging 100 seconds, one of 60 gives (60 + 300) / 4 = 90.
Standing withNewGame(Standing standing, int seconds) {
    const std::int64_t earlierGames = std::max(standing.completed, 0);
    standing.completed = cappedSum(static_cast<int>(earlierGames), 1);
    standing.bestTime = standing.bestTime == 0 ? seconds : std::min(standing.bestTime, seconds);
    standing.averageTime =
        static_cast<int>((seconds + earlierGames * standing.averageTime) / (earlierGames + 1));
    return standing;
}

} // namespace

ResultFigures figuresOf(const WonGame& game, const Standing& before) {
    const bool isNewGame = game.viewType == ResultViewType::Play;
    ResultFigures figures{.standing = isNewGame ? withNewGame(before, game.seconds) : before,
                          .points = ScoreUtility::getScoreValueByDifficulty(game.level)};
    // A reference into the figures, so the points added below land in the standing that is
    // returned and stored.
    int& score = figures.standing.score;
    if (game.awardPoints)
        score = cappedSum(score, figures.points);
    figures.playerLevel = ScoreUtility::getLevelByScore(score);
    figures.pointsToNextLevel = ScoreUtility::getMinScoreByLevel(figures.playerLevel + 1) - score;
    // Only a new game can report an upgrade, even though other wins may raise the level too.
    figures.isUpgrade = isNewGame && figures.playerLevel > ScoreUtility::getLevelByScore(before.score);
    return figures;
}

ResultFigures figuresFor(const WonGame& game) {
    const ScoreUtility& scores = *ScoreUtility::getInstance();
    return figuresOf(game, {.score = scores.getCurScore(),
                            .completed = scores.getCompletedForLevel(game.level),
                            .bestTime = scores.getBestTimeForLevel(game.level),
                            .averageTime = scores.getAvgTimeForLevel(game.level)});
}

ResultFigures recordWin(const WonGame& game) {
    ScoreUtility& scores = *ScoreUtility::getInstance();
    // Taken before anything is stored; calling `figuresFor` after the update would count the win
    // twice.
    const ResultFigures figures = figuresFor(game);
    const Standing& now = figures.standing;
    // A new game updates its level's statistics along with the score; other wins touch the score
    // alone, and only if they pay points.
    if (game.viewType == ResultViewType::Play)
        scores.updateUserStatus(game.level, now.completed, now.bestTime, now.averageTime, now.score);
    else if (game.awardPoints)
        scores.updateUserStatus(now.score);
    if (game.viewType == ResultViewType::DailyFight)
        scores.uploadDailyTimeDataIfNeeded();
    return figures;
}

} // namespace sudoku
