/*
 * Opens the text library once, on a background thread or at the first text, and keeps the
 * typesetter that it makes.
 */
#include "desktop/graphics/text_library.h"

#include "desktop/loaded_library.h"
#include "desktop/options.h"
#include "engine/data/files.h"

namespace sudoku {

TextLibrary::TextLibrary(std::string resourceFolder, std::string language)
    : resourceFolder_(std::move(resourceFolder)), language_(std::move(language)) {}

// The opener is joined first, and the library stays open: its code is what the typesetter runs.
TextLibrary::~TextLibrary() {
    if (opener_.joinable())
        opener_.join();
}

void TextLibrary::openSoon() {
    if (!opener_.joinable())
        opener_ = std::jthread([this] { std::call_once(opened_, [this] { open(); }); });
}

PaintingTypesetter& TextLibrary::typesetter() {
    // Waits if the opener is at work, and opens the library here if that has not begun.
    std::call_once(opened_, [this] { open(); });
    if (!typesetter_)
        throw StartError("the text library is missing or damaged: " + files::executableFolder() +
                         "/../lib/sudoku/sudoku-text.so");
    return *typesetter_;
}

void TextLibrary::open() {
    const LoadedLibrary library(files::executableFolder() + "/../lib/sudoku/sudoku-text.so");
    TypesetterMaker make = nullptr;
    // A failed lookup only leaves typesetter_ null: the error is then thrown to the caller that
    // needs text, not on the opener, where it would end the process.
    if (library.find(make, typesetterMakerName))
        make(resourceFolder_, language_, typesetter_);
}

} // namespace sudoku
