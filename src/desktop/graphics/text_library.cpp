#include "desktop/graphics/text_library.h"

#include "desktop/options.h"
#include "engine/data/files.h"

#include <dlfcn.h>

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
    std::call_once(opened_, [this] { open(); });
    if (!typesetter_)
        throw StartError("the text library is missing or damaged: " + files::executableFolder() +
                         "/../lib/sudoku/sudoku-text.so");
    return *typesetter_;
}

void TextLibrary::open() {
    void* library =
        dlopen((files::executableFolder() + "/../lib/sudoku/sudoku-text.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto make =
        library ? reinterpret_cast<TypesetterMaker>(dlsym(library, typesetterMakerName)) : nullptr;
    if (make)
        make(resourceFolder_, language_, typesetter_);
}

} // namespace sudoku
