/*
 * Photographs the pages of play: the main page, a win that cannot be stored yet, the play page and
 * the results. Each visit drives one Game through menus, moves and dialogs, and a dialog is closed
 * by pressBack or its own button before the next one opens. Settings are stored before launch, and
 * makeSomeMoves gives two of the visits their answers, notes and mistake.
 */
#include "driver/game.h"
#include "engine/data/files.h"
#include "gallery/gallery.h"
#include "play/dialogs/prompt_layers.h"
#include "play/hello_world.h"
#include "play/result/game_result_scene.h"
#include "services/stored_keys.h"
#include "services/text/localizable_util.h"
#include "stages/trophies/trophy_detail_scene.h"
#include "ui/page_router.h"

namespace sudoku {
namespace {

// Takes the open cells once, before any move, so the indexes keep to the same cells as the board
// fills. The board needs at least 13 open cells, for index 12.
void makeSomeMoves(Game& game) {
    const std::vector<CellItem> open = game.openCells();
    game.enterAnswer(open[0]).enterMistake(open[4]).enterAnswer(open[9]);
    // The first choice of NOTE turns notes on and the second turns them off, so 1, 5 and 6 become
    // notes in one cell.
    game.choose("MAIN_PAGE_BTN_NOTE").tapCell(open[12]).tapNumber(1).tapNumber(5).tapNumber(6);
    game.choose("MAIN_PAGE_BTN_NOTE").tapCell(open[9]).wait(83s);
}

// Does nothing; it only gives the stage result a next that is not null.
struct NextPuzzle final : ResultNextFightDelegate {
    void wantToPlayNextGuanka() override {}
};

} // namespace

GALLERY(MainPage) {
    Game game = Game::atMainPage(gallery.options());
    makeSomeMoves(game);
    gallery.shoot(game, "main-page");
    gallery.shoot(game.choose("MAIN_PAGE_BTN_NEW_GAME"), "main-page-levels");
    gallery.shoot(game.pressBack().tapPicture("menu-btn.png").wait(0.5s), "main-page-menu");
    gallery.shoot(game.choose("MENU_TITLE_SAVE"), "main-page-save");
    gallery.shoot(game.pressBack().tapPicture("theme-btn.png").wait(0.5s), "main-page-themes");
    gallery.shoot(game.pressBack().tapPicture("pause-btn.png"), "main-page-paused");
    game.tapPicture("play-big.png");

    gallery.shoot(game.startNewGame(GameLevelType::Large), "main-page-zoom-help");
    game.choose("OK").chooseFromMenu("MENU_TITLE_AUTO_NOTES").choose("MAIN_PAGE_BTN_NOTE");
    gallery.shoot(game.tapCell(game.openCells()[40]), "main-page-16x16");
    // Leaves note mode before the next game, so that solve enters answers and not notes.
    game.choose("MAIN_PAGE_BTN_NOTE").startNewGame(GameLevelType::Fast).solve(6).wait(40s);
    gallery.shoot(game, "main-page-6x6");
    gallery.shoot(game.win(), "result-new-game");
    gallery.shoot(game.choose("RESULT_DIALOG_BTN_PLAY_AGAIN"), "result-play-again");
}

GALLERY(WinWaiting) {
    DriverOptions options = gallery.options();
    options.hasServer = true;
    // The game has to start before the write gate is set, so that its first writes of user data go
    // through.
    Game game = Game::atMainPage(options);
    // The trophy's pack is still to be unpacked.
    files::setWriteGate([](const std::string& path) { return !path.ends_with(userDataFileName); });
    gallery.shoot(game.win().wait(3s), "result-win-waiting");
    game.choose("RESULT_DIALOG_BTN_PLAY_AGAIN").tapText(getGameLevelStrBy(GameLevelType::Medium));
    gallery.shoot(game.waitForBoard().wait(3s), "main-page-win-waiting");
    pushPage(pageRouter().stageMap());
    gallery.shoot(game.wait(3s), "stage-map-win-waiting");
    pushPage(TrophyDetailScene::createScene({TrophyType::Easy, 0}));
    gallery.shoot(game.waitForText("0/180").wait(1s), "trophy-pack-win-waiting");
    pushPage(pageRouter().dailyChallenge());
    gallery.shoot(game.wait(3s), "daily-win-waiting");
    // The gate belongs to the whole process and would stay in force after this visit.
    files::setWriteGate(nullptr);
}

GALLERY(PlayPage) {
    Game game = Game::leftWith(Game::sample(), gallery.options());
    game.store(KSettingNumberInputFirst, 1)
        .store("KMoreAppId", "example")
        .store("KMoreAppEnDesc", "Kakuro")
        .launch();
    game.play(HelloWorld::createDailyFightScene("20240315", Game::sample(GameLevelType::Expert).gameText()));
    runtime().application().rewardAdsReady();
    game.tapCell(game.openCells().front()).choose("MAIN_PAGE_BTN_HINT").longPress(game.numberKey(5));
    // 3700 seconds take the clock past an hour, to about 1:01:40.
    gallery.shoot(game.wait(3700s), "play-page-daily");
    gallery.shoot(game.choose("RESULT_DIALOG_BTN_CLOSE"), "play-page-leave");

    // The play page has to be on screen, as the result of find is used unchecked.
    game.pressBack().find<HelloWorld>()->add<ReqCommentLayer>();
    gallery.shoot(game, "play-page-rating");
    game.pressBack().find<HelloWorld>()->add<ReqPromoteLayer>();
    gallery.shoot(game, "play-page-promotion");
    game.pressBack().tap(game.numberKey(5));
    for (const int index : {0, 1, 2})
        game.enterMistake(game.openCells()[index]);
    gallery.shoot(game, "play-page-error-limit");
}

GALLERY(PlayPageCheck) {
    Game game = Game::leftWith(Game::sample(), gallery.options());
    makeSomeMoves(game.store(KSettingErrorLimit, 0).launch());
    gallery.shoot(game.choose("MENU_TITLE_CHECK"), "play-page-check");
}

GALLERY(Results) {
    // Declared before game and so destroyed after it, since the stage result gets only a pointer
    // to it.
    NextPuzzle next;
    Game game = Game::leftWith(Game::sample(), gallery.options());
    // recordWin runs inside the callback, so each picture also records a win and the calls below
    // are not independent of their order.
    const auto shoot = [&](const std::string& name, const WonGame& won, const GameResultScene::Exits& exits) {
        gallery.shoot(
            game.show([&] { return GameResultScene::createScene(won, recordWin(won), exits); }).frame(),
            name);
    };
    shoot("result-upgrade", {ResultViewType::Play, GameLevelType::SuperLarge, 4321, true}, {});
    shoot("result-daily", {ResultViewType::DailyFight, GameLevelType::Expert, 612, true}, {});
    shoot("result-replay", {ResultViewType::Fight, GameLevelType::Expert, 612, false}, {});
    shoot("result-stage", {ResultViewType::Guanka, GameLevelType::Easy, 245, true}, {.next = &next});
}

} // namespace sudoku
