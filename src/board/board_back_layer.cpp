/*
 * Draws a grid's lines with two line nodes, one for the lines between cells and one for those
 * around boxes. The lines are laid once, in the constructor; a change of theme only recolours the
 * nodes, so another size or grid needs a new layer.
 */
#include "board/board_back_layer.h"

#include "services/theme/color_def.h"

namespace sudoku {

BoardBackLayer::BoardBackLayer(const BoardUtil& geometry)
    : Layer(geometry.boardSize()), cellLines_(add<LineNode>()), boxLines_(add<LineNode>()) {
    addLines(geometry);
    reloadTheme();
}

void BoardBackLayer::reloadTheme() {
    cellLines_->setColor(ColorDef::getBoardGridLineColor());
    boxLines_->setColor(ColorDef::getBoardFrameLineColor());
}

void BoardBackLayer::addLines(const BoardUtil& geometry) {
    const auto linesFor = [this](bool isBoxLine) { return isBoxLine ? boxLines_ : cellLines_; };
    const auto thicknessFor = [](bool isBoxLine) {
        return isBoxLine ? BoardUtil::boxLine : BoardUtil::cellLine;
    };
    // Each column has a line on its left and each row one below it; one more of each closes the frame.
    const int side = geometry.side();
    for (int index = 0; index <= side; ++index) {
        const bool startsBox = index % boxWidthOf(geometry.grid()) == 0;
        const float x = geometry.cellFrame(index, 0).left() - thicknessFor(startsBox) / 2;
        linesFor(startsBox)->addLine({x, 0}, {x, height()}, thicknessFor(startsBox));
    }
    for (int index = 0; index <= side; ++index) {
        const bool startsBox = index % boxHeightOf(geometry.grid()) == 0;
        // Rows are walked from the last to the first; at the end the row is -1, whose lower edge
        // closes the frame.
        const float y = geometry.cellFrame(0, side - 1 - index).bottom() - thicknessFor(startsBox) / 2;
        linesFor(startsBox)->addLine({0, y}, {width(), y}, thicknessFor(startsBox));
    }
}

} // namespace sudoku
