#pragma once

#include "board/board_util.h"
#include "board/rules/board_marks.h"
#include "engine/scene/node.h"
#include "ui/themed.h"

namespace sudoku {

/// The coloured backgrounds of a board's cells, in the theme of the moment, and the blink of a completed
/// row, column or box. It goes beneath the numbers and the lines.
class CellBackgrounds : public Node, public Themed {
public:
    explicit CellBackgrounds(const BoardUtil& geometry);

    const Highlights& highlights() const { return highlights_; }
    void show(const Highlights& highlights);

    /// Takes the place of a blink under way.
    void blink(const CellSet& cells);
    void stopBlinking();
    void reloadTheme() override { invalidate(); }

protected:
    void draw(Painter& painter) final;

private:
    Color colorAt(int index) const;
    Color restingColorAt(int index) const;

    BoardUtil geometry_;
    Highlights highlights_;
    CellSet blinking_;
    /// From 0 at rest to 1 at the height of the blink.
    float glow_ = 0;
};

} // namespace sudoku
