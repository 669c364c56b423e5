/*
 * Works out which cells of a board to point out, as sets of cell indices. Two helpers do the
 * walking: one tests each cell by itself, the other tests whole units around a place and joins
 * those that pass. The public functions supply the tests, and none of them changes the board.
 */
#include "board/rules/board_marks.h"

#include <algorithm>

namespace sudoku {
namespace {

template <class Test>
CellSet cellsWhere(const BoardData& board, Test test) {
    CellSet found;
    for (const CellItem& cell : board.cells())
        found[board.indexOf({cell.x, cell.y})] = test(cell);
    return found;
}

/// The cells of those units around the place that pass the test.
template <class Test>
CellSet unitsWhere(const BoardData& board, CellPos place, Test test) {
    CellSet found;
    for (const int unit : board.shape().unitsOf(board.indexOf(place))) {
        const puzzle::Cells cells = board.shape().cellsOf(unit);
        if (!test(cells))
            continue;
        // Units overlap, and a cell in two of them is simply set twice.
        for (const int cell : cells)
            found.set(cell);
    }
    return found;
}

} // namespace

CellSet areaAround(const BoardData& board, CellPos place) {
    return unitsWhere(board, place, [](puzzle::Cells) { return true; });
}

CellSet cellsShowing(const BoardData& board, int number) {
    // Empty cells hold 0, so without the first test a 0 would match all of them.
    return cellsWhere(board, [number](const CellItem& cell) { return number != 0 && cell.number == number; });
}

std::vector<int> boxesOf(const BoardData& board, const CellSet& cells) {
    const puzzle::GridShape& shape = board.shape();
    std::vector<int> boxes;
    for (int cell = 0; cell < shape.cellCount(); ++cell) {
        // Boxes are numbered on from the first one's unit.
        if (cells[cell])
            boxes.push_back(shape.boxOf(cell) - shape.boxOf(0));
    }
    return boxes;
}

CellSet clashingCells(const BoardData& board) {
    return cellsWhere(board, [&board](const CellItem& cell) {
        const auto showsTheSame = [&](int peer) { return board.cells()[peer].number == cell.number; };
        // Empty peers would otherwise clash with each other. Clues and hinted numbers are not
        // marked themselves, but a player's number still clashes with them.
        return isEditable(cell) && cell.number != 0 &&
               std::ranges::any_of(board.shape().peersOf(board.indexOf({cell.x, cell.y})), showsTheSame);
    });
}

CellSet wrongCells(const BoardData& board) {
    return cellsWhere(board, isWrong);
}

CellSet completedAround(const BoardData& board, CellPos place) {
    return unitsWhere(board, place, [&board](puzzle::Cells cells) {
        // A unit counts as a whole: eight correct cells out of nine add nothing, though a cell may
        // still come in through another unit that is complete.
        return std::ranges::all_of(cells, [&board](int cell) { return isCorrect(board.cells()[cell]); });
    });
}

} // namespace sudoku
