#pragma once

#include "engine/core/geometry.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

/// Pixels of a picture or of the output: the origin is top left, y grows downwards.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    std::int64_t area() const { return isEmpty() ? 0 : std::int64_t{width} * height; }
    bool covers(const PixelRect& other) const {
        return x <= other.x && y <= other.y && right() >= other.right() && bottom() >= other.bottom();
    }
    PixelRect intersection(const PixelRect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }
    /// The smallest rectangle around both; an empty one adds nothing.
    PixelRect bounding(const PixelRect& other) const {
        if (isEmpty() || other.isEmpty())
            return isEmpty() ? other : *this;
        const int left = std::min(x, other.x);
        const int top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    bool operator==(const PixelRect&) const = default;
};

/// A picture file; one pixel is one design unit. A missing one has no size and draws nothing.
/// It is known by its address, which stands for pixels that never change.
struct Picture {
    std::string path;
    Size size;

    PixelRect whole() const { return {0, 0, static_cast<int>(size.width), static_cast<int>(size.height)}; }
};

/// Knows the pictures among the resources. Paths are relative to the resource folder.
class PictureCache {
public:
    virtual ~PictureCache() = default;

    /// The reference is good for as long as the cache, and its pixels stay as they are: a picture that
    /// could change would need a path of its own for each of its versions.
    virtual const Picture& get(const std::string& path) = 0;
    /// Decodes the picture in the background, ahead of its first drawing.
    virtual void preload(const std::string& path) = 0;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// A stretch of a text, in bytes, with a colour of its own.
struct TextSpan {
    std::size_t start = 0;
    std::size_t length = 0;
    Color color;

    bool operator==(const TextSpan&) const = default;
};

/// Everything that decides the shape of a text. The text is valid UTF-8 and never markup.
struct TextSpec {
    std::string text;
    /// A TTF file among the resources; empty for the system font.
    std::string fontFile;
    float fontSize = 0;
    bool isBold = false;
    HAlign align = HAlign::Left;
    /// Lines wrap at this width; 0 for no wrapping.
    float width = 0;
    /// With a width: the text ends in an ellipsis after this many lines; 0 for no limit.
    int maxLines = 0;
    float lineSpacing = 0;
    std::vector<TextSpan> spans;

    bool operator==(const TextSpec&) const = default;
};

/// A measured text. Equal specs share one block, and so one texture.
struct TextBlock {
    TextSpec spec;
    Size size;
    /// Never used for another block, so a canvas may know the block's pixels by it.
    std::uint64_t id = 0;
};

/// Shapes and measures text in design units.
class Typesetter {
public:
    virtual ~Typesetter() = default;

    /// Every line is this high, whatever its script, so that layouts hold in all languages.
    static float lineHeight(float fontSize) { return std::ceil(fontSize * 1.172F); }

    virtual std::shared_ptr<const TextBlock> layOut(const TextSpec& spec) = 0;
    /// The top of the caret before the byte at `offset`, rightwards and downwards from the top left corner.
    virtual Point caretAt(const TextSpec& spec, std::size_t offset) = 0;
    /// The byte offset of the caret place nearest to a point measured in the same way.
    virtual std::size_t offsetAt(const TextSpec& spec, Point fromTopLeft) = 0;
};

/// A block of a text that is drawn in pieces, and where it goes.
struct TextPiece {
    const TextBlock* block = nullptr;
    PixelRect area;
};

/// What a frame is drawn on. Two drawings of the same picture, or of the same text block, with the same
/// measures give the same pixels: a canvas may keep those as textures, and skip them where nothing changed.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// The pixels that the visible area is shown in.
    virtual PixelRect viewport() const = 0;
    virtual void setClip(const PixelRect& clip) = 0;

    virtual void fill(const PixelRect& area, Color color) = 0;
    /// `part` is in the picture's own pixels.
    virtual void drawPicture(const Picture& picture, const PixelRect& part, const PixelRect& area,
                             Color tint) = 0;
    /// The block's top left corner is that of `area`; `scale` is in pixels to a design unit.
    virtual void drawText(const TextBlock& block, const PixelRect& area, float scale, Color tint) = 0;
    /// A text drawn as blocks side by side, as a clock's characters are, each shaped once for every time it
    /// shows; together they read `text`. By default each piece is drawn as a text of its own.
    virtual void drawTextPieces(std::string_view text, std::span<const TextPiece> pieces, float scale,
                                Color tint) {
        static_cast<void>(text);
        for (const TextPiece& piece : pieces)
            drawText(*piece.block, piece.area, scale, tint);
    }

    /// What is drawn between these two is laid over the frame as one picture of the given opacity.
    virtual void beginOverlay() = 0;
    virtual void endOverlay(std::uint8_t opacity) = 0;

    // A canvas that keeps the drawings of its last frame may take a stretch of them into the new one as they
    // were, for a part of the scene that would only draw them again the same way.

    /// Begins a frame known by `id`, a number that no other frame has. Answers the id of the frame before,
    /// if its drawings may be taken again, or else 0.
    virtual std::uint64_t beginRecording(std::uint64_t id) {
        static_cast<void>(id);
        return 0;
    }
    /// How many drawings the frame has so far.
    virtual std::size_t drawingCount() const { return 0; }
    /// Draws `count` drawings of the frame before, from its drawing `first` on, again as they were, under
    /// the clips that they had; false, drawing nothing, when that frame had no such drawings.
    virtual bool repeat(std::size_t first, std::size_t count) {
        static_cast<void>(first);
        static_cast<void>(count);
        return false;
    }
};

} // namespace sudoku
