/*
 * Plays through the puzzle editor as a user would, by taps, menus and typed digits, and checks the
 * board, colors, dialogs, clipboard and saved files. Most tests start from atEditor(), which
 * launches a game, opens the editor and types a puzzle in row by row. Actions that need a solution
 * run a solver on a worker, so tests go through waitForSolver() before they look at the outcome.
 * Boards are compared as 81 digits with 0 for an empty cell; a game text puts the solution's 81
 * digits behind the puzzle's.
 */
#include "driver/editor_moves.h"
#include "editor/board_layer_edit.h"
#include "editor/sd_editor_scene.h"
#include "editor/sd_solve_result_show.h"
#include "editor/wait_mask.h"
#include "engine/core/worker.h"
#include "engine/data/plist.h"
#include "engine/scene/scene_stack.h"
#include "engine/widgets/edit_box.h"
#include "play/hello_world.h"
#include "puzzle_engine/core/game_text.h"
#include "puzzle_engine/solvers/sudoku_manger.h"
#include "services/text/localizable_util.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace sudoku {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Fills up with empty cells, so "105" becomes those three digits and 78 zeros. Anything beyond 81
// digits would be cut off.
std::string padded(std::string digits) {
    digits.resize(81, '0');
    return digits;
}

/// Exactly 17 clues, and many solutions.
const std::string twoRows = "12345678945678912";
/// No digit repeats, but the last cell of the first row can only be the 9 that stands below it.
const std::string deadEnd = "123456780000000009456789123";
/// Puzzles without a solution, from the fewest clues the editor takes to nearly a full grid.
const std::string withoutSolution[] = {
    "123456780000000009000000000000000000789123450", deadEnd,
    "534678912672195348198342567809761023426853791753924806960537284087419635345286179"};

std::string sampleGame() {
    return Game::sample().gameText();
}

Game atEditor(const std::string& digits = {}, DriverOptions options = {}) {
    Game game = Game::leftWith(Game::sample(GameLevelType::Easy, 7), std::move(options));
    game.launch().chooseFromMenu("MENU_TITLE_EDITOR");
    // Takes away the sounds made on the way here, so that a test sees only those it causes itself.
    typeDigits(game, digits).takeSounds();
    return game;
}

// Gives the color of the digit drawn at the cell's location, or clear if no text lies there.
Color colorOfCell(const Game& game, int x, int y) {
    return game.screen().colorOfTextAt(editorBoard(game).locationOfCell(x, y));
}

void saveAs(Game& game, const std::string& name) {
    // The name dialog comes up only after the solver is done, so the edit box must not be looked
    // for earlier.
    waitForSolver(game.chooseFromMenu("SAVE_DATA_DIALOG_TITLE")).shown<EditBox>().setText(name);
    game.choose("MENU_TITLE_SAVE");
}

TEST(EditorBoard, InputMovesOnUntilTheLastCellOrTheModeIsSwitched) {
    Game game = atEditor("105");
    const BoardLayerEdit& board = editorBoard(game);
    // Three digits were typed from the first cell, and in mode 1 each moves the selection one cell
    // on.
    EXPECT_EQ(board.selectedCell(), (CellPos{3, 0}));

    // From the last cell there is nowhere to move on to, so the 4 replaces the 3 in the same cell.
    game.tap(board.locationOfCell(8, 8));
    typeDigits(game, "34");
    EXPECT_EQ(board.selectedCell(), (CellPos{8, 8}));
    EXPECT_EQ(board.getBoardSdString().back(), '4');
    // Typing the digit a cell already holds empties it, which leaves only the 105 of the start.
    typeDigits(game, "4");
    EXPECT_EQ(board.getBoardSdString(), padded("105"));

    // The button names the current mode, so this tap switches to mode 2, where the selection
    // stays. The 8 then replaces the 7 and gives 185; mode 1 would have gone on to the next cell
    // and given 178.
    game.tapText("Input mode 1").tap(board.locationOfCell(1, 0));
    typeDigits(game, "78");
    EXPECT_EQ(board.getBoardSdString(), padded("185"));
    EXPECT_TRUE(game.tapText("Input mode 2").showsText("Input mode 1"));
}

/// Which of the three tools the last tap reached, after the page has been put back as it was.
std::string toolThatActed(Game& game) {
    if (game.showsLocal("EDITOR_SCENE_RESET_CONFIRM")) {
        game.pressBack();
        return "reset";
    }
    // The board is empty in this test, so the solve tool answers with this message at once and no
    // solver has to be waited for.
    if (game.showsLocal("EDITOR_SCENE_NOT_ENOUGH")) {
        game.pressBack();
        return "solve";
    }
    // The button now reads 2 only if the tap switched the mode; tapping it again brings back mode
    // 1 for the next try.
    const std::string secondMode = getLocalString("EDITOR_SCENE_BTN_INPUT_MODE") + " 2";
    if (game.showsText(secondMode)) {
        game.tapText(secondMode);
        return "input mode";
    }
    return "none";
}

// The middle tool is as wide in every language; at 1080 its touch area then reaches 65 over each outer
// tool's, and a tap there goes to the tool whose text it is on, or the nearer one.
TEST(EditorTools, KeepTheirTextsWholeAndATapReachesTheToolWhoseTextItIsOn) {
    const std::vector<const char*> everyLocale{"zh_CN", "zh_TW", "en", "fr", "it", "de", "es",
                                               "ja",    "ko",    "pl", "pt", "ru", "nl", "cs",
                                               "fi",    "sv",    "da", "nb", "tr"};
    const std::pair<float, std::vector<const char*>> screens[] = {
        {1080.0F, everyLocale}, {1440.0F, {"en", "de", "ru", "ja"}}, {1920.0F, {"en", "de", "ru", "ja"}}};
    for (const auto& [width, locales] : screens) {
        for (const char* locale : locales) {
            const auto where = testing::Message() << locale << " at " << width;
            Game game = atEditor({}, {.visibleWidth = width, .locale = locale});
            const std::pair<const char*, std::string> tools[] = {
                {"reset", getLocalString("EDITOR_SCENE_BTN_RESET")},
                {"input mode", getLocalString("EDITOR_SCENE_BTN_INPUT_MODE") + " 1"},
                {"solve", getLocalString("EDITOR_SCENE_BTN_SOLVE")}};
            const std::optional<Shown> modeText = game.screen().findText(tools[1].second);
            ASSERT_TRUE(modeText) << where;
            // Compares with the same text measured on its own at 65, so a label that was shrunk or
            // cut to fit would fail.
            EXPECT_NEAR(modeText->frame.width, measureText(tools[1].second, 65).width, 1) << where;

            for (const auto& [tool, text] : tools) {
                const Rect frame = game.screen().findText(text).value().frame;
                // Tries both ends and the middle, because the ends are where a neighbour's touch
                // area may reach over the text.
                for (const float x : {frame.left() + 2, frame.center().x, frame.right() - 2}) {
                    game.tap({x, frame.center().y});
                    EXPECT_EQ(toolThatActed(game), tool)
                        << where << ", " << x - frame.left() << " into the text of " << tool;
                }
            }
            // Between the texts, where two touch areas overlap, the nearer text decides. The outer tools
            // reach 330 in from the bar's ends, the middle one 275 out from its centre.
            const float bar = std::min(width, designWidth);
            // At 1080 the middle area begins 540 - 275 = 265 from the bar's left end and the reset
            // tool ends at 330, so they share 65. Zero or less means that the areas do not overlap
            // and there is nothing to decide.
            const float overlap = 330 - (bar / 2 - 275);
            if (overlap <= 0)
                continue;
            const Rect reset = game.screen().findText(tools[0].second).value().frame;
            const Rect mode = game.screen().findText(tools[1].second).value().frame;
            const Rect solve = game.screen().findText(tools[2].second).value().frame;
            // The bar is centred, so on a screen wider than the bar both sides keep the same
            // margin.
            const float barLeft = (width - bar) / 2;
            // Each x is the middle of an overlap: at 1080 that is 330 - 32.5 = 297.5 on the left
            // and 1080 - 330 + 32.5 = 782.5 on the right.
            const std::tuple<float, const char*, float, const char*, float> sides[] = {
                {barLeft + 330 - overlap / 2, "reset", reset.right(), "input mode", mode.left()},
                {barLeft + bar - 330 + overlap / 2, "input mode", mode.right(), "solve", solve.left()}};
            for (const auto& [x, leftTool, leftEnd, rightTool, rightEnd] : sides) {
                // A point on one of the texts was already covered by the taps above, where the
                // text itself decides.
                if (x <= leftEnd || x >= rightEnd)
                    continue;
                game.tap({x, reset.center().y});
                // Compares the distances to the facing ends of the two texts, not to the centres
                // of the tools.
                EXPECT_EQ(toolThatActed(game), x - leftEnd < rightEnd - x ? leftTool : rightTool)
                    << where << ", between " << leftTool << " and " << rightTool;
            }
        }
    }
}

TEST(EditorBoard, TheSelectionFollowsADragThatBeganOnTheBoard) {
    Game game = atEditor();
    const BoardLayerEdit& board = editorBoard(game);
    // At the height of the sixth row but left of the board, only 2 units from the screen's edge.
    const Point beside(2, board.locationOfCell(0, 5).y);
    game.drag(beside, board.locationOfCell(4, 5));
    // The drag ended on the board but began beside it, so the selection has not moved.
    EXPECT_EQ(board.selectedCell(), (CellPos{0, 0}));
    game.drag(board.locationOfCell(4, 5), beside);
    // The reverse drag began on the board, so the selection follows it to the first column,
    // although the finger ends beside the board.
    EXPECT_EQ(board.selectedCell(), (CellPos{0, 5}));
    // Checks the drawn pixel as well, so the highlight has to move along with the stored
    // selection.
    EXPECT_EQ(game.pixelAt(board.locationOfCell(0, 5)), ColorDef::getBoardCellCurSelectColor());
}

TEST(EditorBoard, MarksADigitThatRepeatsInARowColumnOrBoxUntilOneOfThemGoes) {
    Game game = atEditor("7");
    const BoardLayerEdit& board = editorBoard(game);
    // Second places for the 7 in the first cell: the same row, the same column, the same box, and
    // one that shares none of these.
    const std::pair<CellPos, bool> seconds[] = {
        {{8, 0}, true}, {{0, 8}, true}, {{2, 2}, true}, {{3, 3}, false}};
    for (const auto& [place, repeats] : seconds) {
        const Color expected =
            repeats ? ColorDef::getBoardNumLabelColorWrong() : ColorDef::getBoardNumLabelColorOrg();
        game.tap(board.locationOfCell(place.x, place.y));
        typeDigits(game, "7");
        // Both digits of a pair are marked, not just the one typed last.
        EXPECT_EQ(colorOfCell(game, 0, 0), expected);
        EXPECT_EQ(colorOfCell(game, place.x, place.y), expected);

        // Typing moved the selection on, so the cell has to be chosen again before 0 can empty it.
        game.tap(board.locationOfCell(place.x, place.y));
        EXPECT_EQ(colorOfCell(typeDigits(game, "0"), 0, 0), ColorDef::getBoardNumLabelColorOrg());
    }
}

TEST(Editor, RefusesTooFewDigitsAndRepeatsWithoutAskingTheSolver) {
    // The first board has 16 digits, one too few. The second has 18, which is enough, but its
    // second row reads 456789121 and so holds the 1 twice.
    const std::pair<std::string, const char*> boards[] = {{twoRows.substr(0, 16), "EDITOR_SCENE_NOT_ENOUGH"},
                                                          {twoRows + "1", "EDITOR_SCENE_NOT_VALID"}};
    for (const auto& [digits, message] : boards) {
        Game game = atEditor(digits);
        for (const char* button : {"EDITOR_SCENE_BTN_SOLVE", "PLAY"}) {
            EXPECT_TRUE(game.choose(button).showsLocal(message));
            EXPECT_THAT(game.takeSounds(), ElementsAre("invalid"));
            game.pressBack();
        }
        EXPECT_TRUE(game.chooseFromMenu("COPY").showsLocal(message));
        // The mask covers the page while a solver works, so its absence shows that none was asked.
        EXPECT_EQ(game.find<WaitMask>(), nullptr);
        EXPECT_EQ(editorBoard(game.choose("OK")).getBoardSdString(), padded(digits));
    }
}

TEST(Editor, SaysAfterASecondThatAPuzzleHasNoSolution) {
    for (const std::string& digits : withoutSolution) {
        SCOPED_TRACE(digits);
        Game game = atEditor(digits);
        // The two waits enclose the full second: at 0.9 the mask is still up, at 1.1 it has given
        // way to the message.
        game.tapText("Solve").wait(0.9s);
        EXPECT_TRUE(game.showsLocal("WAIT_TEXT"));
        game.wait(0.2s);
        EXPECT_FALSE(game.showsLocal("WAIT_TEXT"));
        EXPECT_TRUE(game.showsLocal("EDITOR_SCENE_NOT_VALID"));
        EXPECT_EQ(editorBoard(game).getBoardSdString(), padded(digits));
    }
}

TEST(Editor, TheMaskTakesEveryTouchAndClosingItDropsTheReply) {
    const std::function<void(Game&)> waysToClose[] = {[](Game& game) { game.tapPicture("dlg-close.png"); },
                                                      [](Game& game) { game.pressBack(); }};
    for (const auto& close : waysToClose) {
        Game game = atEditor(twoRows);
        // Taken before the solver starts and compared at the end, so any digit, dialog or page
        // left behind by the masked taps or a late reply shows up.
        const std::string before = game.screen().describe();
        typeDigits(game.choose("PLAY"), "3").tapPicture("goback-btn.png");
        // With waiting on, the driver could let the worker finish by itself, and the check below
        // would not show that closing the mask ended it.
        game.setWaitsForWorkers(false);
        close(game);
        EXPECT_FALSE(Worker::isAnyRunning());
        // Three seconds are longer than the mask's usual second, so a reply that was not dropped
        // would have appeared by now.
        EXPECT_EQ(game.wait(3s).screen().describe(), before);
    }
}

TEST(Editor, ShowsTheSolutionOnAPageOfItsOwnAndCopiesIt) {
    const std::string text = sampleGame();
    Game game = atEditor(text.substr(0, 81));
    waitForSolver(game.choose("EDITOR_SCENE_BTN_SOLVE"));
    ASSERT_NE(game.find<SdSolveResultShow>(), nullptr);
    const BoardLayerEdit& board = editorBoard(game);
    EXPECT_EQ(board.getBoardSdString(), text.substr(81));
    // Looks at the first empty and the first given cell of the puzzle, as solved digits have a
    // color of their own. An index turns into column and row by 9: 10 is column 1, row 1.
    for (const int cell : {text.find('0'), text.find_first_not_of('0')}) {
        EXPECT_EQ(colorOfCell(game, cell % 9, cell / 9), text[cell] == '0'
                                                             ? ColorDef::getBoardNumLabelColorFill()
                                                             : ColorDef::getBoardNumLabelColorOrg());
    }
    game.tap(board.locationOfCell(4, 4));
    // The board on this page only shows the result, so the tap leaves the selection on the first
    // cell.
    EXPECT_EQ(board.selectedCell(), (CellPos{0, 0}));

    EXPECT_TRUE(game.choose("COPY").showsLocal("Done"));
    EXPECT_EQ(game.host().clipboard, text);
    game.pressBack().finishTransition();
    // The editor below still holds the puzzle alone; the solution was not written into it.
    EXPECT_EQ(editorBoard(game).getBoardSdString(), text.substr(0, 81));
}

TEST(Editor, CopiesAPuzzleEvenIfItHasSeveralSolutions) {
    Game game = atEditor(twoRows);
    waitForSolver(game.chooseFromMenu("COPY")).waitForText("Done");
    // The copy holds the puzzle followed by a solution. Several would do here, so only the puzzle
    // is compared digit by digit and the whole is checked for soundness.
    EXPECT_TRUE(game.host().clipboard.starts_with(padded(twoRows)));
    EXPECT_TRUE(puzzle::isSoundGameText(game.host().clipboard, 9));
}

TEST(Editor, GivesWayToThePlayPageOfItsPuzzle) {
    Game game = atEditor(twoRows);
    waitForSolver(game.choose("PLAY")).waitForBoard();
    EXPECT_EQ(game.shown<HelloWorld>().playMode(), PlayMode::TempFight);
    // Column 7 of row 1 is index 16, the last of the 17 clues, which is a 2.
    EXPECT_EQ(game.numberAt(7, 1), 2);
    // 81 cells less the 17 clues.
    EXPECT_EQ(game.openCells().size(), 64);
    // Leaving leads straight to the normal game, so the editor no longer lies between the two
    // pages.
    EXPECT_EQ(game.leavePlayPage().shown<HelloWorld>().playMode(), PlayMode::Normal);
}

TEST(Editor, SavesAFreshEasyGameUnderANameThatIsFree) {
    const std::string text = sampleGame();
    Game game = atEditor(text.substr(0, 81));
    saveAs(game, "数独 №1");
    EXPECT_TRUE(game.showsLocal("Done"));
    const std::string path = game.rootFile("SdSaved/数独 №1.sd");
    const Plist saved = Plist::load(path).value();
    EXPECT_EQ(saved["orgsd"].text() + saved["answer"].text(), text);
    EXPECT_THAT(
        (std::array{saved["l"].text(), saved["t"].text(), saved["h"].text(), saved["errornum"].text()}),
        ElementsAre("2", "0", "3", "0"));
    // Entry 10 is the cell at column 1, row 1, stored as column, row, digit and a mark that is 2
    // for an empty cell and 0 for a given one. An empty cell there reads "1,1,0,2".
    EXPECT_EQ(saved["g"].array().at(10).text(),
              std::string("1,1,") + text[10] + (text[10] == '0' ? ",2" : ",0"));

    // Puts a different puzzle on the board, so that overwriting the file under the same name would
    // change its contents.
    editorBoard(game).updateWithSudoku(padded(twoRows));
    saveAs(game, "数独 №1");
    EXPECT_TRUE(game.showsLocal("SAVE_DATA_ALREADY_EXIST"));
    EXPECT_EQ(Plist::load(path), saved);
}

TEST(Editor, ASavedPuzzleReopensFromTheSavedGamesAsAFreshEasyGame) {
    const std::string text = sampleGame();
    Game game = atEditor(text.substr(0, 81));
    saveAs(game, "Zeitung");
    game.pressBack();
    // The OK confirms leaving the editor; the saved games are then opened from the main page's
    // menu.
    game.choose("OK").chooseFromMenu("NEW_GAME_DIALOG_Load").wait(1s).tapText("Zeitung");
    game.waitForBoard();
    EXPECT_EQ(game.shown<HelloWorld>().playMode(), PlayMode::Normal);
    // Open cells are 0 in both the text and the board, so this also checks that no solution digits
    // were filled in.
    for (const CellItem& cell : game.board().getBoard())
        EXPECT_EQ(cell.number, text[cell.x + 9 * cell.y] - '0');
    EXPECT_EQ(game.openCells().size(), std::ranges::count(text.substr(0, 81), '0'));
    EXPECT_TRUE(game.showsLocal("SETTING_LEVEL_VALUE_EASY"));
    EXPECT_EQ(game.hintsLeft(), 3);
    EXPECT_EQ(game.clockSeconds(), 0);
}

TEST(Editor, ANameThatCannotBeAFileOfTheSavedGamesLeavesNothingBehind) {
    Game game = atEditor(twoRows);
    // This name would lead out of the folder of saved games and put the file beside it.
    saveAs(game, "../outside");
    EXPECT_THAT(game.takeSounds(), Contains("invalid"));
    EXPECT_FALSE(std::filesystem::exists(game.rootFile("outside.sd")));

    game.pressBack();
    // Common Linux file systems allow 255 bytes in a file name, so this one fails only when the
    // file is to be written.
    saveAs(game, std::string(300, 'n'));
    EXPECT_TRUE(game.showsTextContaining(getLocalString("Fail")));
    // Neither attempt may leave even an empty or partial file.
    EXPECT_TRUE(std::filesystem::is_empty(game.rootFile("SdSaved")));
}

TEST(Editor, GeneratesAPuzzleOfTheLevelThatWasChosenLast) {
    Game game = atEditor("77");
    // Closing the dialog must neither generate a puzzle nor keep the choice: the next dialog
    // starts at level 1 again, as expectLevel(1) shows.
    game.chooseFromMenu("EDITOR_SCENE_BTN_CREATOR").tapText("Level 4").tapPicture("dlg-close.png").wait(2s);
    EXPECT_EQ(editorBoard(game).getBoardSdString(), padded("77"));

    const auto expectLevel = [&game](int level) {
        // The seed has to be peeked at before OK is pressed, since generating uses it up. The same
        // level and seed then give the same puzzle here and in the editor.
        const std::string expected = SudokuManger::startGenerate(level, game.clock().nextRandomSeed());
        EXPECT_EQ(editorBoard(waitForSolver(game.choose("OK"))).getBoardSdString(), expected.substr(0, 81));
    };
    game.chooseFromMenu("EDITOR_SCENE_BTN_CREATOR");
    expectLevel(1);

    game.chooseFromMenu("EDITOR_SCENE_BTN_CREATOR").tapText("Level 2").tapText("Level 4");
    // Only the level tapped last stays highlighted, and it is the one that OK generates.
    EXPECT_EQ(game.screen().findText("Level 2")->color, ColorDef::getBoardNumLabelColorNote());
    EXPECT_EQ(game.screen().findText("Level 4")->color, ColorDef::getCommonBlueColor());
    expectLevel(4);
}

TEST(Editor, AsksBeforeItClearsTheBoardOrLeaves) {
    Game game = atEditor("123");
    const BoardLayerEdit& board = editorBoard(game);
    // Going back from the question counts as a no, so the three digits stay.
    game.choose("EDITOR_SCENE_BTN_RESET").pressBack();
    EXPECT_EQ(board.curSudokuNumbers(), 3);
    game.choose("EDITOR_SCENE_BTN_RESET").choose("OK");
    EXPECT_EQ(board.curSudokuNumbers(), 0);
    EXPECT_EQ(board.selectedCell(), (CellPos{0, 0}));

    game.pressBack();
    EXPECT_TRUE(game.showsLocal("EDITOR_SCENE_EXIT_CONFIRM"));
    // After the first question is closed, the page's own back button has to ask again and not
    // leave at once.
    game.tapPicture("dlg-close.png").tapPicture("goback-btn.png");
    // Two scenes mean that the editor still lies above the main page while the question is open.
    EXPECT_EQ(runtime().scenes().depth(), 2);
    EXPECT_NE(game.choose("OK").find<HelloWorld>(), nullptr);
}

} // namespace
} // namespace sudoku
