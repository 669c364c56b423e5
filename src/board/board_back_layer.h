#pragma once

#include "board/board_util.h"
#include "ui/themed.h"

namespace sudoku {

/// The lines of a grid and nothing else. It goes above a board's cells, at the board's origin.
class BoardBackLayer : public Layer, public Themed {
public:
    explicit BoardBackLayer(const BoardUtil& geometry);

    void reloadTheme() override;

private:
    void addLines(const BoardUtil& geometry);

    LineNode* cellLines_;
    LineNode* boxLines_;
};

} // namespace sudoku
