#include "play/dialogs/theme_select_layer.h"
#include "play/play_fixtures.h"
#include "play/views/number_bar.h"
#include "play/views/play_view.h"
#include "play/views/status_bar.h"
#include "play/views/toolbar.h"
#include "services/theme/color_def.h"
#include "ui/dialogs/menu_layer.h"
#include "ui/widgets/indicators.h"

namespace sudoku {
namespace {

TEST(MainPage, FollowsTheSplashScreenWithABeginnersGame) {
    Game game;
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
        ASSERT_EQ(game.showsLocal("title_zoom"), info.level == GameLevelType::Large);
        if (info.level == GameLevelType::Large)
            game.choose("OK");
        EXPECT_TRUE(game.showsText(getGameLevelStrBy(info.level)));
        EXPECT_EQ(game.find<NumberBar>()->keyCount(), gridSizeFromType(info.grid));
        EXPECT_EQ(game.clockSeconds(), 0);
        const CellItem cell = game.openCells().back();
        EXPECT_EQ(game.enterAnswer(cell).numberAt(cell.x, cell.y), cell.answer);
    }
}

TEST(MainPage, WaitsBehindAMaskOnlyWhileThePuzzlesAreBeingUnpacked) {
    std::atomic<bool> isDiskSlow = true;
    files::setWriteGate([&](const std::string& path) {
        if (path.ends_with("decrypt.dat"))
            isDiskSlow.wait(true);
        return true;
    });
    Game game;
    game.setWaitsForWorkers(false);
    game.Driver::launch().wait(5s);
    EXPECT_NE(game.find<WaitLayer>(), nullptr);
    game.tapText("New game");
    EXPECT_EQ(game.find<MenuLayer>(), nullptr);

    isDiskSlow = false;
    isDiskSlow.notify_all();
    game.setWaitsForWorkers(true);
    game.waitForBoard();
    EXPECT_EQ(game.find<WaitLayer>(), nullptr);
    files::setWriteGate(nullptr);
}

TEST(MainPage, StaysUsableAfterTheUnpackingHasFailed) {
    files::setWriteGate([](const std::string& path) { return path.find("decrypt") == std::string::npos; });
    Game game;
    game.Driver::launch().wait(4s);
    EXPECT_TRUE(game.showsLocal("Fail"));
    files::setWriteGate(nullptr);
    EXPECT_EQ(game.find<WaitLayer>(), nullptr);
    game.choose("MAIN_PAGE_BTN_HINT")
        .choose("MAIN_PAGE_BTN_UNDO")
        .tapNumber(1)
        .chooseFromMenu("NEW_GAME_DIALOG_RESTART");
    game.quit();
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
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("hideAds()"));
    game.pressBack();
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("moveAppToBackground()"));
    EXPECT_FALSE(runtime().hasQuit());
}

TEST(MainPage, ChangesItsThemeWhileTheChooserStaysOpen) {
    Game game = resuming();
    game.tapPicture("theme-btn.png").wait(0.4s);
    game.choose("THEME_DIALOG_SUNSET").choose("THEME_DIALOG_MIDNIGHT").choose("THEME_DIALOG_TITLE");
    EXPECT_EQ(game.storedInteger(KSettingAppThemeKey), 2);
    EXPECT_EQ(game.pixelAt({2, 2}), ColorDef::getSceneDefaultBackColor());
    for (const Shown& picture : game.screen().pictures)
        EXPECT_FALSE(picture.content.starts_with("sunset/")) << picture.content;
    EXPECT_EQ(game.screen().findText("Medium")->color, ColorDef::getMainPageStatusTextColor());

    ASSERT_NE(game.find<ThemeSelectLayer>(), nullptr);
    game.tapNumber(1);
    EXPECT_EQ(game.find<ThemeSelectLayer>(), nullptr);
}

TEST(PlayLayout, BoardsAreMadeOfWholeCellsAndStopGrowingAtTheDesignWidth) {
    EXPECT_EQ(calculateBoardWidth(GridSizeType::Six, 1440), Size(1420, 1424));
    EXPECT_EQ(calculateBoardWidth(GridSizeType::Nine, 1440), Size(1415, 1415));
    EXPECT_EQ(calculateBoardWidth(GridSizeType::Sixteen, 1440), Size(1416, 1416));
    EXPECT_EQ(calculateBoardWidth(GridSizeType::Nine, 1080), Size(1055, 1055));
    EXPECT_EQ(calculateBoardWidth(GridSizeType::Nine, 1920), Size(1415, 1415));
}

TEST(PlayLayout, TheNumberBarShrinksToLeaveRoomForTheBanner) {
    Game game = Game::leftWith(Game::sample(GameLevelType::Large));
    game.host().bannerHeight = std::nullopt;
    game.launch();
    const Rect bar = game.find<NumberBar>()->frame();
    EXPECT_EQ(bar.bottom(), 220);
    EXPECT_LE(bar.top(), game.find<Toolbar>()->frame().bottom());
    EXPECT_EQ(game.numberKey(9).x, game.numberKey(1).x);
    EXPECT_LT(game.numberKey(9).y, game.numberKey(1).y);
}

} // namespace
} // namespace sudoku
