/*
 * Draws one frame of the game onto a canvas that keeps each text, picture and fill with its box
 * and color instead of painting it. Screen::of collects them in a Recorder and moves the result
 * out, so a Screen is a snapshot that later frames do not change. Items stay in drawing order,
 * which is why the lookups search from the back to find the topmost.
 */
#include "driver/screen.h"

#include "engine/platform/graphics.h"
#include "engine/runtime.h"

namespace sudoku {
namespace {

/// A canvas of one pixel to a design unit that draws nothing and notes everything.
class Recorder : public Canvas {
public:
    explicit Recorder(Size size) : size_(size) {}

    Screen screen;

    PixelRect viewport() const override {
        return {0, 0, static_cast<int>(size_.width), static_cast<int>(size_.height)};
    }
    void setClip(const PixelRect& clip) override { clip_ = toUnits(clip); }
    void fill(const PixelRect& area, Color color) override { screen.fills.push_back(shown("", area, color)); }
    void drawPicture(const Picture& picture, const PixelRect&, const PixelRect& area, Color tint) override {
        screen.pictures.push_back(shown(picture.path, area, tint));
    }
    void drawText(const TextBlock& block, const PixelRect& area, float, Color tint) override {
        screen.texts.push_back(shown(block.spec.text, area, tint));
    }
    // What the player reads is the whole text.
    void drawTextPieces(std::string_view text, std::span<const TextPiece> pieces, float,
                        Color tint) override {
        PixelRect whole;
        for (const TextPiece& piece : pieces)
            whole = whole.bounding(piece.area);
        screen.texts.push_back(shown(std::string(text), whole, tint));
    }
    void beginOverlay() override {}
    void endOverlay(std::uint8_t) override {}

private:
    // Pixel boxes count y down from the top, design units up from the bottom. In an area 960 high,
    // a box at y 100 that is 50 high gets y 960 - 100 - 50 = 810.
    Rect toUnits(const PixelRect& area) const {
        return {area.x, size_.height - area.y - area.height, area.width, area.height};
    }
    Shown shown(const std::string& content, const PixelRect& area, Color color) const {
        return {content, toUnits(area), toUnits(area).intersection(clip_), color};
    }

    Size size_;
    Rect clip_;
};

template <class Predicate>
std::optional<Shown> topmost(const std::vector<Shown>& items, Predicate matches) {
    const auto found =
        std::find_if(items.rbegin(), items.rend(), [&](const Shown& item) { return matches(item.content); });
    // Hands out a copy, so the result stays valid after the Screen is gone.
    return found == items.rend() ? std::nullopt : std::optional(*found);
}

} // namespace

Screen Screen::of(Runtime& runtime) {
    // Read before the draw and requested again after it, so that looking at the screen does not
    // use up a redraw the game still needs.
    const bool neededDrawing = runtime.needsDrawing();
    Recorder recorder(runtime.visibleSize());
    runtime.draw(recorder);
    if (neededDrawing)
        runtime.requestDrawing();
    return std::move(recorder.screen);
}

std::optional<Shown> Screen::findText(std::string_view text) const {
    return topmost(texts, [&](const std::string& content) { return content == text; });
}

std::optional<Shown> Screen::findPicture(std::string_view name) const {
    return topmost(pictures, [&](const std::string& path) {
        // The slash keeps a name from matching the tail of a longer one: "btn.png" finds
        // "a/btn.png" but not "a/goback-btn.png".
        return path == name || path.ends_with('/' + std::string(name));
    });
}

Color Screen::colorOfTextAt(Point location) const {
    const auto text = std::find_if(texts.rbegin(), texts.rend(),
                                   [location](const Shown& shown) { return shown.frame.contains(location); });
    return text == texts.rend() ? colors::clear : text->color;
}

std::string Screen::describe() const {
    std::string line;
    for (const Shown& text : texts)
        line += '[' + text.content + "] ";
    return line;
}

} // namespace sudoku
