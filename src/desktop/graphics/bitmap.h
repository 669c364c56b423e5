#pragma once

#include "engine/platform/graphics.h"

namespace sudoku {

/// Pixels in memory, row by row from the top, each 0xAARRGGBB and not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::size_t byteCount() const { return pixels.size() * sizeof(std::uint32_t); }
};

/// Whether the picture library is there; it is opened at the first call.
bool canLoadBitmaps();

/// Empty when the file can't be read as a picture, or without the picture library.
Bitmap loadBitmap(const std::string& path);

/// A part that lies within the bitmap, at another size: averaged when smaller, interpolated when larger.
Bitmap resampled(const Bitmap& source, const PixelRect& part, int width, int height);

} // namespace sudoku
