/*
 * Converts between cell indices and points on the board. Rows count down from the top while the
 * board's own units run upwards, so y is flipped on the way. Frames are exact; hit testing works
 * in whole units.
 */
#include "board/board_util.h"

namespace sudoku {

BoardUtil::BoardUtil(Size boardSize, GridSizeType grid)
    : boardSize_(boardSize), grid_(grid), cellSize_((boardSize.width - roomForLines(grid).width) / side()) {}

Size BoardUtil::roomForLines(GridSizeType grid) {
    const auto along = [side = gridSizeFromType(grid)](int cellsInBox) {
        const int boxes = side / cellsInBox;
        // Nine cells in boxes of 3 have 4 box lines and 6 cell lines: 4 * 8 + 6 * 4 = 56.
        return (boxes + 1) * boxLine + (side - boxes) * cellLine;
    };
    return {along(boxWidthOf(grid)), along(boxHeightOf(grid))};
}

Rect BoardUtil::cellFrame(int x, int y) const {
    return {edgeOfCell(x, boxWidthOf(grid_)), edgeOfCell(side() - 1 - y, boxHeightOf(grid_)), cellSize_,
            cellSize_};
}

CellPos BoardUtil::getPosIndexFromPosition(Point fromTopLeft) const {
    return {cellAlong(fromTopLeft.x, boardSize_.width, boxWidthOf(grid_)),
            cellAlong(fromTopLeft.y, boardSize_.height, boxHeightOf(grid_))};
}

float BoardUtil::edgeOfCell(int index, int cellsInBox) const {
    const int boxesBefore = index / cellsInBox;
    // Every line counts as a cell line first, then each box passed adds the difference. Cell 4 in
    // boxes of 3 starts after 4 cells and 8 + 4 * 4 + 4 = 28 units of lines.
    return boxLine + index * (cellSize_ + cellLine) + boxesBefore * (boxLine - cellLine);
}

// The lines are shared out among the cells, so that a touch on a line still hits one.
int BoardUtil::cellAlong(float distance, float boardLength, int cellsInBox) const {
    const int boxes = side() / cellsInBox;
    // At least 1, so that a tiny board cannot cause a division by zero below.
    const int boxStep = std::max(1, static_cast<int>((boardLength - boxLine) / boxes));
    const int cellStep = std::max(1, static_cast<int>(cellSize_ + cellLine * (cellsInBox - 1) / cellsInBox));

    const int along = static_cast<int>(std::clamp(distance, 0.0F, boardLength));
    const int box = std::min(along / boxStep, boxes - 1);
    // Rounding the steps down can leave units over at the end of a box; the limit gives them to
    // its last cell.
    return box * cellsInBox + std::min((along - box * boxStep) / cellStep, cellsInBox - 1);
}

} // namespace sudoku
