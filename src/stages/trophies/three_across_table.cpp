/*
 * Fits things three to a row and scrolls to the focused one.
 */
#include "stages/trophies/three_across_table.h"

namespace sudoku {

void ThreeAcrossTable::show(int itemCount, int focus) {
    rowCount_ = (itemCount + slotsPerRow - 1) / slotsPerRow;
    // Table rows count from the bottom: 10 things make 4 rows, and focus 4, in row 1, has 2 below
    // it.
    const int rowsBelowFocus = rowCount_ - 1 - focus / slotsPerRow;
    reloadAt(height() / 2 - rowsBelowFocus * rows_.height);
}

} // namespace sudoku
