#pragma once

#include "desktop/loaded_library.h"
#include "engine/platform/graphics.h"

#include <SDL_surface.h>

namespace sudoku {

/// Pixels in memory, row by row from the top, each 0xAARRGGBB and not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::size_t byteCount() const { return pixels.size() * sizeof(std::uint32_t); }
};

/// SDL_image and the libraries of its formats, open while the object lives.
class PictureLibrary {
public:
    PictureLibrary();
    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;
    ~PictureLibrary();

    bool isOpen() const { return load_ != nullptr && quit_ != nullptr; }
    /// Empty when the file can't be read as a picture, or without the library.
    Bitmap load(const std::string& path) const;

private:
    LoadedLibrary library_;
    SDL_Surface* (*load_)(const char*) = nullptr;
    void (*quit_)() = nullptr;
};

/// A part that lies within the bitmap, at another size: averaged when smaller, interpolated when larger.
Bitmap resampled(const Bitmap& source, const PixelRect& part, int width, int height);

} // namespace sudoku
