#pragma once

#include "desktop/graphics/pango_typesetter.h"
#include "desktop/graphics/picture_files.h"
#include "desktop/owned.h"

#include <SDL_render.h>

#include <array>
#include <optional>

namespace sudoku {

class Runtime;

/// Draws frames with an SDL renderer. Pictures and texts become textures at exactly their size on screen,
/// so the renderer never scales; the textures least recently drawn go when there are too many.
class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, PictureFiles& pictures, PangoTypesetter& typesetter);

    /// Draws the game as large as the output allows, with black bars around it, and presents it.
    void drawFrame(Runtime& runtime);
    /// For a renderer that has lost them.
    void forgetTextures();
    std::size_t textureCount() const { return stamps_.size(); }

    PixelRect viewport() const override { return viewport_; }
    void setClip(const PixelRect& clip) override;
    void fill(const PixelRect& area, Color color) override;
    void drawPicture(const Picture& picture, const PixelRect& part, const PixelRect& area,
                     Color tint) override;
    void drawText(const TextBlock& block, const PixelRect& area, float scale, Color tint) override;
    void beginOverlay() override;
    void endOverlay(std::uint8_t opacity) override;

private:
    using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
    /// The picture or else the text, the corner and size of its part, and how it looks on screen.
    using Key = std::array<std::uint64_t, 5>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// Something ready to draw: a texture, or a plain colour where every pixel is the same.
    struct Stamp {
        Texture texture;
        Color plainColor = colors::clear;
        /// From the corner it is drawn at.
        PixelRect area;
        bool isOpaque = false;
        std::uint64_t lastFrame = 0;

        std::size_t byteCount() const;
    };

    Stamp makeStamp(const Bitmap& bitmap, int left, int top) const;
    Stamp makePictureStamp(const Picture& picture, const PixelRect& part, const PixelRect& area) const;
    template <class Maker>
    const Stamp& stampFor(const Key& key, Maker maker);
    const Stamp& textStamp(const TextBlock& block, const PixelRect& area, int steps, Color color);
    void drawStamp(const Stamp& stamp, const PixelRect& at, Color tint);
    /// Before the first drawing of a frame; `opaqueFill` is what that drawing fills.
    void clearIfDue(const PixelRect* opaqueFill = nullptr);
    void dropStaleStamps();

    SDL_Renderer* renderer_;
    PictureFiles& pictures_;
    PangoTypesetter& typesetter_;
    PixelRect output_;
    PixelRect viewport_;
    PixelRect clip_;
    std::unordered_map<Key, Stamp, KeyHash> stamps_;
    std::size_t stampBytes_ = 0;
    std::uint64_t frame_ = 0;
    Texture overlay_;
    std::uint64_t overlayFrame_ = 0;
    /// Whether the frame's first drawing has come, and with it the clearing.
    bool hasBegun_ = false;
};

/// The largest area of the given shape in the middle of the output.
PixelRect letterbox(Size shape, int outputWidth, int outputHeight);

} // namespace sudoku
