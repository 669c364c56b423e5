/*
 * Finds the editor's nodes by their type in the running scene, and taps or awaits them through the
 * driver.
 */
#include "driver/editor_moves.h"

#include "editor/board_layer_edit.h"
#include "editor/editor_keypad.h"
#include "editor/wait_mask.h"

namespace sudoku {

BoardLayerEdit& editorBoard(const Game& game) {
    return game.shown<BoardLayerEdit>();
}

Game& typeDigits(Game& game, std::string_view digits) {
    const Node* keypad = &game.shown<EditorKeypad>();
    // The keys are tagged by digit: '7' - '0' looks up tag 7.
    for (const char digit : digits)
        game.tap(*keypad->childByTag(digit - '0'));
    return game;
}

Game& waitForSolver(Game& game) {
    game.waitUntil([&game] { return !game.find<WaitMask>(); }).finishTransition();
    return game;
}

} // namespace sudoku
