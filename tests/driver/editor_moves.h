#pragma once

#include "driver/game.h"

namespace sudoku {

class BoardLayerEdit;

/// The board of the editor or the solution page, whichever is running.
BoardLayerEdit& editorBoard(const Game& game);
/// Taps one key of the editor for each character, from the selected cell on; "0" taps the eraser.
Game& typeDigits(Game& game, std::string_view digits);
/// Waits until the editor's mask is gone, and for the page that the reply may open.
Game& waitForSolver(Game& game);

} // namespace sudoku
