/*
 * Launches the app and shoots its first view as "splash".
 */
#include "gallery/gallery.h"

namespace sudoku {

GALLERY(Splash) {
    Driver driver(gallery.options());
    gallery.shoot(driver.launch(), "splash");
}

} // namespace sudoku
