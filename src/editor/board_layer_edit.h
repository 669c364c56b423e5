#pragma once

#include "board/board_util.h"
#include "puzzle_engine/core/grid.h"
#include "ui/themed.h"

namespace sudoku {

/// The 9x9 board of the editor and of the solution page: one digit to a cell, a selection that follows the
/// finger, and repeated digits in the warning colour. It refuses no digit and knows nothing of solutions.
class BoardLayerEdit : public ThemedColorLayer {
public:
    /// In the middle of the screen, as large as the play page's board, with its upper edge at `top`.
    explicit BoardLayerEdit(float top);

    /// Whether the selection moves on after each input. On at first.
    void setInputMode(bool movesOn) { movesOn_ = movesOn; }
    bool inputMode() const { return movesOn_; }
    void setReadOnly() { setTouchMode(TouchMode::None); }

    /// 0 erases, and so does the digit that the selected cell already holds.
    void inputNumberForCell(int number);
    /// Also selects the first cell.
    void resetAllCell();
    /// False, with nothing changed, unless the text is 81 digits. The selection stays.
    bool updateWithSudoku(std::string_view puzzleText);
    /// Lasts until the board next changes.
    void setCellLabelColor(int cell, ColorGetter color) { labels_[cell]->setColorRole(color); }

    std::string getBoardSdString() const { return numbers_.text(); }
    int curSudokuNumbers() const { return numbers_.clueCount(); }
    bool isBoardValid() const { return numbers_.isValid(); }
    CellPos selectedCell() const { return geometry_.getPosFromArrayIndex(selected_); }
    /// The middle of a cell, in the visible area's units.
    Point locationOfCell(int x, int y) const { return toWorld(geometry_.cellFrame(x, y).center()); }

    bool onTouchBegan(const Touch& touch) override { return selectCellUnder(touch); }
    void onTouchMoved(const Touch& touch) override { selectCellUnder(touch); }

private:
    Rect cellFrame(int cell) const { return geometry_.cellFrame(geometry_.getPosFromArrayIndex(cell)); }
    bool selectCellUnder(const Touch& touch);
    void selectCell(int cell);
    void showNumbers();

    BoardUtil geometry_;
    puzzle::Grid numbers_;
    Node* highlight_;
    std::vector<ThemedLabel*> labels_;
    int selected_ = 0;
    bool movesOn_ = true;
};

} // namespace sudoku
