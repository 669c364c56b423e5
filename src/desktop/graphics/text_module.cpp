// The entry of the text library that the game opens when it first needs text.
#include "desktop/graphics/pango_typesetter.h"
#include "desktop/graphics/text_library.h"

extern "C" __attribute__((visibility("default"))) void
sudokuMakeTypesetter(const std::string& resourceFolder, const std::string& language,
                     std::unique_ptr<sudoku::PaintingTypesetter>& made) {
    made = std::make_unique<sudoku::PangoTypesetter>(resourceFolder, language);
}
