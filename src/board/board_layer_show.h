#pragma once

#include "board/board_util.h"
#include "ui/themed.h"

#include <string_view>

namespace sudoku {

class CellBackgrounds;

/// A 9x9 board that is only looked at: a puzzle's clues, and whatever marks its page adds to explain them.
/// Placed by its bottom-left corner.
class BoardLayerShow : public ThemedColorLayer {
public:
    BoardLayerShow(Point position, Size size);

    static Ref<BoardLayerShow> create(Point position, Size size) {
        return make<BoardLayerShow>(position, size);
    }

    /// Shows these clues in place of any earlier ones; false unless the text is 81 digits.
    bool updateWithSudoku(std::string_view puzzleText);

    void highlightRow(int row);
    void highlightColumn(int column);
    void highlightBlock(int boxColumn, int boxRow);
    void selectCell(int x, int y);
    /// As the player would have entered it.
    void setCellNumber(int x, int y, int number);
    void setNote(int x, int y, const std::vector<int>& notes);

    /// The middle of the cell's lower edge, in the board's own units.
    Point getDownCenterPosForCell(int x, int y) const;

private:
    void highlight(CellPos first, int columns, int rows);
    Ref<Label> createNumber(CellPos place, int number, ColorGetter color) const;

    BoardUtil geometry_;
    CellBackgrounds* backgrounds_;
    Node* clues_;
};

} // namespace sudoku
