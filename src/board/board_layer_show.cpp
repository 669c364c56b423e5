/*
 * Draws a 9x9 preview from highlights, clue labels and a layer of lines, all placed through one
 * geometry fixed at construction. Loading a puzzle replaces the clues alone. Highlights, entered
 * numbers and notes pile up instead, as each call adds to what is already shown.
 */
#include "board/board_layer_show.h"

#include "board/board_back_layer.h"
#include "board/board_style.h"
#include "board/views/cell_backgrounds.h"
#include "board/views/note_cell.h"
#include "engine/runtime.h"
#include "services/theme/color_def.h"

namespace sudoku {
namespace {

constexpr GridSizeType grid = GridSizeType::Nine;
constexpr int side = gridSizeFromType(grid);
constexpr int boxSide = boxWidthOf(grid);
constexpr int linesOrder = 1;

} // namespace

BoardLayerShow::BoardLayerShow(Point position, Size size)
    : ThemedColorLayer(ColorDef::getBoardBackColor, Rect(position, size)),
      geometry_(size, grid),
      backgrounds_(add<CellBackgrounds>(geometry_)),
      clues_(add<Node>()) {
    addChild(make<BoardBackLayer>(geometry_), linesOrder);
}

bool BoardLayerShow::updateWithSudoku(std::string_view puzzleText) {
    // Parsed and checked before anything is removed, so a rejected text leaves the earlier clues
    // standing.
    const auto clues = puzzle::Grid::fromText(puzzleText);
    if (!clues || clues->shape().side() != side)
        return false;
    // The clues have a node of their own, so emptying it spares the numbers and notes, which hang
    // on the board itself.
    clues_->removeAllChildren();
    for (int index = 0; index < side * side; ++index) {
        if (const int clue = (*clues)[index]; clue != 0)
            clues_->addChild(createNumber(geometry_.getPosFromArrayIndex(index), clue,
                                          ColorDef::getBoardNumLabelColorOrg));
    }
    return true;
}

void BoardLayerShow::highlightRow(int row) {
    highlight({0, row}, side, 1);
}

void BoardLayerShow::highlightColumn(int column) {
    highlight({column, 0}, 1, side);
}

void BoardLayerShow::highlightBlock(int boxColumn, int boxRow) {
    // Box indices become cell indices: box column 2, box row 1 starts at cell (6, 3) and covers
    // columns 6 to 8 of rows 3 to 5.
    highlight({boxColumn * boxSide, boxRow * boxSide}, boxSide, boxSide);
}

void BoardLayerShow::selectCell(int x, int y) {
    // Starts from what is shown, so the area stays, and so do cells selected by earlier calls.
    Highlights highlights = backgrounds_->highlights();
    highlights.selected.set(geometry_.getCellArrayIndexFromPosIndex(x, y));
    backgrounds_->show(highlights);
}

void BoardLayerShow::setCellNumber(int x, int y, int number) {
    // Numbers below 1 add no label, and leave one added earlier for this cell in place.
    if (number >= 1)
        addChild(createNumber({x, y}, number, ColorDef::getBoardNumLabelColorFill));
}

void BoardLayerShow::setNote(int x, int y, const std::vector<int>& notes) {
    const Rect cell = geometry_.cellFrame(x, y);
    // Unlike the clues, the notes keep their base size at any width of the preview.
    auto* view = add<NoteCell>(grid, cell.size(), NoteCell::Variant::Plain);
    view->setPosition(cell.origin());
    view->updateCellWith(notes);
}

Point BoardLayerShow::getDownCenterPosForCell(int x, int y) const {
    const Rect cell = geometry_.cellFrame(x, y);
    return {cell.center().x, cell.bottom()};
}

// The range must lie on the board, as the index is simply x + y * 9: column 9 of row 0 would give
// 9, the first cell of row 1.
void BoardLayerShow::highlight(CellPos first, int columns, int rows) {
    Highlights highlights = backgrounds_->highlights();
    for (int y = first.y; y < first.y + rows; ++y) {
        for (int x = first.x; x < first.x + columns; ++x)
            highlights.area.set(geometry_.getCellArrayIndexFromPosIndex(x, y));
    }
    backgrounds_->show(highlights);
}

Ref<Label> BoardLayerShow::createNumber(CellPos place, int number, ColorGetter color) const {
    Ref<Label> label =
        make<ThemedLabel>(numToShowNum(number), numberFontSize(grid) * scaleForWidth(width()), color);
    label->setPosition(geometry_.cellFrame(place).center());
    return label;
}

} // namespace sudoku
