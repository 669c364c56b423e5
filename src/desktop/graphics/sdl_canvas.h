#pragma once

#include "desktop/graphics/frame_record.h"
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
///
/// A frame is first noted down, then set against the one before, and only the areas where the two differ
/// are drawn again, into a picture that persists between frames: the renderer's own output where it keeps
/// it, as the software renderer does, and a texture of ours elsewhere.
class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, PictureFiles& pictures, PangoTypesetter& typesetter);

    /// Draws the game as large as the output allows, with black bars around it, and presents it.
    void drawFrame(Runtime& runtime);
    /// The next frame is drawn whole, as after the output has lost its picture.
    void redrawWhole() { isWholeDue_ = true; }
    /// For a renderer that has lost them.
    void forgetTextures();
    std::size_t textureCount() const { return stamps_.size(); }
    /// How many pixels the last frame drew again.
    std::int64_t pixelsLastDrawn() const { return pixelsLastDrawn_; }

    // Noting a frame down.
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
    static int scaleStepsOf(float scale);
    void note(const Drawing& drawing, const Stamp* stamp = nullptr);

    // Drawing what was noted down.
    void paintRegion(const PixelRect& region, bool isWhole);
    void paint(const Drawing& drawing, const Stamp* stamp);
    void applyClip(const PixelRect& clip);
    void paintFill(const PixelRect& area, Color color);
    void paintStamp(const Stamp& stamp, const PixelRect& at, Color tint);
    void paintBeginOverlay();
    void paintEndOverlay(std::uint8_t opacity);
    /// Before the first drawing in a region; `opaqueFill` is what that drawing fills.
    void clearIfDue(const PixelRect* opaqueFill = nullptr);
    SDL_Texture* screenTarget();
    void present(const std::optional<std::vector<PixelRect>>& areas);
    void dropStaleStamps();

    SDL_Renderer* renderer_;
    PictureFiles& pictures_;
    PangoTypesetter& typesetter_;
    /// Where the software renderer's output can be shown a part at a time.
    SDL_Window* softwareWindow_ = nullptr;
    /// Other renderers forget their output once it is presented, so the frame is kept in a texture.
    bool keepsFrameInTexture_ = false;
    Texture keptFrame_;
    PixelRect output_;
    PixelRect viewport_;
    PixelRect clip_;
    /// The part of the output being drawn again.
    PixelRect region_;
    FrameRecord record_;
    /// Beside each of this frame's drawings, the stamp it draws, if any. Stamps stay until the frame's end.
    std::vector<const Stamp*> recordedStamps_;
    FrameRecord lastRecord_;
    bool isWholeDue_ = true;
    std::int64_t pixelsLastDrawn_ = 0;
    std::unordered_map<Key, Stamp, KeyHash> stamps_;
    std::size_t stampBytes_ = 0;
    std::uint64_t frame_ = 0;
    Texture overlay_;
    std::uint64_t overlayFrame_ = 0;
    /// Whether the region's first drawing has come, and with it the clearing.
    bool hasBegun_ = false;
};

/// The largest area of the given shape in the middle of the output.
PixelRect letterbox(Size shape, int outputWidth, int outputHeight);

} // namespace sudoku
