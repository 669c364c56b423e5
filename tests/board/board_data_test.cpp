/*
 * Tests the rules of a board without drawing it: numbers, notes, erasing, hints and undo, and the
 * sets of cells that get marked. The fixture starts from a fresh 9x9 sample game and its helpers
 * select a cell before acting, because the moves apply to the selected cell. Several tests swap in
 * a board with other cells open through open(), which also drops the selection and the undo steps.
 * Expected numbers follow the sample game's solution.
 */
#include "board/rules/board_marks.h"
#include "board/sample_games.h"

#include <gmock/gmock.h>

#include <random>

namespace sudoku {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoardRules : public testing::Test {
protected:
    // Returns whether the board took the move. Giving the number a cell already shows takes it
    // away again, so two equal calls cancel out.
    bool put(CellPos place, int number, PeerNotes peerNotes = PeerNotes::Remove) {
        board.selectCell(place);
        return board.inputGridWithNumber(number, false, peerNotes);
    }

    void note(CellPos place, std::initializer_list<int> notes) {
        board.selectCell(place);
        for (const int number : notes)
            board.inputGridWithNumber(number, true, PeerNotes::Remove);
    }

    bool hint(CellPos place) {
        board.selectCell(place);
        return board.hintGrid(PeerNotes::Remove);
    }

    // The new board replaces the old one entirely. value() throws if the sample is refused, so a
    // test cannot go on with the wrong game.
    void open(const CellTest& isOpen) {
        board = BoardData::load(GridSizeType::Nine, sampleItems(GridSizeType::Nine, isOpen)).value();
    }

    int numberAt(CellPos place) const { return board.cellAt(place).number; }
    const std::vector<int>& notesAt(CellPos place) const { return board.cellAt(place).notes; }

    // Numbers the cells row by row, so (3, 3) is 3 + 9 * 3 = 30. The factor fits the 9x9 grid
    // alone.
    static CellSet cells(std::initializer_list<CellPos> places) {
        CellSet set;
        for (const CellPos place : places)
            set.set(place.x + 9 * place.y);
        return set;
    }

    BoardData board = BoardData::load(GridSizeType::Nine, sampleItems()).value();
};

TEST_F(BoardRules, TheSameNumberOrNoteASecondTimeTakesItAway) {
    put({1, 0}, 5);
    put({1, 0}, 7);
    EXPECT_EQ(numberAt({1, 0}), 7);
    put({1, 0}, 7);
    EXPECT_EQ(numberAt({1, 0}), 0);

    put({1, 0}, 7);
    // The first note drives out the 7. The second 3 removes the first one, and the rest keep the
    // order of entry: 1, 5, 2.
    note({1, 0}, {1, 3, 5, 3, 2});
    EXPECT_EQ(numberAt({1, 0}), 0);
    EXPECT_THAT(notesAt({1, 0}), ElementsAre(1, 5, 2));

    put({1, 0}, 5);
    EXPECT_EQ(board.cellAt({1, 0}).numType, CellNumType::Player);
    EXPECT_THAT(notesAt({1, 0}), IsEmpty());
}

TEST_F(BoardRules, ARefusedMoveLeavesNoTrace) {
    EXPECT_FALSE(board.inputGridWithNumber(5, false, PeerNotes::Remove)) << "nothing is selected";
    EXPECT_FALSE(put({9, 0}, 5)) << "outside the grid";
    EXPECT_FALSE(put({0, 0}, 5)) << "a clue";
    // The clue is still the selected cell, so these two calls are refused on its account.
    EXPECT_FALSE(board.eraseSelectGrid());
    EXPECT_FALSE(board.hintGrid(PeerNotes::Remove));
    for (const int number : {-1, 0, 10}) {
        EXPECT_FALSE(put({1, 0}, number)) << number;
        EXPECT_FALSE(board.inputGridWithNumber(number, true, PeerNotes::Remove)) << "a note of " << number;
    }
    EXPECT_FALSE(board.eraseSelectGrid()) << "an empty cell";

    // With no step to undo, it is certain that none of the refused moves was recorded.
    EXPECT_FALSE(board.undoGame());
    EXPECT_EQ(board.cells(), sampleItems());
}

TEST_F(BoardRules, ANumberLeavesTheNotesOfItsRowColumnAndBoxInOneStep) {
    open([](int, int) { return true; });
    // One peer each by row, column and box of (1, 1); (5, 5) shares none of them and must keep its
    // note.
    const std::vector<CellPos> peers{{8, 1}, {1, 8}, {2, 2}};
    for (const CellPos place : peers)
        note(place, {4, 6});
    note({5, 5}, {4});

    note({1, 1}, {4});
    put({1, 1}, 4, PeerNotes::Keep);
    EXPECT_THAT(notesAt({2, 2}), ElementsAre(4, 6));
    board.undoGame();

    put({1, 1}, 4);
    for (const CellPos place : peers)
        EXPECT_THAT(notesAt(place), ElementsAre(6));
    EXPECT_THAT(notesAt({5, 5}), ElementsAre(4));

    // Selecting another cell first shows that undo moves the selection back to the cell of the
    // move. The one undo also returns the 4 to all three peers.
    board.selectCell({7, 7});
    board.undoGame();
    EXPECT_EQ(board.selection(), (CellPos{1, 1}));
    for (const CellPos place : peers)
        EXPECT_THAT(notesAt(place), ElementsAre(4, 6));
}

TEST(BoardUndo, RetracesAnyRunOfInputsAndErases) {
    for (const GridSizeType grid : allGrids) {
        const auto items = sampleItems(grid, [](int x, int y) { return (x + y) % 4 != 0; });
        BoardData board = BoardData::load(grid, items).value();
        // Seeded with the side of the board, so that a failing run can be repeated.
        std::mt19937 random(board.side());
        const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };

        std::vector<std::vector<CellItem>> past;
        for (int move = 0; move < 600; ++move) {
            // Taken before the move, but kept below only if the board accepts it, so that past has
            // one entry for each undo step.
            std::vector<CellItem> before = board.cells();
            // A corner of the board and few numbers, so that the moves get in each other's way.
            board.selectCell({below(5), below(5)});
            const auto peerNotes = below(4) == 0 ? PeerNotes::Keep : PeerNotes::Remove;
            // One move in six is an erase; of the others, two in three are notes. The numbers run
            // from 1 to 4.
            if (below(6) == 0 ? board.eraseSelectGrid()
                              : board.inputGridWithNumber(1 + below(4), below(3) != 0, peerNotes))
                past.push_back(std::move(before));
        }

        // Guards against a run in which most moves were refused and undo had little to do.
        ASSERT_GT(past.size(), 300U);
        for (; !past.empty(); past.pop_back()) {
            ASSERT_TRUE(board.undoGame());
            ASSERT_EQ(board.cells(), past.back());
        }
        EXPECT_FALSE(board.undoGame());
        EXPECT_EQ(board.cells(), items);
    }
}

TEST_F(BoardRules, UndoBringsBackWhatAHintRemovedButNeverTheHintedCell) {
    note({1, 0}, {7, 8});
    // Takes the 8 out of the notes of (1, 0), and the 9 put there later does the same to (2, 0).
    // The hint then fills in 2 and removes that note as well, leaving (2, 0) empty.
    put({3, 0}, 8);
    note({2, 0}, {2, 9});
    put({1, 0}, 9);
    ASSERT_TRUE(hint({1, 0}));
    EXPECT_THAT(notesAt({2, 0}), IsEmpty());
    EXPECT_FALSE(put({1, 0}, 3));

    // Undoes the hint's effect on the notes of (2, 0), though the hinted number itself stays. The
    // next undo is that of the 9 and restores the second note.
    board.undoGame();
    EXPECT_THAT(notesAt({2, 0}), ElementsAre(2));
    board.undoGame();
    EXPECT_THAT(notesAt({2, 0}), ElementsAre(2, 9));

    int steps = 0;
    while (board.undoGame())
        ++steps;
    // Two notes in (2, 0) and the 8 in (3, 0) remain. The two notes once made in (1, 0) are passed
    // over, as they concern nothing but the hinted cell.
    EXPECT_EQ(steps, 3);
    std::vector<SdItem> expected = sampleItems();
    expected[1].number = 2;
    expected[1].numType = CellNumType::Hinted;
    EXPECT_EQ(board.cells(), expected);
}

TEST_F(BoardRules, AutomaticNotesFollowTheNumbersShownRightOrWrong) {
    open([](int, int) { return true; });
    put({7, 0}, 1);
    put({8, 0}, 2);
    put({0, 8}, 3);
    put({1, 1}, 9);
    note({0, 0}, {9});
    note({1, 0}, {5});

    board.computeAutoNotes();
    // The row rules out 1 and 2, the column 3 and the box 9, although that 9 is a wrong number.
    // The 9 noted by hand goes too.
    EXPECT_THAT(notesAt({0, 0}), ElementsAre(4, 5, 6, 7, 8));
    EXPECT_EQ(numberAt({1, 1}), 9);
    EXPECT_THAT(notesAt({1, 1}), IsEmpty());

    board.clearAllNotes();
    EXPECT_THAT(notesAt({0, 0}), IsEmpty());
    EXPECT_EQ(numberAt({1, 1}), 9);
}

TEST_F(BoardRules, IsSolvedOnlyWhenEveryCellHoldsItsAnswer) {
    open([](int x, int y) { return x == 4 && y == 0; });
    note({4, 0}, {5});
    EXPECT_FALSE(board.result().solved);
    // The note of 5 does not count as a 5 on the board, so eight are shown until the number is
    // entered.
    EXPECT_EQ(board.result().countOf(5), 8);

    put({4, 0}, 6);
    EXPECT_FALSE(board.result().solved);
    // The nine right ones and the mistaken one: counts go by what is shown and may pass the side
    // of the grid.
    EXPECT_EQ(board.result().countOf(6), 10);
    EXPECT_EQ(board.checkError(), 1);

    put({4, 0}, 5);
    EXPECT_TRUE(board.result().solved);
    EXPECT_EQ(board.checkError(), 0);
}

TEST_F(BoardRules, ASmartHintTakesAWrongNumberForAnEmptyCell) {
    open([](int x, int y) { return x == 4 && y == 1; });
    put({4, 1}, 3);
    const SmhHintResult hint = board.hintGridSmart().value();
    // The 3 in the cell is ignored and the answer, 8, is given in its place.
    EXPECT_EQ(std::tuple(hint.hintX, hint.hintY, hint.number), std::tuple(4, 1, 8));

    for (const GridSizeType grid : {GridSizeType::Six, GridSizeType::Sixteen})
        EXPECT_FALSE(BoardData::load(grid, sampleItems(grid))->hintGridSmart());
}

TEST_F(BoardRules, ClashesMarkThePlayersNumbersOnly) {
    open([](int x, int y) { return x + y > 0; });
    put({5, 0}, 1);
    put({3, 3}, 7);
    put({4, 4}, 7);
    put({8, 8}, 7);
    // The 1 clashes with the clue at (0, 0), but the clue is left out of the set. The 7s at (3, 3)
    // and (4, 4) share a box. The one at (8, 8) meets no other 7, and so is wrong without
    // clashing.
    EXPECT_EQ(clashingCells(board), cells({{5, 0}, {3, 3}, {4, 4}}));

    put({4, 4}, 9);
    EXPECT_EQ(clashingCells(board), cells({{5, 0}}));
    EXPECT_EQ(wrongCells(board), cells({{5, 0}, {3, 3}, {8, 8}}));
}

TEST_F(BoardRules, OnlyUnitsThatAreFullAndRightCountAsCompleted) {
    open([](int x, int y) { return x == 1 && y < 2; });
    put({1, 1}, 6);
    put({1, 0}, 2);
    // The wrong 6 at (1, 1) spoils the column and box that it shares with (1, 0), but not the top
    // row. The nine low bits are cells 0 to 8.
    EXPECT_EQ(completedAround(board, {1, 0}), CellSet(0b111111111)) << "the top row alone";
    EXPECT_TRUE(completedAround(board, {1, 1}).none());

    put({1, 1}, 5);
    EXPECT_EQ(completedAround(board, {1, 1}), areaAround(board, {1, 1}));
    // 9 cells of the row, 8 more of the column and 4 more of the box.
    EXPECT_EQ(areaAround(board, {1, 1}).count(), 21U);
}

TEST(BoardMarks, CountsTheBoxesOfASmallGridTwoToARow) {
    const auto items = sampleItems(GridSizeType::Six);
    const BoardData board = BoardData::load(GridSizeType::Six, items).value();
    // Boxes 2 and 3 lie side by side in the second band. The list is not sorted by box number, and
    // box 1 is absent because it shows no 1.
    EXPECT_THAT(boxesOf(board, cellsShowing(board, 1)), ElementsAre(0, 3, 2, 5, 4));
    // Zero stands for an empty cell and counts as no number.
    EXPECT_TRUE(cellsShowing(board, 0).none());
}

} // namespace
} // namespace sudoku
