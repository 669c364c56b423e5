#pragma once

#include "engine/scene/node.h"
#include "puzzle_engine/hints/smh_hint_result.h"

namespace sudoku {

class BoardLayer;

/// What one page of a smart hint draws over the board: a node at the board's place and of its size, which
/// lets the board show wherever it draws nothing. Pages count from 0.
Ref<Node> createSmartHintBoard(const BoardLayer& board, const SmhHintResult& hint, int page);

} // namespace sudoku
