/*
 * Drives the main page through its life: start, unpacking of puzzles, new and restarted games, the
 * back key and the theme chooser. A second group of tests measures the layout of board, toolbar
 * and number bar. Tests that need a known board start with resuming(), which also empties the
 * record of host calls, so the calls read later belong to the test's own actions. Gates on file
 * writing are global and are taken away again by the test that set them.
 */
#include "play/dialogs/theme_select_layer.h"
#include "play/play_fixtures.h"
#include "play/views/hint_state.h"
#include "play/views/number_bar.h"
#include "play/views/page_scale.h"
#include "play/views/play_view.h"
#include "play/views/status_bar.h"
#include "play/views/toolbar.h"
#include "services/theme/color_def.h"
#include "ui/dialogs/menu_layer.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/indicators.h"

namespace sudoku {
namespace {

TEST(MainPage, FollowsTheSplashScreenWithABeginnersGame) {
    Game game;
    // The qualified name calls the base class's launch instead of Game's own. The test can then
    // stop at 2.9s, while the splash picture is still up, and wait for the board itself.
    game.Driver::launch().wait(2.9s);
    EXPECT_TRUE(game.showsPicture("splash-icon.png"));
    game.waitForBoard();
    EXPECT_EQ(sceneDepth(), 1);
    EXPECT_TRUE(game.showsText("Beginner"));
    EXPECT_TRUE(game.showsText("Mistakes 0/3"));
    EXPECT_EQ(game.hintsLeft(), 3);
}

TEST(MainPage, StartsEveryLevelAndExplainsZoomingOnce) {
    Game game = Game::atMainPage();
    for (const LevelInfo& info : levelTable) {
        SCOPED_TRACE(info.word);
        game.wait(2s);
        game.startNewGame(info.level);
        // The zoom explanation belongs to the Large level. It has to be closed before the taps
        // below can reach the board.
        ASSERT_EQ(game.showsLocal("title_zoom"), info.level == GameLevelType::Large);
        if (info.level == GameLevelType::Large)
            game.choose("OK");
        EXPECT_TRUE(game.showsText(getGameLevelStrBy(info.level)));
        EXPECT_EQ(game.find<NumberBar>()->keyCount(), gridSizeFromType(info.grid));
        EXPECT_EQ(game.clockSeconds(), 0);
        // The last open cell is used, so on the larger grids the tap goes far from the first row.
        const CellItem cell = game.openCells().back();
        EXPECT_EQ(game.enterAnswer(cell).numberAt(cell.x, cell.y), cell.answer);
    }
}

TEST(MainPage, WaitsBehindAMaskOnlyWhileThePuzzlesAreBeingUnpacked) {
    // Shared between the test and the thread that writes the unpacked puzzles, hence atomic. It is
    // declared before the game and so outlives it.
    std::atomic<bool> isDiskSlow = true;
    // Holds the writer of that one file until the flag is cleared. Other writes pass at once.
    files::setWriteGate([&](const std::string& path) {
        if (path.ends_with("decrypt.dat"))
            isDiskSlow.wait(true);
        return true;
    });
    Game game;
    // The driver must not wait for workers while the gate holds one, since the flag is cleared
    // only further down.
    game.setWaitsForWorkers(false);
    game.Driver::launch().wait(5s);
    EXPECT_NE(game.find<WaitLayer>(), nullptr);
    // The mask has to swallow this tap, so no menu may open.
    game.tapText("New game");
    EXPECT_EQ(game.find<MenuLayer>(), nullptr);

    isDiskSlow = false;
    // A thread blocked in wait() is not sure to wake on the store alone, so it has to be notified
    // as well.
    isDiskSlow.notify_all();
    game.setWaitsForWorkers(true);
    game.waitForBoard();
    EXPECT_EQ(game.find<WaitLayer>(), nullptr);
    // The gate refers to a local variable and must be gone before that variable is.
    files::setWriteGate(nullptr);
}

TEST(MainPage, StaysUsableAfterTheUnpackingHasFailed) {
    // Refuses any path that contains "decrypt", so the unpacking fails while other files can still
    // be written.
    files::setWriteGate([](const std::string& path) { return path.find("decrypt") == std::string::npos; });
    Game game;
    game.Driver::launch().wait(4s);
    EXPECT_TRUE(game.showsLocal("Fail"));
    files::setWriteGate(nullptr);
    EXPECT_EQ(game.find<WaitLayer>(), nullptr);
    // There is no puzzle on the board now. Hint, undo, a number and restart must each cope with
    // that.
    game.choose("MAIN_PAGE_BTN_HINT")
        .choose("MAIN_PAGE_BTN_UNDO")
        .tapNumber(1)
        .chooseFromMenu("NEW_GAME_DIALOG_RESTART");
    game.quit();
    // Leaving without a game must not store an empty one, which the next start would try to
    // resume.
    EXPECT_FALSE(files::isFile(game.rootFile("lastgame.plist")));
}

TEST(MainPage, KeepsItsGameWhenTheBankHasNoPuzzle) {
    Game game = resuming();
    game.startNewGame(GameLevelType::Fast);
    EXPECT_TRUE(game.showsLocal("Fail"));
    EXPECT_EQ(game.board().getBoard(), Game::sample().cells);
    EXPECT_TRUE(game.showsText("Medium"));
}

TEST(MainPage, RestartsTheSamePuzzleFromItsBeginning) {
    // Every count differs from its starting value, so a value that restart forgets shows up below:
    // 100 seconds, 1 hint left, 2 mistakes, and five cells still empty.
    GameDictionary left = nearlySolved(Game::sample(), 5);
    left.seconds = 100;
    left.hints = 1;
    left.errors = 2;
    Game game = resuming(left);
    game.chooseFromMenu("NEW_GAME_DIALOG_RESTART");
    EXPECT_EQ(game.board().getBoard(), Game::sample().cells);
    EXPECT_EQ(game.clockSeconds(), 0);
    EXPECT_EQ(game.hintsLeft(), 3);
    EXPECT_TRUE(game.showsText("Mistakes 0/3"));
    EXPECT_THAT(game.takeHostCalls(), Contains("showFullAds(0)"));
}

TEST(MainPage, BackKeyClosesADialogAndOtherwiseHidesTheApp) {
    Game game = resuming();
    game.choose("MAIN_PAGE_BTN_NEW_GAME").pressBack();
    EXPECT_EQ(game.find<MenuLayer>(), nullptr);
    // Taking the calls also empties the list, so the second check sees just what the second key
    // press caused.
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("hideAds()"));
    game.pressBack();
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("moveAppToBackground()"));
    EXPECT_FALSE(runtime().hasQuit());
}

TEST(MainPage, ChangesItsThemeWhileTheChooserStaysOpen) {
    Game game = resuming();
    game.tapPicture("theme-btn.png").wait(0.4s);
    // Sunset is passed through on the way to Midnight, to find pictures that lag a theme behind.
    // The last tap lands on the title, inside the panel, and must not close it.
    game.choose("THEME_DIALOG_SUNSET").choose("THEME_DIALOG_MIDNIGHT").choose("THEME_DIALOG_TITLE");
    EXPECT_EQ(game.storedInteger(KSettingAppThemeKey), 2);
    EXPECT_EQ(game.pixelAt({2, 2}), ColorDef::getSceneDefaultBackColor());
    for (const Shown& picture : game.screen().pictures)
        EXPECT_FALSE(picture.content.starts_with("sunset/")) << picture.content;
    EXPECT_EQ(game.screen().findText("Medium")->color, ColorDef::getMainPageStatusTextColor());

    ASSERT_NE(game.find<ThemeSelectLayer>(), nullptr);
    // The number keys lie outside the panel, so this tap closes the chooser.
    game.tapNumber(1);
    EXPECT_EQ(game.find<ThemeSelectLayer>(), nullptr);
}

TEST(MainPage, TheThemeChooserOnANarrowScreenKeepsTouchesFromWhereItsPanelWouldStandUnscaled) {
    Game game = Game::atMainPage({.visibleWidth = 1080});
    // The panel is drawn at 1040 / 1200 of its size, but its lift of 150 counts in full.
    const float guardBottom = 1280 + 150 - 525 * 1040.0F / 1200 + 54 * 1040.0F / 1200;
    for (const float y : {guardBottom + 4, guardBottom - 4}) {
        SCOPED_TRACE(y);
        game.tapPicture("theme-btn.png").wait(0.4s);
        ASSERT_NE(game.find<ThemeSelectLayer>(), nullptr);
        game.tap({540, y}).wait(0.1s);
        EXPECT_EQ(game.find<ThemeSelectLayer>() != nullptr, y > guardBottom);
        // When the chooser has stayed open, a tap far below closes it, so that the next round can
        // open it again.
        if (game.find<ThemeSelectLayer>())
            game.tap({540, 100}).wait(0.1s);
    }
}

TEST(PlayLayout, BoardsAreMadeOfWholeCellsAndStopGrowingAtTheDesignWidth) {
    // A 6x6 board is not quite square. At nine cells, widths of 1440 and 1920 give the same 1415,
    // which shows the limit.
    EXPECT_EQ(calculateBoardWidth(GridSizeType::Six, 1440), Size(1420, 1424));
    EXPECT_EQ(calculateBoardWidth(GridSizeType::Nine, 1440), Size(1415, 1415));
    EXPECT_EQ(calculateBoardWidth(GridSizeType::Sixteen, 1440), Size(1416, 1416));
    EXPECT_EQ(calculateBoardWidth(GridSizeType::Nine, 1080), Size(1055, 1055));
    EXPECT_EQ(calculateBoardWidth(GridSizeType::Nine, 1920), Size(1415, 1415));
}

TEST(PlayLayout, ToolsKeepToTheMarginsAndTheirMarksToTheButtonsCornersHoweverWideTheCaptions) {
    for (const char* locale : {"en", "de", "ru"}) {
        SCOPED_TRACE(locale);
        Game game = Game::atMainPage({.locale = locale});
        const Toolbar& toolbar = *game.find<Toolbar>();
        // A button's icon stands in the middle of the button as it was before it grew to cover its mark.
        const auto rightBeforeGrowing = [](const ImageTextButton& button) {
            // The icon's centre lies halfway between the left edge and the former right edge, so
            // right = 2 * centre - left. With left at 1100 and the centre at 1200 the former edge
            // is 1300, however far the button reaches now.
            return 2 * button.imageSprite()->worldFrame().center().x - button.worldFrame().left();
        };
        const float margin = 75 * pageScale();
        const float width = visibleSize().width;
        EXPECT_NEAR(toolbar.undoButton().worldFrame().left(), margin, 0.01);
        EXPECT_NEAR(rightBeforeGrowing(toolbar.hintButton()), width - margin, 0.01);
        const float undoX = toolbar.undoButton().worldFrame().center().x;
        // The tools' centres are evenly spread and the note button is the third of four, two
        // thirds of the way from the first to the last. With a width of 1440 and undoX at 150, the
        // way is 1140 and the distance 760.
        EXPECT_NEAR(toolbar.noteButton().imageSprite()->worldFrame().center().x - undoX,
                    2 * (width - 2 * undoX) / 3, 0.01);

        EXPECT_NEAR(game.screen().findPicture("off.png").value().frame.left(),
                    rightBeforeGrowing(toolbar.noteButton()) - 35, 1)
            << "drawn to whole pixels";
        const Rect badge = toolbar.hintBadge().worldFrame();
        // The badge starts 35 before the button's former right edge, unless that would bring it
        // closer than 5 to the edge of the screen; then it moves left.
        EXPECT_NEAR(badge.left(),
                    std::min(rightBeforeGrowing(toolbar.hintButton()) - 35, width - 5 - badge.width), 0.01);
        // The button reaches as far as its badge, but never ends short of the margin.
        EXPECT_NEAR(toolbar.hintButton().worldFrame().right(), std::max(badge.right(), width - margin), 0.01);
    }
}

TEST(PlayLayout, TheNumberBarShrinksToLeaveRoomForTheBanner) {
    Game game = Game::leftWith(Game::sample(GameLevelType::Large));
    game.host().bannerHeight = std::nullopt;
    game.launch();
    const Rect bar = game.find<NumberBar>()->frame();
    EXPECT_EQ(bar.bottom(), 220);
    EXPECT_LE(bar.top(), game.find<Toolbar>()->frame().bottom());
    // Nine stands directly below one, so a row holds eight keys. Heights grow upwards here, which
    // is why the lower key has the smaller y.
    EXPECT_EQ(game.numberKey(9).x, game.numberKey(1).x);
    EXPECT_LT(game.numberKey(9).y, game.numberKey(1).y);
}

} // namespace
} // namespace sudoku
