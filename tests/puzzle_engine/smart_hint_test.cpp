/*
 * Builds boards from rows of text and checks which cell, number and technique findHint picks, and
 * which cells it offers as proof. The first tests fix the order of the search, from the selected
 * cell outwards or from a locked number. The later ones fix the lists of cells and the frame.
 * Points are column then row from 0, while the lists hold indices from 0 to 80 in reading order.
 */
#include "puzzle_engine/hints/smh_puzzle.h"

#include <gmock/gmock.h>

namespace sudoku {
namespace {

using testing::ElementsAre;

/// Rows from the top, "." for an empty cell; what is left out is empty.
SmhPuzzle board(std::initializer_list<std::string_view> rows) {
    // All cells start empty, so short or missing rows need no filling. No more than nine rows of
    // nine characters fit.
    SmhPuzzle::Values values{};
    auto target = values.begin();
    for (const std::string_view row : rows)
        std::ranges::transform(row, (target++)->begin(),
                               [](char cell) { return cell == '.' ? 0 : cell - '0'; });
    return SmhPuzzle(values);
}

/// A solved board but for the cells (1, 0), (4, 1), (5, 3), (3, 4) and (7, 5).
SmhPuzzle nearlySolved() {
    return board({"1.3456789", "4567.9123", "789123456", "23156.897", "564.97231", "8972315.4", "312645978",
                  "645978312", "978312645"});
}

// value throws when there is no hint, which fails the test instead of comparing a made-up cell.
SPoint cellOf(const std::optional<SmhHintResult>& hint) {
    return {hint.value().hintX, hint.value().hintY};
}

TEST(SmartHint, LooksAtTheSelectedCellThenItsBlockRowAndColumnThenEverywhere) {
    // Where several cells would do, the first in reading order wins: the block of (4, 5) has holes
    // at (5, 3) and (3, 4), and the answer is (5, 3). A selection off the board, such as column 9,
    // counts as none.
    const std::pair<SPoint, SPoint> hintBySelection[] = {
        {{3, 4}, {3, 4}},   // itself
        {{4, 5}, {5, 3}},   // its block, before its row and column
        {{1, 5}, {7, 5}},   // its row, before its column
        {{4, 8}, {4, 1}},   // its column
        {{8, 8}, {1, 0}},   // nothing near
        {{-1, -1}, {1, 0}}, // no selection
        {{9, 4}, {1, 0}},
    };
    for (const auto& [selected, expected] : hintBySelection)
        EXPECT_EQ(cellOf(nearlySolved().findHint(selected.x, selected.y)), expected)
            << selected.x << ", " << selected.y;
}

TEST(SmartHint, ALockedNumberComesFirstThenTheNumbersAfterIt) {
    const SmhPuzzle puzzle = board({"1.3456789", "4567.9123", "789123456"});
    // The selected cell could take its 2, yet the locked 8 goes first, in another cell.
    EXPECT_EQ(puzzle.findHint(1, 0, 8)->number, 8);
    // No 3 can be placed, so the search moves up and meets the 8 before it would come round to the
    // 2.
    EXPECT_EQ(puzzle.findHint(1, 0, 3)->number, 8);
    // Only the 2 can be placed here, so a search that starts at 5 must not end at 9.
    EXPECT_EQ(board({"1.3456789"}).findHint(-1, -1, 5)->number, 2);

    const SmhPuzzle twoFives = board({"1234.6789", "4.6789123"});
    EXPECT_EQ(cellOf(twoFives.findHint(1, 1, 5)), (SPoint{1, 1}));
    // The cell (1, 1) is in the same row and block as the selection, but for a locked number only
    // the selected cell itself has priority; otherwise reading order decides.
    EXPECT_EQ(cellOf(twoFives.findHint(0, 1, 5)), (SPoint{4, 0}));
}

TEST(SmartHint, ASingleCandidateIsProvedByTheCellsItSees) {
    const SmhHintResult hint = board({"1.3456789"}).findHint(4, 7).value();
    // The selection comes back first, then the hinted cell and its number. The list has 21 cells:
    // the hinted cell, index 1, and its 20 peers.
    EXPECT_EQ(hint,
              (SmhHintResult{4, 7, 1, 0, 2, HintTechnique::SingleCandidate, {0,  1,  2,  3,  4,  5,  6,
                                                                             7,  8,  9,  10, 11, 18, 19,
                                                                             20, 28, 37, 46, 55, 64, 73}}));
    EXPECT_TRUE(hint.getAreaRect().empty());
}

TEST(SmartHint, PrefersTheBlockAndTakesTheLaterOfEqualCovers) {
    // The 1 has one place in the first row too.
    const SmhHintResult hint = board({".23", "...1", "......1"}).findHint(0, 0).value();
    EXPECT_EQ(hint.technique, HintTechnique::OnlyInBlock);
    EXPECT_EQ(hint.number, 1);
    EXPECT_THAT(hint.otherEmptyCells, ElementsAre(9, 10, 11, 18, 19, 20));
    EXPECT_THAT(hint.sourceCells, ElementsAre(12, 24));
    // Each source rules out three cells of the block through its row. The lower row, from the 1 at
    // index 24, is listed first.
    EXPECT_THAT(hint.coverCells,
                ElementsAre(18, 19, 20, 21, 22, 23, 24, 25, 26, 9, 10, 11, 12, 13, 14, 15, 16, 17));
    EXPECT_TRUE(hint.peerCells.empty());
}

TEST(SmartHint, TakesTheWidestCoverFirstAndAColumnBeforeItsBlock) {
    const SmhHintResult inRow = board({".23..456.", "...1", "", "", "........1"}).findHint(0, 0).value();
    EXPECT_EQ(inRow.technique, HintTechnique::OnlyInRow);
    // The block of the 1 at index 12 covers cells 3 and 4 at once, so it comes before the last
    // column, which covers only cell 8.
    EXPECT_THAT(inRow.otherEmptyCells, ElementsAre(3, 4, 8));
    EXPECT_THAT(inRow.coverCells,
                ElementsAre(3, 4, 5, 12, 13, 14, 21, 22, 23, 8, 17, 26, 35, 44, 53, 62, 71, 80));

    // Cell 3 is covered equally well by its column and its block, and the column is taken.
    const SmhHintResult tie = board({".23.74568", "...1"}).findHint(0, 0, 1).value();
    EXPECT_THAT(tie.coverCells, ElementsAre(3, 12, 21, 30, 39, 48, 57, 66, 75));
}

TEST(SmartHint, FindsTheOnlyPlaceInAColumn) {
    // The 1 at index 28 rules out rows 3 to 5 of the first column, which leaves only the top cell.
    const SmhHintResult hint = board({"", "2", "3", ".1", "", "", "4", "5", "6"}).findHint(-1, -1).value();
    EXPECT_EQ(hint.technique, HintTechnique::OnlyInColumn);
    EXPECT_EQ(cellOf(hint), (SPoint{0, 0}));
    EXPECT_THAT(hint.sourceCells, ElementsAre(28));
}

TEST(SmartHint, GivesNoneWhereNothingFollows) {
    EXPECT_FALSE(board({"123"}).findHint(4, 0));
    EXPECT_FALSE(board({"123"}).findHint(4, 0, 4));
}

TEST(SmartHint, FramesItsRegionFromBottomLeftToTopRight) {
    const auto frame = [](HintTechnique technique) {
        // The selection is left out, so the frame has to follow from the hinted cell and the
        // technique alone.
        return SmhHintResult{.hintX = 4, .hintY = 7, .technique = technique}.getAreaRect();
    };
    EXPECT_THAT(frame(HintTechnique::OnlyInBlock), ElementsAre(SPoint{3, 8}, SPoint{5, 6}));
    EXPECT_THAT(frame(HintTechnique::OnlyInRow), ElementsAre(SPoint{0, 7}, SPoint{8, 7}));
    EXPECT_THAT(frame(HintTechnique::OnlyInColumn), ElementsAre(SPoint{4, 8}, SPoint{4, 0}));
}

} // namespace
} // namespace sudoku
