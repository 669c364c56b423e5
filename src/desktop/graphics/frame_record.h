#pragma once

#include "engine/platform/graphics.h"

#include <optional>
#include <vector>

namespace sudoku {

struct Stamp;

/// One drawing of a frame, in the pixels of the output, with everything that decides how it looks.
struct Drawing {
    enum class Kind { Fill, Picture, Text, BeginOverlay, EndOverlay };

    Kind kind = Kind::Fill;
    PixelRect area;
    PixelRect clip;
    /// Every pixel that the drawing may touch: its area or its text's ink, within the clip.
    PixelRect reach;
    /// A fill's colour, a picture's tint, a text's colour; an overlay's opacity is in its alpha.
    Color color;
    PixelRect part;
    /// Which picture or text; two drawings of the same one look the same.
    std::uintptr_t source = 0;
    float scale = 0;
    /// What a picture or a text draws. It may be gone once the frame is over: only its own frame paints it.
    const Stamp* stamp = nullptr;

    bool looksLike(const Drawing& other) const;
};

/// What a frame drew, in order, each drawing under the clip that was set when it came. Set against the frame
/// before, it tells where the two may differ: outside those areas every pixel sees the same drawings in the
/// same order, so it keeps its colour.
class FrameRecord {
public:
    /// Empties the record for a new frame, which is clipped to `screen` until it sets a clip of its own.
    void begin(const PixelRect& screen);
    void setClip(const PixelRect& clip);
    const PixelRect& clip() const { return clip_; }
    /// Notes the drawing down under the clip; `ink` holds every pixel that it may touch.
    void add(Drawing drawing, const PixelRect& ink);
    /// Notes down `count` drawings of `before` from `first` on again, as they were; false when it has fewer.
    bool repeat(const FrameRecord& before, std::size_t first, std::size_t count);
    const std::vector<Drawing>& drawings() const { return drawings_; }

    /// The areas to draw again within `screen`, or nothing when the whole screen had better be drawn.
    std::optional<std::vector<PixelRect>> changesSince(const FrameRecord& before,
                                                       const PixelRect& screen) const;

private:
    std::vector<Drawing> drawings_;
    PixelRect clip_;
    bool hasOverlay_ = false;
};

} // namespace sudoku
