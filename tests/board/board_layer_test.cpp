/*
 * Tests the board as it is seen and touched: taps, drags, pinches and wheel turns go through the
 * driver, and the outcome is read from the texts, pixels and sounds it reports. The fixture places
 * a 9x9 sample game in a BoardHost, whose fields show what the board told its page and hold the
 * locked number. Cells are found by their position on screen, so the helpers keep working after a
 * zoom. Tests that depend on a setting change it first and then have the board redrawn or touched.
 */
#include "board/board_host.h"
#include "board/board_layer_show.h"
#include "services/storage/setting_factory.h"
#include "services/theme/color_def.h"

#include <gmock/gmock.h>

namespace sudoku {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Board : public testing::Test {
protected:
    Board() { open(GridSizeType::Nine); }

    void open(GridSizeType grid, const CellTest& isOpen = isInTopRows) {
        ASSERT_TRUE(host.load(grid, sampleItems(grid, isOpen)));
    }
    static void set(const char* setting, int value) {
        SettingFactory::instance()->setValueForKey(setting, value);
    }

    void tap(int x, int y) { driver.tap(board.locationOfCell(x, y)); }
    void drag(CellPos from, CellPos to) {
        driver.drag(board.locationOfCell(from.x, from.y), board.locationOfCell(to.x, to.y), 0.5s);
    }
    void put(int x, int y, int number, bool asNote = false) {
        tap(x, y);
        board.inputGridWithNumber(number, asNote);
    }

    // Picks out the texts whose centre lies within half a cell of the cell's middle, so a large
    // glyph that reaches over a border still belongs to one cell. Numbers and notes are both
    // found.
    std::vector<Shown> drawnIn(int x, int y) const {
        const float reach = board.getBoardUtil().cellSize() / 2;
        const Rect cell(board.locationOfCell(x, y) - Point(reach, reach), Size(2 * reach, 2 * reach));
        std::vector<Shown> texts = driver.screen().texts;
        std::erase_if(texts, [&](const Shown& text) { return !cell.contains(text.frame.center()); });
        return texts;
    }
    std::string textIn(int x, int y) const {
        std::string all;
        for (const Shown& text : drawnIn(x, y))
            all += text.content;
        return all;
    }
    // The colour of the first text in the cell; at() throws if the cell is blank.
    Color inkIn(int x, int y) const { return drawnIn(x, y).at(0).color; }
    Color paperIn(int x, int y) {
        // 0.4 of a cell from the middle both ways is near a corner, away from the digit but still
        // inside the border at 0.5.
        const float beside = board.getBoardUtil().cellSize() * 0.4F;
        return driver.pixelAt(board.locationOfCell(x, y) + Point(beside, beside));
    }

    // The order matters: the host is built on the driver, and board refers into the host.
    Driver driver;
    BoardHost host{driver};
    BoardLayer& board = *host.board;
};

TEST_F(Board, ATapSelectsACellAndPointsOutItsAreaAndItsNumber) {
    // Draws what is outstanding, so that the need for drawing checked below comes from the tap.
    driver.render();
    tap(2, 3);
    EXPECT_TRUE(runtime().needsDrawing());
    EXPECT_EQ(paperIn(2, 3), ColorDef::getBoardCellCurSelectColor());
    // (8, 3) shares the row of the tapped cell and (0, 5) its box. (6, 2) shows the same number,
    // while (7, 2) has no link with it.
    EXPECT_EQ(paperIn(8, 3), ColorDef::getBoardCellSameBlockColor());
    EXPECT_EQ(paperIn(0, 5), ColorDef::getBoardCellSameBlockColor());
    EXPECT_EQ(paperIn(6, 2), ColorDef::getBoardCellSameNumColor());
    EXPECT_EQ(paperIn(7, 2), ColorDef::getBoardBackColor());
    // The boxes that show the selected number, in the order of its cells from the top: box 2 holds
    // (6, 2) and box 3 the tapped cell.
    EXPECT_THAT(host.boxes, ElementsAre(2, 3, 5, 4, 6, 8, 7));

    set(KSettingShowArea, 0);
    set(KSettingShowDuplicate, 0);
    board.updateAllBoard();
    EXPECT_EQ(paperIn(2, 3), ColorDef::getBoardCellCurSelectColor());
    EXPECT_EQ(paperIn(8, 3), ColorDef::getBoardBackColor());
    EXPECT_EQ(paperIn(6, 2), ColorDef::getBoardBackColor());
}

TEST_F(Board, TheSelectionFollowsADragAsFarAsTheEdge) {
    // Rows count downwards but screen y grows upwards, so the drag ends 300 units below the last
    // row and the selection stays in that row. The tap further down lands above the board and
    // changes nothing.
    driver.drag(board.locationOfCell(4, 4), board.locationOfCell(4, 8) - Point(0, 300), 0.5s);
    EXPECT_EQ(board.getCurrentSelectPoint(), (CellPos{4, 8}));
    driver.tap(board.locationOfCell(0, 0) + Point(0, 200));
    EXPECT_EQ(board.getCurrentSelectPoint(), (CellPos{4, 8}));
}

TEST_F(Board, EveryMoveShowsAndSoundsItsOutcome) {
    // A clue refuses the 5, and the grid refuses the 10; these make the two "invalid" sounds that
    // come first.
    put(0, 0, 5);
    put(1, 0, 10);
    put(1, 0, 5);
    EXPECT_EQ(textIn(0, 0) + textIn(1, 0), "15");
    EXPECT_TRUE(host.wasByPlayer);
    put(2, 0, 3, true);
    put(2, 0, 7, true);
    EXPECT_EQ(textIn(2, 0), "37");
    EXPECT_THAT(driver.takeSounds(), ElementsAre("invalid", "invalid", "input", "input", "input"));

    // The first call removes both notes in one step, and the second finds nothing to erase.
    board.eraseGrid();
    board.eraseGrid();
    EXPECT_EQ(textIn(2, 0), "");
    // Undoes four steps: the 5, two notes and the erase. The fifth call, which ends the loop,
    // fails and adds the last "invalid".
    while (board.undo()) {
    }
    EXPECT_THAT(driver.takeSounds(), ElementsAre("erase", "invalid", "btn", "btn", "btn", "btn", "invalid"));
    EXPECT_EQ(textIn(1, 0) + textIn(2, 0), "");
    // The last step undone was the first move, so the selection is back at its cell.
    EXPECT_EQ(paperIn(1, 0), ColorDef::getBoardCellCurSelectColor());
}

TEST_F(Board, AMistakeShowsOnlyByAClashACheckOrTheErrorLimit) {
    open(GridSizeType::Nine, [](int x, int y) { return x + y > 0; });
    const Color plain = ColorDef::getBoardNumLabelColorFill();
    const Color wrong = ColorDef::getBoardNumLabelColorWrong();
    // This 1 clashes with the clue at (0, 0). The one at (4, 4) is just as wrong but meets no
    // other 1, so it keeps the plain colour until a check.
    put(1, 0, 1);
    put(4, 4, 1);
    EXPECT_EQ(inkIn(0, 0), ColorDef::getBoardNumLabelColorOrg());
    EXPECT_EQ(inkIn(1, 0), wrong);
    EXPECT_EQ(inkIn(4, 4), plain);

    board.showCheckError();
    EXPECT_EQ(inkIn(4, 4), wrong);
    set(KSettingShowSameNum, 0);
    board.updateAllBoard();
    // Redrawing with the setting off removes the colour of the clash and also that of the check.
    EXPECT_EQ(inkIn(1, 0), plain);
    EXPECT_EQ(inkIn(4, 4), plain);

    // From here on a wrong number is coloured without a check.
    board.setIsErrorLimit(true);
    EXPECT_EQ(inkIn(4, 4), wrong);
    // Just the first of these moves is an error. The second takes the 9 away, the third is a note,
    // and 3 is the right answer.
    put(2, 0, 9);
    put(2, 0, 9);
    put(2, 0, 9, true);
    put(2, 0, 3);
    EXPECT_EQ(host.errors, 1);
}

TEST_F(Board, ACompletedRowBlinksAndComesToRest) {
    open(GridSizeType::Nine, [](int x, int y) { return x == 1 && y < 2; });
    // Fills the top row. Column 1 still has a gap at (1, 1), so (1, 8) must not blink while (8, 0)
    // does.
    put(1, 0, 2);
    driver.wait(0.7s);
    // The colour is caught in mid-change, hence the tolerance of 8.
    EXPECT_NEAR(paperIn(8, 0).r, ColorDef::getFillOkCellBlinkColor().r, 8);
    EXPECT_NE(paperIn(8, 0), ColorDef::getBoardCellSameBlockColor());
    EXPECT_EQ(paperIn(1, 8), ColorDef::getBoardCellSameBlockColor());
    // 1.5 seconds after the move the blink is over, and the cell shows the colour of the selected
    // row again.
    driver.wait(0.8s);
    EXPECT_EQ(paperIn(8, 0), ColorDef::getBoardCellSameBlockColor());
}

TEST_F(Board, AHintForAnotherCellLeavesTheSelectionWhereItWas) {
    // No cell is selected yet, so the plain hint has no target. The next hint names its cell and,
    // as nothing was selected, selects it too; later hints for other cells leave that choice
    // alone.
    EXPECT_FALSE(board.hintGrid());
    EXPECT_TRUE(board.hintGrid(4, 1));
    EXPECT_EQ(board.getCurrentSelectPoint(), (CellPos{4, 1}));
    EXPECT_TRUE(board.hintGrid(5, 1));
    EXPECT_FALSE(board.hintGrid(9, 1));
    EXPECT_EQ(board.getCurrentSelectPoint(), (CellPos{4, 1}));
    driver.wait(0.4s);
    EXPECT_EQ(textIn(4, 1) + textIn(5, 1), "89");
    // A hinted number is drawn in the colour of the clues.
    EXPECT_EQ(inkIn(5, 1), ColorDef::getBoardNumLabelColorOrg());
}

TEST_F(Board, ALockedNumberPaintsEachCellOnceUntilItIsUsedUp) {
    // A locked 5 in note mode.
    host.numberState = {5, true};
    drag({0, 0}, {3, 0});
    EXPECT_THAT(driver.takeSounds(), ElementsAre("invalid")) << "a drag from a clue paints nothing";
    drag({3, 1}, {0, 1});
    // A touch reports several moves within one cell. Painting the cell again would take the note
    // away, so a 5 in all four shows that each was painted once.
    EXPECT_EQ(textIn(0, 1) + textIn(1, 1) + textIn(2, 1) + textIn(3, 1), "5555");
    EXPECT_EQ(inkIn(0, 1), ColorDef::getBoardNumberLabelColorHighlightNote());

    host.numberState = {5, false};
    drag({1, 0}, {6, 0});
    // The drag crosses six cells but stops painting at the ninth 5 on the board. The number is
    // then unlocked through the host, and the rest of the drag moves the selection, which ends at
    // (6, 0).
    EXPECT_EQ(host.result.countOf(5), 9);
    EXPECT_FALSE(host.isNumberInputFirst());
    EXPECT_EQ(board.getCurrentSelectPoint(), (CellPos{6, 0}));

    set(KSettingHideUsedNumber, 0);
    host.numberState = {6, false};
    drag({3, 0}, {8, 0});
    // With the setting off a number stays locked past nine: 7 shown before the drag and 6 painted
    // by it.
    EXPECT_EQ(host.result.countOf(6), 13);
    // Every painted cell is a step of its own, so this empties (8, 0) and leaves the 6 at (7, 0).
    board.undo();
    EXPECT_EQ(paperIn(7, 0), ColorDef::getBoardCellSameNumColor());
    EXPECT_EQ(paperIn(8, 0), ColorDef::getBoardBackColor());
}

// As after the error-limit dialog: a touch begun as a selection paints nothing, even once a number is locked
// during it; the next touch that begins with the number locked paints again.
TEST_F(Board, AStoppedPaintingWaitsForATouchThatBeginsWithALockedNumber) {
    set(KSettingHideUsedNumber, 0);
    board.setTouchOnceDisable(true);
    Input& input = driver.input();
    input.touchBegan(1, board.locationOfCell(0, 1));
    driver.frame();
    // Locks the number while the finger is down. The touch began without one, so the moves that
    // follow still count as selecting.
    host.numberState = {5, false};
    for (const int x : {1, 2}) {
        input.touchMoved(1, board.locationOfCell(x, 1));
        driver.frame();
    }
    input.touchEnded(1, board.locationOfCell(2, 1));
    driver.frame();
    EXPECT_EQ(textIn(0, 1) + textIn(1, 1) + textIn(2, 1), "");

    drag({0, 1}, {2, 1});
    EXPECT_EQ(textIn(0, 1) + textIn(1, 1) + textIn(2, 1), "555");
}

TEST_F(Board, ASolvedBoardTakesNothingMore) {
    open(GridSizeType::Six, [](int x, int y) { return x == 1 && y == 0; });
    // Fills the single open cell and solves the game; from now on even a tap does not move the
    // selection.
    put(1, 0, 2);
    EXPECT_TRUE(host.result.solved);
    const std::vector<SdItem> solved = board.getBoard();

    put(4, 4, 3);
    board.eraseGrid();
    EXPECT_FALSE(board.undo());
    EXPECT_FALSE(board.hintGrid());
    EXPECT_EQ(board.getBoard(), solved);
    EXPECT_EQ(board.getCurrentSelectPoint(), (CellPos{1, 0}));
    // Four calls are refused after the solving move, but there are three "invalid" sounds, so at
    // least one refusal is silent.
    EXPECT_THAT(driver.takeSounds(), ElementsAre("input", "invalid", "invalid", "invalid"));
}

TEST_F(Board, AnUnsoundLoadLeavesTheGameAsItWas) {
    put(1, 0, 5);
    const std::vector<SdItem> before = board.getBoard();
    // Each damage is done to a fresh sample, so one fault at a time must be enough for a refusal.
    // Item 1 is the cell (1, 0). The faults are a missing cell, a column outside the grid, a
    // negative number, an answer and a note too large for nine, and an unknown cell type.
    const std::function<void(std::vector<SdItem>&)> damages[] = {
        [](auto& items) { items.pop_back(); },
        [](auto& items) { items[1].x = 9; },
        [](auto& items) { items[1].number = -1; },
        [](auto& items) { items[1].answer = 17; },
        [](auto& items) { items[1].numType = static_cast<CellNumType>(4); },
        [](auto& items) { items[1] = {1, 0, CellNumType::Notes, 2, 0, 0, {10}}; },
    };
    for (const auto& damage : damages) {
        std::vector<SdItem> items = sampleItems();
        damage(items);
        EXPECT_FALSE(board.updateWithSudoku(items, false, false));
    }
    EXPECT_EQ(board.getBoard(), before);
    // The undo steps survive the refused loads as well.
    EXPECT_TRUE(board.undo());
}

TEST_F(Board, ANewGameKeepsNothingOfTheLast) {
    board.updateWithSudoku(sampleItems(), false, true);
    // Leaves a hinted number, a selection, a note and undo steps behind for the next load to clear
    // away.
    board.hintGrid(4, 1);
    put(1, 0, 5, true);

    board.updateWithSudoku(sampleItems(GridSizeType::Nine, [](int x, int) { return x == 1; }), false, false);
    // The note before had set this to true, so loading reports a result of its own, marked as not
    // made by the player.
    EXPECT_FALSE(host.wasByPlayer);
    EXPECT_FALSE(board.undo());
    EXPECT_FALSE(board.getCurrentSelectPoint().isCell());
    EXPECT_EQ(textIn(1, 0), "");
    EXPECT_EQ(paperIn(1, 0), ColorDef::getBoardBackColor());
    // Both cells are clues now. Equal heights show that the label used for the hint has returned
    // to its normal size.
    EXPECT_EQ(drawnIn(4, 1).at(0).frame.height, drawnIn(8, 8).at(0).frame.height);

    host.layOut(GridSizeType::Sixteen);
    tap(15, 15);
    EXPECT_THAT(board.getBoard(), IsEmpty()) << "the 9x9 game has gone with its grid";
}

TEST_F(Board, TwoBoardsAtOnceShareNoCell) {
    BoardLayer& other = *host.page->addChild(BoardLayer::createBoard(&host));
    other.layoutBoardWith({310, 20}, {700, 700}, GridSizeType::Nine);
    ASSERT_TRUE(other.updateWithSudoku(sampleItems(), false, false));
    const auto otherText = [&](int x, int y) {
        std::string all;
        for (const Shown& text : driver.screen().texts) {
            // A cell is 700 / 9, about 78 units wide, so a radius of 30 stays inside it.
            if (distance(text.frame.center(), other.locationOfCell(x, y)) < 30)
                all += text.content;
        }
        return all;
    };

    put(1, 0, 5);
    board.hintGrid(4, 1);
    other.selectCell(1, 0);
    other.inputGridWithNumber(7, false);
    // Different numbers in the same cell of the two boards: a shared cell would show the later one
    // twice.
    EXPECT_EQ(textIn(1, 0) + otherText(1, 0), "57");
    EXPECT_EQ(otherText(4, 1), "");

    // Reloading the first board must leave the number and the undo step of the second in place.
    open(GridSizeType::Nine);
    EXPECT_EQ(otherText(1, 0), "7");
    EXPECT_TRUE(other.undo());
    EXPECT_EQ(other.getBoard(), sampleItems());
    EXPECT_FALSE(board.undo());
}

TEST_F(Board, APauseHidesEveryNumberAndNote) {
    open(GridSizeType::Sixteen);
    host.numberState.isNote = true;
    put(5, 1, 12, true);
    board.pauseBoard();
    EXPECT_THAT(driver.screen().texts, IsEmpty());
    board.resumeBoard();
    // From 10 on, numbers are shown as letters: 10 is A, 15 is F and 16 is G.
    EXPECT_EQ(textIn(15, 15), "F");
}

TEST_F(Board, TheLargeBoardZoomsAndTakesTapsWhereTheCellsAreDrawn) {
    open(GridSizeType::Sixteen);
    const auto cellStep = [this] { return distance(board.locationOfCell(4, 4), board.locationOfCell(5, 4)); };
    const float unzoomed = cellStep();
    const Point middle = board.worldFrame().center();
    driver.pinch(middle, 200, 600);
    // The fingers move apart to three times their distance, but the zoom ends at 1.9.
    EXPECT_NEAR(cellStep() / unzoomed, 1.9, 0.01);
    // A point beyond the board must still look like the corner of the page, although the zoomed
    // cells would reach it.
    EXPECT_EQ(driver.pixelAt(middle + Point(0, 760)), driver.pixelAt({5, 5}))
        << "nothing spills over the edge";

    // On the zoomed board a drag moves the view and selects nothing. This one goes right and down,
    // which brings the top left cells into sight for the tap.
    driver.drag(middle + Point(-600, 600), middle + Point(600, -600));
    EXPECT_FALSE(board.getCurrentSelectPoint().isCell());
    tap(2, 1);
    EXPECT_EQ(board.getCurrentSelectPoint(), (CellPos{2, 1}));

    // Far more turns than needed: the board returns to its first size and shrinks no further.
    driver.turnWheel(middle, -20);
    EXPECT_NEAR(cellStep(), unzoomed, 0.01);
    const Point pointer = board.locationOfCell(12, 3);
    driver.turnWheel(pointer, 3);
    EXPECT_GT(cellStep(), unzoomed);
    // Zooming with the wheel holds the cell under the pointer in place.
    EXPECT_LT(distance(board.locationOfCell(12, 3), pointer), 1);
}

TEST_F(Board, TheLargeBoardMagnifiesTheNotesOfAnOpenCellInNoteMode) {
    open(GridSizeType::Sixteen);
    // The cell is open, but without note mode a tap does not bring up the magnifier.
    tap(15, 0);
    EXPECT_FALSE(driver.showsPicture("note-back.png"));

    host.numberState = {16, true};
    tap(15, 0);
    EXPECT_TRUE(driver.showsPicture("note-back.png"));
    const Rect mark = driver.screen().findText("G").value().frame;
    // The mark is compared with the small note in the cell itself, so it must be the enlarged
    // copy.
    EXPECT_GT(mark.height, 1.5F * drawnIn(15, 0).at(0).frame.height);
    EXPECT_LT(distance(mark.center(), board.locationOfCell(15, 0)), 150);
    // The cell is in the last column, so the magnifier has to shift to stay within the board.
    EXPECT_LT(mark.right(), board.worldFrame().right());

    // Discards the sounds so far, leaving just the one for the tap on a clue, which also closes
    // the magnifier.
    driver.takeSounds();
    tap(8, 8);
    EXPECT_THAT(driver.takeSounds(), ElementsAre("invalid"));
    EXPECT_FALSE(driver.showsPicture("note-back.png"));
}

TEST_F(Board, ANewThemeKeepsEachColoursRole) {
    put(1, 0, 1);
    put(2, 0, 7, true);
    set(KSettingAppThemeKey, 2);
    // The expected colours are read after the change, so they are those of the new theme. A label
    // or cell that kept its old colour would differ.
    applyTheme(board);
    EXPECT_EQ(inkIn(0, 0), ColorDef::getBoardNumLabelColorOrg());
    EXPECT_EQ(inkIn(1, 0), ColorDef::getBoardNumLabelColorWrong());
    EXPECT_EQ(inkIn(2, 0), ColorDef::getBoardNumLabelColorNote());
    EXPECT_EQ(paperIn(2, 0), ColorDef::getBoardCellCurSelectColor());
    EXPECT_EQ(paperIn(8, 8), ColorDef::getBoardBackColor());
    // A point just inside the edge of the board, on its frame.
    EXPECT_EQ(driver.pixelAt(board.toWorld({700, 4})), ColorDef::getBoardFrameLineColor());
}

TEST(PreviewBoard, ShowsTheCluesOfANinePuzzleAndNothingElse) {
    Driver driver;
    auto* preview = driver.showBlankPage()->addChild(BoardLayerShow::create({100, 100}, {900, 900}));
    // Two strings of the wrong length, 162 and 36, and one of the right length without digits. A
    // refused puzzle must leave no number behind.
    for (const std::string& text : {std::string(162, '1'), std::string(36, '1'), std::string(81, 'x')})
        EXPECT_FALSE(preview->updateWithSudoku(text));
    EXPECT_THAT(driver.screen().texts, IsEmpty());

    std::string puzzle(81, '0');
    // Cell (2, 3) is character 2 + 3 * 9 = 29 of the string. The zeros are blanks, so one text is
    // shown.
    puzzle[2 + 3 * 9] = '7';
    EXPECT_TRUE(preview->updateWithSudoku(puzzle));
    const Point foot = preview->toWorld(preview->getDownCenterPosForCell(2, 3));
    ASSERT_EQ(driver.screen().texts.size(), 1U);
    // The foot is the middle of the cell's lower edge. A cell is about 900 / 9 = 100 units high,
    // which puts the digit's centre nearly half of that above it.
    EXPECT_LT(distance(driver.screen().findText("7")->frame.center(), foot + Point(0, 47)), 4);

    preview->setNote(0, 0, {5});
    const auto marks = driver.findAll<Label>();
    // Compares the text of each label with "5". The list holds pointers, hence the double access
    // below.
    const auto mark = std::ranges::find(marks, std::string("5"), &Label::text);
    ASSERT_NE(mark, marks.end());
    EXPECT_EQ((*mark)->fontSize(), 44) << "a note of a 9x9 board, at its own size on the smaller preview";
}

} // namespace
} // namespace sudoku
