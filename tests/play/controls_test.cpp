/*
 * Plays the controls around the board as a player would: number keys, box view, hints, mistake
 * limit, check and clock. Tests mostly resume a saved sample, act through taps and menu choices,
 * and read the result from the board, the screen, the recorded sounds or the calls made to the
 * host. changeSetting flips a setting in the middle of a game, and makeThreeMistakes takes a game
 * to the usual limit. takeSounds and takeHostCalls hand over what has gathered since they were
 * last asked, so their place in a test matters.
 */
#include "board/number_button.h"
#include "play/play_fixtures.h"
#include "play/smart_hint/smart_hint_layer.h"
#include "play/views/cube_ctl.h"
#include "play/views/number_bar.h"
#include "services/storage/setting_factory.h"
#include "services/theme/color_def.h"
#include "ui/dialogs/error_limit_layer.h"

namespace sudoku {
namespace {

/// As the settings page does it.
void changeSetting(const char* key, int value, const char* notification) {
    // The value is stored before the post, so an observer that reads the setting back finds the
    // new one.
    SettingFactory::instance()->setValueForKey(key, value);
    runtime().notifications().post(notification, value);
}

NumberButtonType keyType(const Game& game, int number) {
    return game.find<NumberBar>()->key(number).type();
}

bool showsWrongNumber(const Game& game) {
    return std::ranges::any_of(game.screen().texts, [](const Shown& text) {
        return text.color == ColorDef::getBoardNumLabelColorWrong();
    });
}

TEST(NumberInput, AUsedUpNumberLosesItsKeyExceptForNotes) {
    // Two open cells with different answers: filling the first uses up its number, while the
    // second keeps the game from being won.
    Game game = resuming(nearlySolved(Game::sample(), 2));
    const CellItem cell = game.openCells().front();
    ASSERT_NE(cell.answer, game.openCells().back().answer);
    EXPECT_EQ(keyType(game.enterAnswer(cell), cell.answer), NumberButtonType::Hidden);
    EXPECT_EQ(keyType(game.choose("MAIN_PAGE_BTN_NOTE"), cell.answer), NumberButtonType::Note);
    EXPECT_TRUE(game.showsPicture("on.png"));
    EXPECT_EQ(keyType(game.choose("MAIN_PAGE_BTN_NOTE"), cell.answer), NumberButtonType::Hidden);
    // Erasing the answer makes the number available again, and undoing the erasure uses it up once
    // more.
    EXPECT_EQ(keyType(game.choose("MAIN_PAGE_BTN_ERASE"), cell.answer), NumberButtonType::Normal);
    EXPECT_EQ(keyType(game.choose("MAIN_PAGE_BTN_UNDO"), cell.answer), NumberButtonType::Hidden);
    changeSetting(KSettingHideUsedNumber, 0, KNotficationChangedHideUsedNum);
    EXPECT_EQ(keyType(game, cell.answer), NumberButtonType::Normal);
}

TEST(NumberInput, ALongPressLocksANumberOnlyWhenTheSettingAllows) {
    // With the error limit off, the arbitrary numbers entered below cannot end the game.
    Game game = resuming(Game::sample(), {{KSettingErrorLimit, 0}});
    const std::vector<CellItem> open = game.openCells();
    // Reads the live board, while open keeps the cells as they were at the start, so an index
    // still means the same cell after it is filled.
    const auto numberIn = [&](int index) { return game.numberAt(open[index].x, open[index].y); };
    game.tapCell(open[0]).longPress(game.numberKey(4));
    EXPECT_EQ(numberIn(0), 4);

    changeSetting(KSettingNumberInputFirst, 1, KNotficationChangedNumberInputFirst);
    // The second long press moves the lock from 5 to 7 and leaves the selected cell at 4. Each
    // cell tapped afterwards takes a 7.
    game.longPress(game.numberKey(5)).longPress(game.numberKey(7));
    EXPECT_EQ(numberIn(0), 4);
    game.tapCell(open[1]).tapCell(open[2]);
    EXPECT_EQ(numberIn(1), 7);
    EXPECT_EQ(numberIn(2), 7);

    // The tap that releases the lock enters nothing; the next one does.
    game.tapNumber(3).tapCell(open[3]);
    EXPECT_EQ(numberIn(2), 7);
    EXPECT_EQ(numberIn(3), 0);
    game.tapNumber(3);
    EXPECT_EQ(numberIn(3), 3);

    game.longPress(game.numberKey(5));
    // Opening the check dialog releases the lock as well, so the next cell tapped stays empty
    // after the dialog is closed.
    game.choose("MENU_TITLE_CHECK").pressBack();
    game.tapCell(open[4]);
    EXPECT_EQ(numberIn(4), 0);
}

TEST(BoxView, MarksTheBoxesThatHoldTheSelectedNumber) {
    Game game = resuming(nearlySolved(Game::sample()));
    const CellItem gap = game.openCells().front();
    // The gap must be in the last box, because the pixels below are picked for that place.
    ASSERT_TRUE(gap.x >= 6 && gap.y >= 6);
    for (const CellItem& cell : game.board().getBoard()) {
        // Selects the missing number through its copy in the top row. Every box but the last holds
        // that number.
        if (cell.number == gap.answer && cell.y == 0)
            game.tapCell(cell);
    }
    const Rect view = game.find<CubeCtl>()->worldFrame();
    EXPECT_EQ(game.pixelAt(view.center() + Point(-24, 24)), ColorDef::getCommonBlueColor());
    // The unlit point is in the box of the gap, to the right and at a negative y: the view's y
    // runs opposite to the board's rows.
    EXPECT_EQ(game.pixelAt(view.center() + Point(24, -24)), ColorDef::getSceneDefaultBackColor());
}

TEST(Hints, AreCountedOnlyWhenTheyRevealSomething) {
    Game game = resuming(Game::sample(GameLevelType::Medium), {{KSettingSmartHint, 1}});
    // No cell has been tapped yet, so this request reveals nothing, sounds "invalid" and leaves
    // all three hints.
    game.choose("MAIN_PAGE_BTN_HINT");
    EXPECT_EQ(game.hintsLeft(), 3);
    for (int hint = 0; hint < 4; ++hint)
        game.tapCell(game.openCells().front()).choose("MAIN_PAGE_BTN_HINT");
    // Five requests in all: one without a cell, three that use up the hints, and one with none
    // left.
    EXPECT_THAT(game.takeSounds(), ElementsAre("invalid", "hint", "hint", "hint", "invalid"));
    EXPECT_TRUE(game.showsPicture("hint-disable-back.png"));
}

TEST(Hints, ARewardedAdGivesOneAndNoMore) {
    GameDictionary left = Game::sample();
    left.hints = 0;
    Game game = resuming(left);
    runtime().application().rewardAdsReady();
    EXPECT_TRUE(game.frame().showsText("AD"));
    runtime().application().rewardAdsNotReady();
    EXPECT_FALSE(game.frame().showsText("AD"));

    runtime().application().rewardAdsReady();
    game.frame().tapText("AD");
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("showRewardAds(0)"));
    // The hint is already there after the tap, and the reward reported next does not add a second.
    EXPECT_EQ(game.hintsLeft(), 1);
    runtime().application().setReward();
    game.frame();
    EXPECT_EQ(game.hintsLeft(), 1);
}

TEST(Hints, AnEasyPuzzleHasItsNextStepExplained) {
    Game game = resuming(Game::sample(GameLevelType::Easy), {{KSettingSmartHint, 1}});
    const std::size_t open = game.openCells().size();
    game.choose("MAIN_PAGE_BTN_HINT").wait(0.5s);
    // Two steps of explanation come before the one that can be applied. Applying it fills one cell
    // and costs one of the three hints.
    game.choose("next").choose("next").wait(0.2s);
    game.choose("smart_hint_apply").wait(0.5s);
    EXPECT_EQ(game.openCells().size(), open - 1);
    EXPECT_EQ(game.hintsLeft(), 2);
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("hideAds()", "showAds()"));

    // An explanation closed without applying still costs a hint, taking the count from 2 to 0 over
    // the two rounds while the board stays the same. The notice appears only after the first.
    for (const bool isFirstTime : {true, false}) {
        game.choose("MAIN_PAGE_BTN_HINT").wait(0.5s).tapPicture("close-btn.png").wait(0.6s);
        ASSERT_EQ(game.showsLocal("turn_off_smart_hint"), isFirstTime);
        if (isFirstTime)
            game.choose("OK");
    }
    EXPECT_EQ(game.openCells().size(), open - 1);
    EXPECT_EQ(game.hintsLeft(), 0);
}

TEST(Hints, AnEasyGameOnAnotherGridGetsThePlainHint) {
    GameDictionary left = Game::sample(GameLevelType::Fast);
    // The grid is that of a Fast game and only the level says Easy, so the level alone is not
    // enough to get an explanation.
    left.level = GameLevelType::Easy;
    Game game = resuming(left, {{KSettingSmartHint, 1}});
    game.tapCell(game.openCells().front()).choose("MAIN_PAGE_BTN_HINT");
    EXPECT_EQ(game.find<SmartHintLayer>(), nullptr);
    EXPECT_THAT(game.takeSounds(), ElementsAre("hint"));
}

// Expects no dialog before each mistake, so the limit must not strike before the third. Passing 3
// as firstCell keeps a second call off the cells used by the first.
void makeThreeMistakes(Game& game, std::size_t firstCell = 0) {
    const std::vector<CellItem> open = game.openCells();
    for (std::size_t index = firstCell; index < firstCell + 3; ++index) {
        EXPECT_EQ(game.find<ErrorLimitLayer>(), nullptr);
        game.enterMistake(open[index]);
    }
}

TEST(ErrorLimit, OffersASecondChanceOrARestart) {
    Game game = resuming();
    makeThreeMistakes(game);
    EXPECT_TRUE(game.showsText("Mistakes 3/3"));
    // Back does not dismiss the dialog; it sends the app to the background, which is the first
    // host call checked below.
    game.pressBack();
    game.choose("game_over_dialog_button_second_chance");
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("moveAppToBackground()", "showFullAds(0)"));
    EXPECT_TRUE(game.showsText("Mistakes 0/3"));
    // The second chance resets the count but leaves the wrong numbers on the board.
    EXPECT_TRUE(showsWrongNumber(game));

    makeThreeMistakes(game, 3);
    game.choose("NEW_GAME_DIALOG_RESTART");
    EXPECT_EQ(game.find<ErrorLimitLayer>(), nullptr);
    EXPECT_EQ(game.board().getBoard(), Game::sample().cells);
}

TEST(ErrorLimit, FollowsTheServersMaximumWithASingleDialog) {
    GameDictionary left = Game::sample();
    // Nine saved mistakes exceed the limit and are shown as 3/3. When the held answer lowers the
    // limit to 2, the text becomes 2/2 and the open dialog is not joined by another.
    left.errors = 9;
    Game game = Game::leftWith(left);
    game.http().hold("config.dat");
    EXPECT_TRUE(game.launch().showsText("Mistakes 3/3"));
    EXPECT_EQ(game.findAll<ErrorLimitLayer>().size(), 1U);
    ASSERT_TRUE(game.http().answer("config.dat", 200, R"({"errorlimit": "2"})"));
    EXPECT_TRUE(game.frame().showsText("Mistakes 2/2"));
    EXPECT_EQ(game.findAll<ErrorLimitLayer>().size(), 1U);
}

TEST(Check, TakesTheLimitsPlaceAndShowsMistakesUntilTheNextTouch) {
    // With repeats unmarked, the wrong-number colour can come only from the check.
    Game game = resuming(Game::sample(), {{KSettingShowSameNum, 0}});
    EXPECT_FALSE(game.showsLocal("MENU_TITLE_CHECK"));
    changeSetting(KSettingErrorLimit, 0, KNotficationChangeErrorLimit);
    EXPECT_TRUE(game.choose("MENU_TITLE_CHECK").showsText("Wrong numbers on the board: 0"));
    game.choose("OK");

    makeThreeMistakes(game);
    EXPECT_FALSE(showsWrongNumber(game));
    EXPECT_TRUE(game.choose("MENU_TITLE_CHECK").showsText("Wrong numbers on the board: 3"));
    EXPECT_TRUE(showsWrongNumber(game.choose("CHECK_BOARD_SHOW_ERROR")));
    // The touch that clears the marks also selects its cell; it is not swallowed.
    EXPECT_FALSE(showsWrongNumber(game.tapCell(8, 8)));
    EXPECT_EQ(game.board().getCurrentSelectPoint(), (CellPos{8, 8}));
}

// The check that finds nothing and the notice after a closed explanation answer like every other dialog.
TEST(Check, AndTheSmartHintNoticeSoundBothTheirButtons) {
    struct Case {
        const char* dialog;
        std::function<void(Game&)> open;
        const char* textShown;
    };
    // Each case opens its dialog from a fresh Easy game and names the text that proves it is
    // showing.
    const Case cases[] = {
        {"clean check",
         [](Game& game) {
             changeSetting(KSettingErrorLimit, 0, KNotficationChangeErrorLimit);
             game.choose("MENU_TITLE_CHECK");
         },
         "CHECK_BOARD_TITLE"},
        {"smart hint notice",
         [](Game& game) {
             game.choose("MAIN_PAGE_BTN_HINT").wait(0.5s).tapPicture("close-btn.png").wait(0.6s);
         },
         "turn_off_smart_hint"},
    };
    for (const Case& dialog : cases) {
        for (const bool tapsOk : {true, false}) {
            SCOPED_TRACE(std::string(dialog.dialog) + (tapsOk ? ", OK" : ", close"));
            Game game = resuming(Game::sample(GameLevelType::Easy), {{KSettingSmartHint, 1}});
            dialog.open(game);
            ASSERT_TRUE(game.showsLocal(dialog.textShown));
            // Drops the sounds made while opening, so that the single "btn" belongs to the button
            // under test.
            game.takeSounds();
            if (tapsOk)
                game.choose("OK");
            else
                game.tapPicture("dlg-close.png");
            game.wait(0.5s);
            EXPECT_FALSE(game.showsLocal(dialog.textShown));
            EXPECT_THAT(game.takeSounds(), ElementsAre("btn"));
        }
    }
}

TEST(Clock, StandsOnlyWhilePausedCoveredOrInTheBackground) {
    Game game = resuming();
    // An open menu does not stop the clock, so these ten seconds count. The sixty in the
    // background do not, which makes 20 after the next ten.
    game.tapPicture("menu-btn.png").wait(10s).pressBack();
    EXPECT_TRUE(game.showsText("00:10"));
    game.enterBackground().wait(60s).enterForeground().wait(10s);
    EXPECT_EQ(game.clockSeconds(), 20);

    const std::size_t textsInPlay = game.screen().texts.size();
    // Neither a trip to the background nor a back press ends the pause, so the minute adds
    // nothing.
    game.tapPicture("pause-btn.png").enterBackground().enterForeground().pressBack().wait(60s);
    EXPECT_EQ(game.clockSeconds(), 20);
    // The 17 is added on the left because the sizes are unsigned and a subtraction could wrap
    // around.
    EXPECT_LT(game.screen().texts.size() + 17, textsInPlay);
    game.tapPicture("play-big.png").wait(10s);
    EXPECT_EQ(game.screen().texts.size(), textsInPlay);

    game.play(HelloWorld::createTempFightScene(smallPuzzle())).wait(60s);
    // The clock stood at 30 when the other game covered this one. That game's minute is left out,
    // and the tolerance allows for the page changes.
    EXPECT_NEAR(game.leavePlayPage().clockSeconds(), 32, 1);
}

TEST(Clock, WakesTheGameOnlyForANewSecondAndLosesNoneOfItWhenPaused) {
    Game game = resuming();
    const int start = game.clockSeconds();
    // Stops on the frame that shows a new second, so almost a full second remains until the next
    // update is due.
    while (game.clockSeconds() == start)
        game.frame();
    EXPECT_GT(runtime().secondsUntilUpdate().value_or(0), 0.9);
    // 0.5 s before the pause and 0.6 s after it add up to one more second, which makes start + 2.
    // If the pause dropped the first part, the clock would stop at start + 1.
    game.wait(0.5s).tapPicture("pause-btn.png").tapPicture("play-big.png").wait(0.6s);
    EXPECT_EQ(game.clockSeconds(), start + 2);
}

TEST(Clock, KeepsCountingWhileHidden) {
    Game game = resuming();
    changeSetting(KSettingTimerEnable, 0, KNotficationChangedTimer);
    // The text is gone while hidden, but the thirty seconds are counted and appear as soon as the
    // clock is shown again.
    EXPECT_FALSE(game.wait(30s).showsText("00:30"));
    changeSetting(KSettingTimerEnable, 1, KNotficationChangedTimer);
    EXPECT_TRUE(game.showsText("00:30"));
}

} // namespace
} // namespace sudoku
