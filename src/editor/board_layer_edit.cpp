/*
 * Keeps a grid of digits and mirrors it in one label per cell, with a highlight placed over the
 * selected cell. Changes to the digits go through showNumbers, which redraws the labels, and
 * changes to the selection through selectCell, which moves the highlight.
 */
#include "editor/board_layer_edit.h"

#include "board/board_back_layer.h"
#include "board/board_style.h"
#include "engine/runtime.h"
#include "play/views/play_view.h"

namespace sudoku {
namespace {

constexpr GridSizeType grid = GridSizeType::Nine;
constexpr int side = gridSizeFromType(grid);
constexpr int cellCount = side * side;

Rect frameBelow(float top) {
    const Size size = calculateBoardWidth(grid, visibleSize().width);
    return {Point(std::floor((visibleSize().width - size.width) / 2), top - size.height), size};
}

} // namespace

// cellFrame(0) reads geometry_, so geometry_ has to stay declared before highlight_ in the class.
BoardLayerEdit::BoardLayerEdit(float top)
    : ThemedColorLayer(ColorDef::getBoardBackColor, frameBelow(top)),
      geometry_(size(), grid),
      numbers_(puzzle::GridShape::ofSide(side)),
      highlight_(add<ThemedColorLayer>(ColorDef::getBoardCellCurSelectColor, cellFrame(0))) {
    const float fontSize = numberFontSize(grid) * scaleForWidth(width());
    for (int cell = 0; cell < cellCount; ++cell) {
        // Labels are added in cell order, so a label's index is its cell's.
        labels_.push_back(add<ThemedLabel>("", fontSize, ColorDef::getBoardNumLabelColorOrg));
        labels_.back()->setPosition(cellFrame(cell).center());
    }
    add<BoardBackLayer>(geometry_);
    setTouchMode(TouchMode::Swallowing);
}

void BoardLayerEdit::inputNumberForCell(int number) {
    // Entering 5 on a cell that holds 5 stores 0, which erases it. The selection moves on after an
    // erasure too, and stops at cell 80.
    numbers_.set(selected_, number == numbers_[selected_] ? 0 : number);
    showNumbers();
    if (movesOn_ && selected_ + 1 < cellCount)
        selectCell(selected_ + 1);
}

void BoardLayerEdit::resetAllCell() {
    numbers_ = puzzle::Grid(numbers_.shape());
    showNumbers();
    selectCell(0);
}

bool BoardLayerEdit::updateWithSudoku(std::string_view puzzleText) {
    // Parsed into a separate grid, so that a refused text leaves the board as it was.
    const std::optional<puzzle::Grid> numbers = puzzle::Grid::fromText(puzzleText);
    if (!numbers || numbers->shape().side() != side)
        return false;
    numbers_ = *numbers;
    showNumbers();
    return true;
}

bool BoardLayerEdit::selectCellUnder(const Touch& touch) {
    // A finger that slides off the board leaves the last cell selected.
    if (!contains(touch.location))
        return false;
    const CellPos place = geometry_.cellAt(toLocal(touch.location));
    selectCell(geometry_.getCellArrayIndexFromPosIndex(place.x, place.y));
    return true;
}

void BoardLayerEdit::selectCell(int cell) {
    selected_ = cell;
    highlight_->setPosition(cellFrame(cell).origin());
}

void BoardLayerEdit::showNumbers() {
    // One digit can make or end a repeat in other cells, so all of them are recoloured; this also
    // overwrites colours set through setCellLabelColor.
    for (int cell = 0; cell < cellCount; ++cell) {
        labels_[cell]->setText(numToShowNum(numbers_[cell]));
        setCellLabelColor(cell, numbers_.isRepeated(cell) ? ColorDef::getBoardNumLabelColorWrong
                                                          : ColorDef::getBoardNumLabelColorOrg);
    }
}

} // namespace sudoku
