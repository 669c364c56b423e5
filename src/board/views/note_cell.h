#pragma once

#include "puzzle_engine/core/grid.h"
#include "ui/themed.h"

#include <array>

namespace sudoku {

/// The pencil marks of one cell, each number in its own place. A mark's label is made when it is first shown.
class NoteCell : public Node, public Themed {
public:
    enum class Variant {
        /// Bare marks, placed by the bottom-left corner.
        Plain,
        /// Larger marks on a card with a margin, placed by the centre.
        Big,
    };

    static constexpr float bigMargin = 12;

    NoteCell(GridSizeType grid, Size size, Variant variant, float fontScale = 1);

    /// Shows just these notes, with the mark of `highlighted` in bold.
    void updateCellWith(const std::vector<int>& notes, int highlighted = 0);
    void reloadTheme() override;

private:
    Label* createMark(int number);
    void styleMark(int number);

    GridSizeType grid_;
    float margin_;
    float fontSize_;
    int highlighted_ = 0;
    /// Entry k - 1 is the mark of k.
    std::array<Label*, puzzle::largestSide> marks_{};
};

} // namespace sudoku
