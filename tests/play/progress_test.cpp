/*
 * Covers what remains of a game when the player leaves, the process ends, a file is damaged or a
 * named save is loaded. Most tests change the board, end the run or go to the background, and then
 * read lastgame.plist or start again to compare. Two rules recur: a move must reach the disk soon,
 * and a finished or replaced game must not come back. The tests of named saves write files into
 * SdSaved and load them through the same notification as the page.
 */
#include "engine/data/plist.h"
#include "engine/widgets/edit_box.h"
#include "play/play_fixtures.h"
#include "play/result/game_result_scene.h"
#include "services/stats/score_utility.h"
#include "ui/dialogs/dialog_panel.h"

#include <random>

namespace sudoku {
namespace {

// Needs a file that can be read. Otherwise value() throws and the test fails.
GameDictionary lastGameOf(const Game& game) {
    return GameDictionary::load(game.rootFile("lastgame.plist")).value();
}

TEST(Progress, ResumesWhereThePlayerLeft) {
    Game game = resuming();
    const std::vector<CellItem> open = game.openCells();
    game.enterAnswer(open[0]).enterMistake(open[1]).tapCell(open[2]).choose("MAIN_PAGE_BTN_HINT");
    // Seven is noted before two, and the check below expects that order, so notes are kept as
    // entered and not sorted.
    game.choose("MAIN_PAGE_BTN_NOTE").tapCell(open[3]).tapNumber(7).tapNumber(2).wait(12s);
    const std::vector<CellItem> cells = game.board().getBoard();
    const int seconds = game.clockSeconds();
    game.quit();

    game.launch();
    EXPECT_EQ(game.board().getBoard(), cells);
    EXPECT_THAT(game.cellAt(open[3].x, open[3].y).notes, ElementsAre(7, 2));
    // Twelve seconds of waiting plus the time that the moves take.
    EXPECT_GE(seconds, 13);
    EXPECT_EQ(game.clockSeconds(), seconds);
    EXPECT_EQ(game.hintsLeft(), 2);
    EXPECT_TRUE(game.showsText("Mistakes 1/3"));
    EXPECT_TRUE(game.showsText("Medium"));
}

// The reader is strict, so it must never meet a state that it takes for damage.
TEST(Progress, WhateverThePlayerDoesCanBeReadBack) {
    Game game = resuming(Game::sample(GameLevelType::Fast), {{KSettingErrorLimit, 0}});
    // The fixed seed repeats the same moves in each run, so a failure can be reproduced from the
    // move number.
    std::mt19937 random(7);
    const auto below = [&](unsigned count) { return static_cast<int>(random() % count); };
    // Undo is listed twice to be picked twice as often as each of the others.
    const std::array tools{"Undo", "Undo", "Erase", "Notes", "Hint"};
    for (int move = 1; move <= 150; ++move) {
        game.tapCell(below(6), below(6)).tapNumber(1 + below(6));
        if (below(2) == 0)
            game.tapText(tools[below(tools.size())]);
        // At moves 40 and 120 notes are filled in automatically, and at move 80 they are cleared.
        if (move % 40 == 0)
            game.chooseFromMenu(move == 80 ? "MENU_TITLE_CLEAR_AUTO_NOTES" : "MENU_TITLE_AUTO_NOTES");
        // Only the cells are taken from the board. The other fields keep their defaults, so a
        // difference points to the cells.
        const GameDictionary now{.cells = game.board().getBoard()};
        ASSERT_EQ(GameDictionary::fromPlist(now.toPlist()), now) << "after move " << move;
    }
}

TEST(Progress, SurvivesTheProcessEndingAtAnyMomentOfAPageChange) {
    // The run is cut off right after the page is pushed, shortly afterwards and two seconds later.
    // The main page has to have stored its move in each case, although another page is arriving on
    // top.
    for (const Seconds delay : {0.0s, 0.2s, 2.0s}) {
        Game game = resuming();
        const CellItem cell = game.openCells().front();
        game.enterAnswer(cell);
        pushPage(HelloWorld::createTempFightScene(smallPuzzle()), transitions::fade);
        game.wait(delay).enterBackground();
        // Cells are stored row by row, nine to a row: column 3 of row 2 is index 21.
        EXPECT_EQ(lastGameOf(game).cells[cell.x + 9 * cell.y].number, cell.answer) << delay.count();
    }
}

TEST(Progress, MovesReachTheDiskDuringPlayButIdlingWritesNothing) {
    Game game = resuming();
    game.wait(60s);
    // The whole game is compared, including its seconds, so a write that merely advanced the clock
    // would be noticed.
    EXPECT_EQ(lastGameOf(game), Game::sample());

    // Eleven seconds are enough for a move to be stored without leaving the page. The minute that
    // follows adds nothing to the file.
    game.enterAnswer(game.openCells().front()).wait(11s);
    const GameDictionary kept = lastGameOf(game);
    EXPECT_EQ(kept.cells, game.board().getBoard());
    game.wait(60s);
    EXPECT_EQ(lastGameOf(game), kept);
}

TEST(Progress, AWinCountsEvenIfTheWindowClosesBeforeTheResultPage) {
    Game game = resuming(nearlySolved(Game::sample()));
    game.solve();
    // Makes sure that the run ends between the last number and the result page; otherwise the test
    // would prove nothing.
    ASSERT_EQ(game.find<GameResultScene>(), nullptr);
    game.quit();
    EXPECT_FALSE(files::isFile(game.rootFile("lastgame.plist")));
    game.showBlankPage();
    EXPECT_EQ(ScoreUtility::getInstance()->getCurScore(), 20);
}

TEST(Progress, ADamagedGameIsMovedAsideForANewOne) {
    Game game;
    // The game has not run yet, so the folder for the damaged file is made here.
    files::makeFolders(game.rootFile(""));
    ASSERT_TRUE(files::write(game.rootFile("lastgame.plist"), "<plist><dict><key>g"));
    // Level 0 is Fast. The new game follows the level last played, while the damaged bytes are
    // kept beside it.
    game.store(KLastPlayLevelKey, 0).launch().quit();
    EXPECT_EQ(files::read(game.rootFile("lastgame.plist.damaged")), "<plist><dict><key>g");
    EXPECT_EQ(lastGameOf(game).level, GameLevelType::Fast);
}

// Posts the notification with the path itself instead of tapping an entry in the list, then
// returns to the main page. The path may therefore name a file that the list would not offer.
void loadSavedGame(Game& game, const std::string& path) {
    game.chooseFromMenu("NEW_GAME_DIALOG_Load");
    runtime().notifications().post(KNotificationLoadSdFromFile, path);
    runtime().scenes().popToLevel(1);
    game.waitForBoard();
}

void saveAs(Game& game, std::string_view name) {
    // The caret goes to the end first, because Backspace deletes what stands before it and the
    // loop ends only when the text is empty.
    game.tap(*game.find<TextField>()).pressKey(EditKey::End);
    while (!game.find<EditBox>()->text().empty())
        game.pressKey(EditKey::Backspace);
    // Emptying the record of sounds leaves just those caused by the save button.
    game.type(name).takeSounds();
    game.choose("MENU_TITLE_SAVE");
}

TEST(NamedSaves, NeedAFreeNameInsideTheFolder) {
    Game game = resuming();
    game.chooseFromMenu("MENU_TITLE_SAVE");
    const std::string offered = game.find<EditBox>()->text();
    EXPECT_EQ(game.find<EditBox>()->size(), Size(1110, 90)) << "as wide as its field";
    EXPECT_THAT(offered, testing::StartsWith("Sudoku17105"));
    game.choose("MENU_TITLE_SAVE");
    EXPECT_TRUE(game.showsLocal("Done"));
    const std::string path = game.rootFile("SdSaved/" + offered + ".sd");

    game.enterAnswer(game.openCells().front()).chooseFromMenu("MENU_TITLE_SAVE");
    // An empty name, one that leads out of the folder, and one already taken. All are refused with
    // a sound, but only the last has a message of its own.
    for (const std::string& name : {std::string(), std::string("../escape"), offered}) {
        saveAs(game, name);
        EXPECT_THAT(game.takeSounds(), ElementsAre("invalid")) << name;
        EXPECT_EQ(game.showsLocal("SAVE_DATA_ALREADY_EXIST"), name == offered);
    }
    // The board has moved on by one number since the first save, so an overwritten file would
    // differ from the sample.
    EXPECT_EQ(GameDictionary::load(path)->cells, Game::sample().cells);

    // This name passes the dialog's checks but is too long for the file system, so the failure
    // comes from the writing and the dialog closes.
    saveAs(game, std::string(300, 'x'));
    EXPECT_TRUE(game.showsTextContaining(getLocalString("Fail")));
    EXPECT_EQ(game.find<SaveDataLayer>(), nullptr);
}

TEST(NamedSaves, TheDialogStandsAboveTheMiddleWithItsCloseButtonLowUnderIt) {
    Game game = resuming();
    game.chooseFromMenu("MENU_TITLE_SAVE");
    const Rect box = game.shown<DialogPanel>().box()->worldFrame();
    const Rect close = game.screen().findPicture("dlg-close.png").value().frame;
    EXPECT_EQ(box.center().y, visibleSize().height / 2 + 250);
    // Half the height is rounded down to whole units: a box 601 high gives 300, which puts the
    // button's centre 630 below that of the box.
    EXPECT_EQ(close.center().y, box.center().y - std::floor(box.height / 2) - 200 - 130);
    EXPECT_EQ(close.center().x, visibleSize().width / 2);
}

TEST(NamedSaves, BecomeTheMainPagesGameWithARunningClockEvenAfterAWin) {
    // One cell is left empty, so the main page has already been won and its clock stopped when the
    // save is loaded.
    Game game = resuming(nearlySolved(Game::sample()));
    GameDictionary saved = Game::sample(GameLevelType::Fast);
    saved.seconds = 3725;
    ASSERT_TRUE(saved.save(game.rootFile("SdSaved/small.sd")));
    game.win().choose("RESULT_DIALOG_BTN_CLOSE");

    loadSavedGame(game, game.rootFile("SdSaved/small.sd"));
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Another 5.5 seconds count as five whole
    // ones, giving 3730.
    EXPECT_TRUE(game.showsText("01:02:05"));
    game.wait(5.5s).quit();
    EXPECT_EQ(lastGameOf(game).cells, saved.cells);
    EXPECT_EQ(lastGameOf(game).seconds, 3730);
}

// A saved game that is won before the next keep must not leave the game it replaced to come back.
TEST(NamedSaves, TakeTheUnfinishedGamesPlaceAtOnce) {
    Game game = resuming();
    // One number short of solved, so the win follows the loading without any pause in which the
    // game would be stored.
    ASSERT_TRUE(nearlySolved(Game::sample(GameLevelType::Fast)).save(game.rootFile("SdSaved/small.sd")));
    loadSavedGame(game, game.rootFile("SdSaved/small.sd"));
    game.win().choose("RESULT_DIALOG_BTN_CLOSE").quit();
    EXPECT_FALSE(files::isFile(game.rootFile("lastgame.plist")));
}

TEST(NamedSaves, OneThatIsDamagedOrSolvedCostsThePlayerNothing) {
    Game game = resuming();
    ASSERT_TRUE(files::write(game.rootFile("SdSaved/bad.sd"), "nonsense"));
    loadSavedGame(game, game.rootFile("SdSaved/bad.sd"));
    EXPECT_EQ(game.board().getBoard(), Game::sample().cells);

    // With 0 cells left, nearlySolved fills in every empty cell, so this file is readable but has
    // nothing left to play.
    ASSERT_TRUE(nearlySolved(Game::sample(GameLevelType::Fast), 0).save(game.rootFile("SdSaved/done.sd")));
    loadSavedGame(game, game.rootFile("SdSaved/done.sd"));
    // Gives a wrongly triggered win time to sound. The clock must stand still meanwhile, and on
    // leaving, the unfinished game from before must still be in its file.
    game.wait(2s);
    EXPECT_THAT(game.takeSounds(), Not(Contains("win")));
    EXPECT_EQ(game.clockSeconds(), 0);
    game.quit();
    EXPECT_EQ(lastGameOf(game).cells, Game::sample().cells);
}

} // namespace
} // namespace sudoku
