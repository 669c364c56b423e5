#pragma once

#include "services/levels.h"
#include "ui/themed.h"

namespace sudoku {

/// The board's boxes in miniature. Those that hold the highlighted number are filled, so that the player sees
/// at a glance which still lack it. Placed by its bottom-left corner.
class CubeCtl : public Layer, public Themed {
public:
    CubeCtl(Size size, GridSizeType grid);

    void resizeCube(GridSizeType grid);
    /// Boxes count row by row from the top left; one may be listed twice.
    void updateCellWith(const std::vector<int>& markedBoxes);

    void reloadTheme() override { invalidate(); }

protected:
    void draw(Painter& painter) final;

private:
    GridSizeType grid_;
    std::vector<int> markedBoxes_;
};

} // namespace sudoku
