#pragma once

#include "engine/scene/node.h"

namespace sudoku {

/// The shadows inside the edges of a board that zooms: they frame whatever part of it shows.
Ref<Node> createEdgeShadows(Size board);

} // namespace sudoku
