#pragma once

#include "engine/platform/graphics.h"

namespace sudoku {

/// Turns drawing in a node's own units into whole pixels of the canvas, and skips what can't be seen.
class Painter {
public:
    /// What a node passes down to its children.
    struct State {
        /// From the current units to pixels, y still upwards.
        Transform transform;
        Rect clip;
        float opacity = 1;

        bool operator==(const State&) const = default;
    };

    /// What a node drew in the last frame that drew it, so that a frame may take that again as it was.
    /// Its drawings lie among those of the recording that held it, which are themselves taken whole when
    /// that holder is, so each recording is placed from the start of its holder's.
    struct Recording {
        /// What the node was given to draw in.
        State state;
        /// Its own drawings, and the recording they lie in; 0 for none.
        std::uint64_t id = 0;
        std::uint64_t holder = 0;
        /// From the start of the holder's drawings.
        std::size_t offset = 0;
        std::size_t count = 0;
    };
    /// The recording that drawings go into now.
    struct Holder {
        std::uint64_t id = 0;
        /// The one that drew the same node in the frame before, and where its drawings start in that frame;
        /// 0 when none did.
        std::uint64_t before = 0;
        std::size_t firstBefore = 0;
        std::size_t first = 0;
    };

    Painter(Canvas& canvas, Size visibleSize);

    const State& state() const { return state_; }
    void restore(const State& state);
    void transform(const Transform& inner) { state_.transform = state_.transform * inner; }
    void fade(float opacity) { state_.opacity *= opacity; }
    void clip(const Rect& area);

    void fill(const Rect& area, Color color);
    void drawPicture(const Picture& picture, const PixelRect& part, const Rect& area, Color tint);
    /// Stretches only `middle` and the strips beside it.
    void drawNineSlice(const Picture& picture, const PixelRect& middle, const Rect& area, Color tint);
    void drawText(const TextBlock& block, Point topLeft, Color color);
    /// The blocks side by side from `topLeft`, reading `text` together.
    void drawTextPieces(std::string_view text, std::span<const TextBlock* const> blocks, Point topLeft,
                        Color color);

    Canvas& canvas() const { return canvas_; }

    /// Draws a node's drawings of the last frame again, if they were drawn in the same state as now, and
    /// notes where they now lie; false when they cannot be taken.
    bool repeat(Recording& recording);
    /// Starts a node's drawings afresh, and answers what `endRecording` needs to end them.
    Holder beginRecording(Recording& recording);
    void endRecording(Recording& recording, const Holder& outer);
    /// Called by the drawing of a node that draws nothing but what its own properties decide, each of which
    /// asks for a new frame when it changes: such a node's drawings may be taken again while it is unchanged.
    void drawsOwnPropertiesOnly() { isDrawingOwn_ = true; }
    /// Ahead of a node's own drawing, and after it: whether it called drawsOwnPropertiesOnly.
    void beginOwnDrawing() { isDrawingOwn_ = false; }
    bool endOwnDrawing() const { return isDrawingOwn_; }

private:
    bool isSeen(const Rect& pixels, Color color) const;
    float textScale() const;
    PixelRect textArea(const TextBlock& block, Point topLeft) const;
    Color faded(Color color) const;
    PixelRect snapEdges(const Rect& pixels) const;
    PixelRect snapSize(const Rect& pixels) const;

    Canvas& canvas_;
    PixelRect viewport_;
    State state_;
    Holder holder_;
    bool isDrawingOwn_ = false;
};

} // namespace sudoku
