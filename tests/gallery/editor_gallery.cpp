/*
 * Photographs the puzzle editor and the list of saved games, one visit each. Both visits walk a
 * single running game from state to state, so each picture depends on the steps before it and
 * moving one changes those after.
 */
#include "driver/editor_moves.h"
#include "gallery/gallery.h"

namespace sudoku {

GALLERY(Editor) {
    Game game = Game::leftWith(Game::sample(), gallery.options());
    game.launch().chooseFromMenu("MENU_TITLE_EDITOR");
    // Twenty-seven digits are three rows of nine; the PLAY that follows is refused with them.
    gallery.shoot(typeDigits(game, "530070000600195000098000068"), "editor");
    gallery.shoot(game.choose("PLAY"), "editor-refused");
    gallery.shoot(game.choose("OK").tapPicture("menu-btn.png").wait(0.5s), "editor-menu");
    gallery.shoot(game.choose("EDITOR_SCENE_BTN_CREATOR"), "editor-levels");
    gallery.shoot(game.choose("OK"), "editor-waiting");
    waitForSolver(game).chooseFromMenu("SAVE_DATA_DIALOG_TITLE");
    gallery.shoot(waitForSolver(game), "editor-save");
    gallery.shoot(game.pressBack().pressBack(), "editor-leave");
    game.pressBack();
    gallery.shoot(waitForSolver(game.choose("EDITOR_SCENE_BTN_SOLVE")), "editor-solution");
}

GALLERY(SavedGames) {
    Game game = Game::leftWith(Game::sample(), gallery.options());
    gallery.shoot(game.launch().chooseFromMenu("NEW_GAME_DIALOG_Load").wait(1s), "saved-games-none");
    game.pressBack().finishTransition();
    // Saved only after the empty list has been shot; the list is then opened anew to show them.
    for (const std::string name :
         {"Sunday paper", "Sudoku1710504000", "難しい数独",
          "The one from the train that I could not finish before the last stop, nor after it"})
        Game::sample().save(game.rootFile("SdSaved/" + name + ".sd"));
    gallery.shoot(game.chooseFromMenu("NEW_GAME_DIALOG_Load").wait(1s), "saved-games");
    gallery.shoot(game.choose("DELETE").tapText("Sunday paper"), "saved-games-delete");
}

} // namespace sudoku
