/*
 * Photographs the settings page from top to end, then the about page with its developer panel.
 */
#include "driver/game.h"
#include "gallery/gallery.h"

namespace sudoku {

GALLERY(Settings) {
    Game game = Game::leftWith(Game::sample(), gallery.options());
    gallery.shoot(game.launch().chooseFromMenu("SETTING_PAGE_TITLE"), "settings");
    gallery.shoot(game.turnWheel(visibleSize().center(), -50).wait(1s), "settings-end");
    gallery.shoot(game.choose("SETTING_NAME_ABOUT"), "about");
    // Five taps on the icon open the developer panel.
    for (int tap = 0; tap < 5; ++tap)
        game.tapPicture("icon.png");
    gallery.shoot(game.wait(0.5s), "about-developer-panel");
}

} // namespace sudoku
