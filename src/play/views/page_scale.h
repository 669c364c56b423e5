#pragma once

#include "board/board_style.h"
#include "engine/runtime.h"

namespace sudoku {

/// What fixed sizes are multiplied by: they shrink on a narrow screen and never grow on a wide one.
inline float pageScale() {
    return scaleForWidth(visibleSize().width);
}

} // namespace sudoku
