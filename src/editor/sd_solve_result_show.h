#pragma once

#include "ui/scene_base.h"

namespace sudoku {

namespace puzzle {
struct Game;
}

/// Puts the puzzle, followed by its solution, on the clipboard and says so.
void copyGame(const puzzle::Game& game);

/// The solution of the editor's puzzle, on a board that takes no touches, with a button to copy both.
class SdSolveResultShow : public SceneBase2 {
public:
    explicit SdSolveResultShow(const puzzle::Game& game);

    static Ref<Scene> createScene(const puzzle::Game& game) { return makePageScene<SdSolveResultShow>(game); }
};

} // namespace sudoku
