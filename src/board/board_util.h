#pragma once

#include "board/rules/cell_item.h"
#include "engine/core/geometry.h"
#include "services/levels.h"

namespace sudoku {

/// Where the cells of a board of some size lie, in the board's own units. Cells are square and take their
/// size from the board's width. A plain value.
class BoardUtil {
public:
    /// The frame is made of box lines.
    static constexpr float boxLine = 8;
    static constexpr float cellLine = 4;

    BoardUtil() = default;
    BoardUtil(Size boardSize, GridSizeType grid);

    /// What the frame and the lines take up of a board's width and of its height.
    static Size roomForLines(GridSizeType grid);

    Size boardSize() const { return boardSize_; }
    GridSizeType grid() const { return grid_; }
    int side() const { return gridSizeFromType(grid_); }
    float cellSize() const { return cellSize_; }

    Rect cellFrame(int x, int y) const;
    Rect cellFrame(CellPos place) const { return cellFrame(place.x, place.y); }
    Point getPosFromIndexCenter(int x, int y) const { return cellFrame(x, y).center(); }

    /// The cell under a point measured rightwards and downwards from the top left corner, or the nearest.
    CellPos getPosIndexFromPosition(Point fromTopLeft) const;
    /// The same for a point in the board's own units.
    CellPos cellAt(Point point) const {
        return getPosIndexFromPosition({point.x, boardSize_.height - point.y});
    }

    int getCellArrayIndexFromPosIndex(int x, int y) const { return x + y * side(); }
    CellPos getPosFromArrayIndex(int index) const { return {index % side(), index / side()}; }

private:
    float edgeOfCell(int index, int cellsInBox) const;
    int cellAlong(float distance, float boardLength, int cellsInBox) const;

    Size boardSize_;
    GridSizeType grid_ = GridSizeType::Nine;
    float cellSize_ = 0;
};

} // namespace sudoku
