#pragma once

#include "desktop/graphics/painting_typesetter.h"
#include "desktop/graphics/picture_files.h"
#include "desktop/owned.h"

#include <SDL_render.h>

#include <array>
#include <unordered_map>

namespace sudoku {

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Something ready to draw: a texture, or a plain colour where every pixel is the same.
struct Stamp {
    Texture texture;
    Color plainColor = colors::clear;
    /// From the corner it is drawn at.
    PixelRect area;
    bool isOpaque = false;
    /// The cache's: the last frame that drew it.
    mutable std::uint64_t lastFrame = 0;

    /// The pixels it covers when drawn at the corner of `at`.
    PixelRect inkAt(const PixelRect& at) const {
        return {at.x + area.x, at.y + area.y, area.width, area.height};
    }
};

/// The pictures and texts of the last frames as textures at exactly their size on screen, so the renderer
/// never scales. A picture is known by its address and a text by its block's id, as `Canvas` allows; the
/// stamps least recently drawn go when there are too many.
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, PictureFiles& pictures, PaintingTypesetter& typesetter);

    /// The part of the picture, at the size of `area`.
    const Stamp& picture(const Picture& picture, const PixelRect& part, const PixelRect& area);
    /// The block at `scale` pixels to a design unit, in `color`; null when that is too small to draw. Of a
    /// very long text only the part within `clip` becomes a texture.
    const Stamp* text(const TextBlock& block, const PixelRect& area, float scale, Color color,
                      const PixelRect& clip);

    /// For a stamp that the frame draws again without asking for it: it stays as long as one asked for.
    void keep(const Stamp& stamp) const { stamp.lastFrame = frame_; }

    /// After each frame: what has not been drawn for a while goes, while the textures take more memory than
    /// a few frames of `screen`'s size do.
    void endFrame(const PixelRect& screen);
    /// For a renderer that has lost them.
    void clear();
    std::size_t size() const { return entries_.size(); }

private:
    /// The picture or else the text, the corner and size of its part, and how it looks on screen.
    using Key = std::array<std::uint64_t, 5>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Stamp stamp;

        std::size_t byteCount() const;
    };

    template <class Maker>
    const Stamp& stampFor(const Key& key, Maker maker);
    Stamp makeStamp(const Bitmap& bitmap, int left, int top) const;
    Stamp makePictureStamp(const Picture& picture, const PixelRect& part, const PixelRect& area) const;

    SDL_Renderer* renderer_;
    PictureFiles& pictures_;
    PaintingTypesetter& typesetter_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace sudoku
