/*
 * Plays a few moves on sample boards of all three sizes and checks that their cells survive being
 * written as text records and read back, then spoils a sound 9x9 set in one place at a time. A
 * record holds x, y, number and kind, and for kind 3 the notes after them. The reader also takes
 * the game text, against which it checks clues and hints.
 */
#include "board/rules/board_data.h"
#include "board/rules/cell_records.h"
#include "board/sample_games.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

TEST(CellRecords, BringBackEveryKindOfCell) {
    for (const GridSizeType grid : allGrids) {
        BoardData board = BoardData::load(grid, sampleItems(grid)).value();
        board.selectCell({1, 0});
        board.hintGrid(PeerNotes::Keep);
        board.selectCell({2, 0});
        board.inputGridWithNumber(5, false, PeerNotes::Keep);
        board.selectCell({3, 0});
        for (const int note : {4, board.side(), 1})
            board.inputGridWithNumber(note, true, PeerNotes::Keep);

        const std::vector<std::string> records = writeCellRecords(board.cells());
        // Notes keep the order in which they were entered: on 9x9 the record ends in 4,9,1, not
        // 1,4,9.
        const std::string notes = "3,0,0,3,4," + std::to_string(board.side()) + ",1";
        EXPECT_EQ(std::vector(records.begin(), records.begin() + 5),
                  (std::vector<std::string>{"0,0,1,0", "1,0,2,1", "2,0,5,2", notes, "4,0,0,2"}));
        EXPECT_EQ(readCellRecords(records, sampleGameText(grid, isInTopRows)), board.cells());
    }
}

TEST(CellRecords, OneDamagedRecordRefusesTheGame) {
    const std::string game = sampleGameText(GridSizeType::Nine, isInTopRows);
    const std::vector<std::string> sound = writeCellRecords(sampleItems());
    // Record 1 is "1,0,0,2" when sound, an open cell whose answer is 2. So "1,0,3,1" is a hint
    // with a wrong number, and 4294967298, which is 2^32 + 2, would pass as 2 if it wrapped round.
    const std::pair<int, const char*> damages[] = {
        {1, ""},           {1, "1,0,0"},       {1, "9,0,0,2"},
        {1, "1,-1,0,2"},   {1, "2,0,0,2"},     {1, "1,0,10,2"},
        {1, "1,0,x,2"},    {1, "1,0,0,4"},     {1, "1,0,0,3,0"},
        {1, "1,0,0,3,10"}, {1, "1,0,0,3,2,2"}, {1, "1,0,5,3,2"},
        {1, "1,0,0,2,5"},  {1, "1,0,3,1"},     {1, "1,0,2,0"},
        {0, "0,0,2,0"},    {0, "0,0,1,2"},     {1, "1,0,4294967298,2"},
    };
    for (const auto& [index, record] : damages) {
        std::vector<std::string> records = sound;
        records[index] = record;
        EXPECT_FALSE(readCellRecords(records, game)) << record;
    }
    // One record short of the 81.
    EXPECT_FALSE(readCellRecords(std::span(sound).first(80), game));
    EXPECT_FALSE(readCellRecords(sound, game.substr(1)));
    EXPECT_FALSE(readCellRecords({}, ""));
}

} // namespace
} // namespace sudoku
