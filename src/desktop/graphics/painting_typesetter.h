#pragma once

#include "desktop/graphics/bitmap.h"

#include <optional>

namespace sudoku {

/// A text's pixels, and where they lie from the block's top left corner.
struct TextImage {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

/// A typesetter that also paints its texts, as the canvas needs them.
class PaintingTypesetter : public Typesetter {
public:
    /// In `color`, except for the spans. With a `part`, in pixels from the block's top left corner, only what
    /// lies within it.
    virtual TextImage rasterise(const TextSpec& spec, float scale, Color color,
                                std::optional<PixelRect> part) = 0;
};

} // namespace sudoku
