/*
 * Draws a small map of the grid's boxes with the marked ones filled; the setters only store their
 * values and ask for a redraw, and draw() works everything out anew from the size, the grid type
 * and the marks.
 */
#include "play/views/cube_ctl.h"

#include "engine/scene/painter.h"
#include "services/theme/color_def.h"

namespace sudoku {

namespace {

constexpr float lineWidth = 4;

/// A whole number of line widths, which keeps the lines evenly spaced on screen.
float boxLength(float room, int boxes) {
    // With 200 of room for 3 boxes, 66.7 becomes 64.
    return std::floor(room / static_cast<float>(boxes) / lineWidth) * lineWidth;
}

} // namespace

CubeCtl::CubeCtl(Size size, GridSizeType grid) : Layer(size), grid_(grid) {}

void CubeCtl::resizeCube(GridSizeType grid) {
    grid_ = grid;
    // Clears the marks, since a box index means another place once the number of boxes across
    // changes.
    updateCellWith({});
}

void CubeCtl::updateCellWith(const std::vector<int>& markedBoxes) {
    markedBoxes_ = markedBoxes;
    invalidate();
}

// Its colours are the theme's, and reloadTheme marks it for a new one.
void CubeCtl::draw(Painter& painter) {
    painter.drawsOwnPropertiesOnly();
    const int across = gridSizeFromType(grid_) / boxWidthOf(grid_);
    const int down = gridSizeFromType(grid_) / boxHeightOf(grid_);
    const Size box(boxLength(width(), across), boxLength(height(), down));
    const Size total(box.width * across, box.height * down);
    // Centres the grid, which shares out the space lost to rounding.
    const Rect grid(size().center() - total.center(), total);

    for (const int index : markedBoxes_) {
        const int row = index / across;
        // Boxes count from the top left while y points up: with 3 across, index 5 is row 1, column
        // 2, and its lower edge lies two box heights below the top.
        const Point corner(grid.left() + box.width * (index % across), grid.top() - box.height * (row + 1));
        painter.fill({corner, box}, ColorDef::getCommonBlueColor());
    }
    const Color lineColor = ColorDef::getMainPageStatusTextColor();
    // Shifts the lines by half their width to centre them on the box edges; they come after the
    // fills to stay visible.
    const Point start = grid.origin() - Point(lineWidth / 2, lineWidth / 2);
    for (int line = 0; line <= down; ++line)
        painter.fill({start.x, start.y + box.height * line, total.width + lineWidth, lineWidth}, lineColor);
    for (int line = 0; line <= across; ++line)
        painter.fill({start.x + box.width * line, start.y, lineWidth, total.height + lineWidth}, lineColor);
}

} // namespace sudoku
