#pragma once

#include "engine/scene/node.h"

/// Likenesses of the play page's controls that take no touches.
namespace sudoku::tutorial {

/// From left to right.
enum class Tool { Undo, Erase, Note, Hint };

/// Where the middle of a tool lies on a toolbar of that width.
float toolCenterX(Tool tool, float width);

Ref<Node> createToolbar(bool isNoteMode, float width);
Ref<Node> createNumberBar(bool isNoteMode, float width);
Ref<Node> createHeader();

} // namespace sudoku::tutorial
