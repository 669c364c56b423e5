/*
 * Checks first the arithmetic that turns a finished game into points, level and times, then the
 * result page that shows it. The figures come from figuresOf, which takes the finished game and
 * the standing before it and is tested without any page. The page tests play a game to its end,
 * read the texts, sounds and host calls, and go on from there to a new game or back to the
 * finished board.
 */
#include "play/play_fixtures.h"
#include "play/result/game_result_scene.h"
#include "services/stats/score_utility.h"

namespace sudoku {
namespace {

TEST(ResultFigures, ANewGameUpdatesTheLevelsRecord) {
    const auto after = [](int seconds, const Standing& before) {
        return figuresOf({.level = GameLevelType::Easy, .seconds = seconds}, before).standing;
    };
    // A standing lists points, games won, best time and average time. With no games before, the
    // first time becomes both best and average instead of losing to a best of 0.
    EXPECT_EQ(after(95, {}), (Standing{10, 1, 95, 95}));
    // The average is rebuilt from the rounded old one and cut down to whole seconds: (2 * 100 +
    // 95) / 3 = 98.
    EXPECT_EQ(after(95, {50, 2, 99, 100}), (Standing{60, 3, 95, 98}));
    EXPECT_EQ(after(320, {50, 1, 300, 300}), (Standing{60, 2, 300, 310}));
    // The sum of times is 9999 * 900000, about nine billion, which does not fit in 32 bits.
    EXPECT_EQ(after(900'000, {0, 9'999, 1, 900'000}).averageTime, 900'000);
}

TEST(ResultFigures, OnlyANewGameCelebratesAHigherLevel) {
    const Standing before{490, 4, 100, 200};
    const ResultFigures newGame = figuresOf({ResultViewType::Play, GameLevelType::Easy, 60, true}, before);
    EXPECT_TRUE(newGame.isUpgrade);
    EXPECT_EQ(newGame.playerLevel, 11);
    EXPECT_EQ(newGame.pointsToNextLevel, 100);

    const ResultFigures stage = figuresOf({ResultViewType::Guanka, GameLevelType::Easy, 60, true}, before);
    EXPECT_FALSE(stage.isUpgrade);
    // A stage earns the ten points but leaves count and times alone, even though 60 seconds beats
    // the best of 100. With the last flag false nothing changes.
    EXPECT_EQ(stage.standing, (Standing{500, 4, 100, 200}));
    EXPECT_EQ(figuresOf({ResultViewType::Guanka, GameLevelType::Easy, 60, false}, before).standing, before);
}

TEST(ResultPage, ShowsTheWinAndLeadsToTheNextGame) {
    Game game = Game::atMainPage();
    // Waits out whatever remains up to 75 seconds, so the win is shown as 01:15 however long the
    // moves took.
    game.startNewGame(GameLevelType::Fast).solve(1).wait(Seconds(75 - game.clockSeconds()));
    game.takeHostCalls();
    game.win();
    EXPECT_THAT(game.takeSounds(), Contains("win").Times(1));
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("hideAds()", "showFullAds(0)"));
    for (const char* text :
         {"Well done!", "+3 points", "3 points", "Level 1", "Quick 6x6", "Best time", "01:15"})
        EXPECT_TRUE(game.showsText(text)) << text << " in " << game.screen().describe();

    // Back only leaves the choice of level, so the button can be used again.
    game.choose("RESULT_DIALOG_BTN_PLAY_AGAIN").pressBack();
    game.choose("RESULT_DIALOG_BTN_PLAY_AGAIN").choose("SETTING_LEVEL_VALUE_HARD");
    // The new game has to take the place of the old pages and not pile up on them.
    EXPECT_EQ(sceneDepth(), 1);
    EXPECT_TRUE(game.showsText("Hard"));
    game.wait(3s);
    EXPECT_EQ(game.clockSeconds(), 3);

    game.quit().showBlankPage();
    const ScoreUtility& scores = *ScoreUtility::getInstance();
    EXPECT_EQ(scores.getCurScore(), 3);
    EXPECT_EQ(scores.getCompletedForLevel(GameLevelType::Fast), 1);
    EXPECT_EQ(scores.getBestTimeForLevel(GameLevelType::Fast), 75);
}

TEST(ResultPage, HidesTheTimesWithTheClockAndReturnsToAFinishedBoard) {
    Game game = resuming(nearlySolved(Game::sample()), {{KSettingTimerEnable, 0}});
    game.tapCell(game.openCells().front()).tapText("Hint").tapText("New game").waitForText("Total score");
    EXPECT_TRUE(game.showsLocal("RESULT_DIALOG_DIFFICULTY"));
    EXPECT_FALSE(game.showsLocal("RESULT_DIALOG_Time"));

    game.pressBack().wait(5s).takeSounds();
    game.choose("MAIN_PAGE_BTN_NOTE").choose("MAIN_PAGE_BTN_UNDO").tapNumber(1).wait(1s);
    // Three inputs on the finished board give exactly two refusals. The earlier sounds were taken
    // above, so they are not counted here.
    EXPECT_THAT(game.takeSounds(), ElementsAre("invalid", "invalid"));
    EXPECT_EQ(game.clockSeconds(), 0);
    EXPECT_EQ(game.storedInteger(KAllGameWinNumberKey), 1);
}

} // namespace
} // namespace sudoku
