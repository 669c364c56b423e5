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
};

} // namespace sudoku
