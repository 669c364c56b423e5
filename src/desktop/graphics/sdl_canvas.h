#pragma once

#include "desktop/graphics/area_painter.h"
#include "desktop/graphics/frame_record.h"
#include "desktop/graphics/texture_cache.h"

namespace sudoku {

class Runtime;

/// Draws frames with an SDL renderer, drawn only where they changed. It is the face that the engine draws
/// on, and hands the work to three others: the `TextureCache` turns pictures and texts into textures at
/// their size on screen, the `FrameRecord` notes a frame's drawings down and sets them against the last
/// frame's, and the `AreaPainter` paints the areas where the two differ.
class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, PictureFiles& pictures, PaintingTypesetter& typesetter);

    /// Draws the game as large as the output allows, with black bars around it, and presents it.
    void drawFrame(Runtime& runtime);
    /// The next frame is drawn whole, as after the output has lost its picture.
    void redrawWhole() { isWholeDue_ = true; }
    /// For a renderer that has lost them.
    void forgetTextures();
    std::size_t textureCount() const { return textures_.size(); }
    /// How many pixels the last frame drew again.
    std::int64_t pixelsLastDrawn() const { return pixelsLastDrawn_; }
    /// The last frame's drawings, and how many of them it took from the frame before.
    const std::vector<Drawing>& lastDrawings() const { return lastRecord_.drawings(); }
    std::size_t drawingsRepeatedLastFrame() const { return lastRepeated_; }

    PixelRect viewport() const override { return viewport_; }
    void setClip(const PixelRect& clip) override { record_.setClip(clip); }
    void fill(const PixelRect& area, Color color) override;
    void drawPicture(const Picture& picture, const PixelRect& part, const PixelRect& area,
                     Color tint) override;
    void drawText(const TextBlock& block, const PixelRect& area, float scale, Color tint) override;
    void beginOverlay() override;
    void endOverlay(std::uint8_t opacity) override;
    std::uint64_t beginRecording(std::uint64_t id) override;
    std::size_t drawingCount() const override { return record_.drawings().size(); }
    bool repeat(std::size_t first, std::size_t count) override;

private:
    SDL_Renderer* renderer_;
    TextureCache textures_;
    FrameRecord record_;
    FrameRecord lastRecord_;
    AreaPainter painter_;
    PixelRect output_;
    PixelRect viewport_;
    bool isWholeDue_ = true;
    /// Whether the frame being drawn may take drawings from the last one.
    bool mayRepeat_ = false;
    std::uint64_t recordId_ = 0;
    std::uint64_t lastRecordId_ = 0;
    std::size_t repeated_ = 0;
    std::size_t lastRepeated_ = 0;
    std::int64_t pixelsLastDrawn_ = 0;
};

/// The largest area of the given shape in the middle of the output.
PixelRect letterbox(Size shape, int outputWidth, int outputHeight);

} // namespace sudoku
