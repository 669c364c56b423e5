/*
 * Shows a solved game on a read-only board and offers to copy it. The constructor stacks header,
 * board and button from top to bottom, and showSolution fills the board. The editor's own copy
 * command shares copyGame with the button here.
 */
#include "editor/sd_solve_result_show.h"

#include "editor/board_layer_edit.h"
#include "engine/platform/host.h"
#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "puzzle_engine/core/game_text.h"
#include "services/audio_helper.h"
#include "services/text/localizable_util.h"
#include "ui/dialogs/infor_notify_layer.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/header_layer.h"

namespace sudoku {
namespace {

constexpr float gapAroundBoard = 100;
constexpr float buttonMargin = 40;
constexpr float buttonHeight = 176;

// Writes the whole solution, then recolors the cells that hold 0 in the puzzle. Those were blank,
// so the player can tell the solver's digits from the given clues.
void showSolution(BoardLayerEdit& board, const puzzle::Game& game) {
    board.updateWithSudoku(game.solution.text());
    for (int cell = 0; cell < game.puzzle.shape().cellCount(); ++cell) {
        if (game.puzzle[cell] == 0)
            board.setCellLabelColor(cell, ColorDef::getBoardNumLabelColorFill);
    }
}

} // namespace

void copyGame(const puzzle::Game& game) {
    runtime().host().copyString(game.text());
    InforNotifyLayer::showText(getLocalString("Done"));
}

SdSolveResultShow::SdSolveResultShow(const puzzle::Game& game) {
    const Node* header = addHeader(getLocalString("SOLVE_RESULT"));
    auto* board = add<BoardLayerEdit>(header->frame().bottom() - gapAroundBoard);
    board->setReadOnly();
    showSolution(*board, game);

    // The button's callback holds its own copy of the game, because the constructor's reference
    // may be gone by the time of a tap.
    Node* copyButton = add<Image9SpriteButton>(Size(width() - 2 * buttonMargin, buttonHeight), "blue-btn.png",
                                               "blue-btn-press.png", getLocalString("COPY"),
                                               ColorDef::getBlue9SpriteButtonTextColor, [game] {
                                                   playSdSoundFile("btn");
                                                   copyGame(game);
                                               });
    alignCenterX(copyButton, width() / 2);
    placeBelow(copyButton, board, gapAroundBoard);
}

} // namespace sudoku
