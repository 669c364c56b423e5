#pragma once

#include "engine/runtime.h"

namespace sudoku {

/// What fixed sizes are multiplied by: they shrink on a narrow screen and never grow on a wide one.
inline float pageScale() {
    return std::min(1.0F, visibleSize().width / designWidth);
}

} // namespace sudoku
