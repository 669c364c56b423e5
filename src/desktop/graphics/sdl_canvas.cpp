/*
 * Notes a frame's drawings down first and paints them afterwards, so that only areas that differ
 * from the last frame need painting. drawFrame has the runtime call back into the drawing methods,
 * which add to the record. That record is compared with the last one, painted, presented and then
 * swapped into its place, where the next frame may repeat from it.
 */
#include "desktop/graphics/sdl_canvas.h"

#include "engine/runtime.h"

#include <utility>

namespace sudoku {

// A 400 by 300 shape in a 1000 by 600 output is scaled by 2, the smaller ratio, to 800 by 600, and
// lies at x 100 and y 0.
PixelRect letterbox(Size shape, int outputWidth, int outputHeight) {
    const float scale = std::min(outputWidth / shape.width, outputHeight / shape.height);
    const auto width = static_cast<int>(std::lround(shape.width * scale));
    const auto height = static_cast<int>(std::lround(shape.height * scale));
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, PictureFiles& pictures, PaintingTypesetter& typesetter)
    : renderer_(renderer), textures_(renderer, pictures, typesetter), painter_(renderer) {}

void SdlCanvas::drawFrame(Runtime& runtime) {
    PixelRect output;
    SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
    const PixelRect viewport = letterbox(runtime.visibleSize(), output.width, output.height);
    // A new size leaves nothing of the old picture in place, and the bars move too.
    const bool isResized = output != output_ || viewport != viewport_;
    const bool isPictureKept = painter_.beginFrame(output);
    // The exchange comes first: a true operand before it would skip it and leave the flag set for
    // another whole frame.
    const bool isWhole = std::exchange(isWholeDue_, false) || isResized || !isPictureKept;
    output_ = output;
    viewport_ = viewport;

    // Drawings made before a new size lie elsewhere now, and a whole frame is drawn from scratch, which
    // also leaves nothing drawn from textures since forgotten.
    mayRepeat_ = !isWhole;
    // Stays 0 if the runtime begins no recording, and the next frame is then told 0 as well.
    recordId_ = 0;
    repeated_ = 0;
    record_.begin(viewport_);
    runtime.draw(*this);
    const auto areas = isWhole ? std::nullopt : record_.changesSince(lastRecord_, viewport_);
    pixelsLastDrawn_ = painter_.paint(record_.drawings(), areas, output_, viewport_);
    painter_.present(areas, output_);

    std::swap(record_, lastRecord_);
    lastRecordId_ = recordId_;
    lastRepeated_ = repeated_;
    // Comes after painting, as the sweep may destroy textures. It spares this frame's stamps, so
    // lastRecord_ can still point at them during the next frame.
    textures_.endFrame(viewport_);
}

std::uint64_t SdlCanvas::beginRecording(std::uint64_t id) {
    recordId_ = id;
    return mayRepeat_ ? lastRecordId_ : 0;
}

bool SdlCanvas::repeat(std::size_t first, std::size_t count) {
    if (!mayRepeat_ || !record_.repeat(lastRecord_, first, count))
        return false;
    const auto& drawings = record_.drawings();
    // The drawings just taken are the last in the record. The cache was not asked for their
    // stamps, so without this mark it could drop them as old.
    for (auto drawing = drawings.end() - static_cast<std::ptrdiff_t>(count); drawing != drawings.end();
         ++drawing) {
        if (drawing->stamp)
            textures_.keep(*drawing->stamp);
    }
    repeated_ += count;
    return true;
}

// The last record still points at the stamps cleared here, so the next frame has to be whole: that
// rules out both comparing with it and repeating from it.
void SdlCanvas::forgetTextures() {
    textures_.clear();
    painter_.forgetTextures();
    isWholeDue_ = true;
    lastRecordId_ = 0;
}

void SdlCanvas::fill(const PixelRect& area, Color color) {
    if (color.a == 0 || area.isEmpty())
        return;
    record_.add({.kind = Drawing::Kind::Fill, .area = area, .color = color}, area);
}

void SdlCanvas::drawPicture(const Picture& picture, const PixelRect& part, const PixelRect& area,
                            Color tint) {
    if (area.isEmpty())
        return;
    record_.add({.kind = Drawing::Kind::Picture,
                 .area = area,
                 .color = tint,
                 .part = part,
                 .source = reinterpret_cast<std::uintptr_t>(&picture),
                 .stamp = &textures_.picture(picture, part, area)},
                area);
}

void SdlCanvas::drawText(const TextBlock& block, const PixelRect& area, float scale, Color tint) {
    const Stamp* stamp = textures_.text(block, area, scale, tint, record_.clip());
    if (!stamp)
        return;
    // A text's ink may pass its box, as an accent or a tall script does, and that is where it reaches.
    record_.add({.kind = Drawing::Kind::Text,
                 .area = area,
                 .color = tint,
                 .source = block.id,
                 .scale = scale,
                 .stamp = stamp},
                stamp->inkAt(area));
}

void SdlCanvas::beginOverlay() {
    record_.add({.kind = Drawing::Kind::BeginOverlay}, {});
}

void SdlCanvas::endOverlay(std::uint8_t opacity) {
    // The opacity travels as the alpha of black.
    record_.add({.kind = Drawing::Kind::EndOverlay, .color = colors::black.withAlpha(opacity)}, {});
}

} // namespace sudoku
