#pragma once

#include "puzzle_engine/sd_item.h"

namespace sudoku {

/// A place on a board: the column, and the row from the top. Negative for no cell.
struct CellPos {
    int x = -1;
    int y = -1;

    constexpr bool isCell() const { return x >= 0 && y >= 0; }
    bool operator==(const CellPos&) const = default;
};

/// A cell in play is the record it was loaded from, kept up to date. A note cell's number is always 0, and
/// no other kind has notes.
using CellItem = SdItem;

/// Clues and hinted numbers are final.
inline bool isEditable(const CellItem& cell) {
    return cell.numType == CellNumType::Player || cell.numType == CellNumType::Notes;
}

inline bool isCorrect(const CellItem& cell) {
    return cell.number == cell.answer;
}

inline bool isWrong(const CellItem& cell) {
    return cell.number != 0 && !isCorrect(cell);
}

} // namespace sudoku
