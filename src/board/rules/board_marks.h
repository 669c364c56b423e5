#pragma once

#include "board/rules/board_data.h"

#include <bitset>

// What a board points out to the player, as plain values.
namespace sudoku {

/// Cells by their index.
using CellSet = std::bitset<puzzle::largestCellCount>;

/// The row, column and box of a cell.
CellSet areaAround(const BoardData& board, CellPos place);
/// Empty for 0.
CellSet cellsShowing(const BoardData& board, int number);
/// The box of each of the cells, in the cells' order.
std::vector<int> boxesOf(const BoardData& board, const CellSet& cells);

/// The player's numbers that stand twice in a row, column or box.
CellSet clashingCells(const BoardData& board);
CellSet wrongCells(const BoardData& board);
/// Those of the cell's row, column and box that are complete and correct.
CellSet completedAround(const BoardData& board, CellPos place);

/// The cells that have a background; where they overlap, the first one listed here shows.
struct Highlights {
    CellSet selected;
    CellSet sameNumber;
    CellSet area;
};

} // namespace sudoku
