/*
 * Applies the transform, clip and opacity handed down the node tree, rounds the result to whole
 * pixels and passes it to the canvas. It also nests recordings: each is a run of canvas drawings,
 * placed by its offset from the start of its holder's run, so that an unchanged run can be
 * repeated from the frame before. beginRecording and endRecording must pair up, since they swap
 * the holder that everything between them is placed in.
 */
#include "engine/scene/painter.h"

#include <array>

namespace sudoku {
namespace {

/// A fill up to this many units thick is a line.
constexpr float lineLimit = 16;

struct Span {
    int start;
    int length;
};

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2, so a shift by whole pixels
// does not change the rounding.
int nearest(float value) {
    return static_cast<int>(std::floor(value + 0.5F));
}

// Neighbours that share an edge leave neither gap nor overlap.
Span byEdges(float start, float length) {
    // Spans from 0 to 10.4 and from 10.4 to 20.8 become 0 to 10 and 10 to 21.
    return {nearest(start), nearest(start + length) - nearest(start)};
}

// The length is the same wherever the span lies. Rounded up, it covers what byEdges would.
Span byLength(float start, float length) {
    // The small allowance keeps a rounding error from costing a pixel: 10.01 takes 10 pixels, 10.3
    // takes 11. At least one pixel remains, so a thin line does not vanish.
    const int pixels = std::max(1, static_cast<int>(std::ceil(length - 0.02F)));
    return {nearest(start + (length - pixels) / 2), pixels};
}

// Turns upward y into the canvas's downward y: in a viewport 100 high at 0, a span starting at 10
// and 20 long has its top at 70.
PixelRect place(const PixelRect& viewport, Span across, Span up) {
    return {viewport.x + across.start, viewport.y + viewport.height - up.start - up.length, across.length,
            up.length};
}

/// Where a nine-slice picture is cut along one axis, in the picture and on the canvas.
struct Cuts {
    std::array<int, 4> source;
    std::array<int, 4> target;
};

// A picture 30 long with its middle from 10 to 20, on a target of 100 at scale 2, is cut at 0, 20,
// 80 and 100. On a target of 30 the scale drops to 1.5, and the caps meet at 15.
Cuts cutsFor(int pictureLength, Span middle, Span target, float scale) {
    const int before = middle.start;
    const int after = pictureLength - middle.start - middle.length;
    // A box too small for both caps shrinks them alike.
    scale = std::min(scale, static_cast<float>(target.length) / std::max(before + after, 1));
    const int end = target.start + target.length;
    const int first = target.start + nearest(before * scale);
    // Both caps may round up: on a target of 15, two caps of 7.5 become 8 each, and the second cut
    // would fall at 7. The max holds it at 8.
    return {{0, before, pictureLength - after, pictureLength},
            {target.start, first, std::max(first, end - nearest(after * scale)), end}};
}

/// Frames and recordings share one series, so that no recording is ever taken for another.
std::uint64_t nextRecordingId() {
    // Counting starts at 1, which leaves 0 free to mean none.
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

Painter::Painter(Canvas& canvas, Size visibleSize) : canvas_(canvas), viewport_(canvas.viewport()) {
    // Only the heights set the scale, and it serves both axes.
    const float scale = viewport_.height / visibleSize.height;
    state_ = {{{scale, scale}, {}}, Rect(0, 0, viewport_.width, viewport_.height)};
    canvas_.setClip(viewport_);
    // The frame itself is the outermost holder. The canvas answers with the id that a top-level
    // recording must name as its holder to be repeated.
    holder_.id = nextRecordingId();
    holder_.before = canvas_.beginRecording(holder_.id);
}

bool Painter::repeat(Recording& recording) {
    // Offsets mean something only within the holder's previous run, so the recording must have
    // lain in exactly that one. If that run began at 40 and the offset is 5, drawings are taken
    // from 45.
    if (holder_.before == 0 || recording.holder != holder_.before || recording.state != state_)
        return false;
    const std::size_t first = canvas_.drawingCount();
    if (!canvas_.repeat(holder_.firstBefore + recording.offset, recording.count))
        return false;
    // Only the place is updated. The id stays, so recordings nested inside still name their holder
    // and keep valid offsets without being visited.
    recording.holder = holder_.id;
    recording.offset = first - holder_.first;
    return true;
}

Painter::Holder Painter::beginRecording(Recording& recording) {
    const Holder outer = holder_;
    const bool wasDrawnBefore = outer.before != 0 && recording.holder == outer.before;
    const std::size_t first = canvas_.drawingCount();
    // Reads the old id and offset before the recording is overwritten below. Through `before`,
    // unchanged children can still be repeated even though this node is drawn afresh.
    holder_ = {.id = nextRecordingId(),
               .before = wasDrawnBefore ? recording.id : 0,
               .firstBefore = wasDrawnBefore ? outer.firstBefore + recording.offset : 0,
               .first = first};
    recording = {.state = state_, .id = holder_.id, .holder = outer.id, .offset = first - outer.first};
    return outer;
}

void Painter::endRecording(Recording& recording, const Holder& outer) {
    recording.count = canvas_.drawingCount() - holder_.first;
    holder_ = outer;
}

void Painter::restore(const State& state) {
    // The canvas keeps its own clip, which has to follow the state's.
    if (state.clip != state_.clip)
        canvas_.setClip(snapEdges(state.clip));
    state_ = state;
}

void Painter::clip(const Rect& area) {
    // Intersecting means that a nested clip can only narrow the area; restore() widens it again.
    state_.clip = state_.clip.intersection(state_.transform.apply(area));
    canvas_.setClip(snapEdges(state_.clip));
}

bool Painter::isSeen(const Rect& pixels, Color color) const {
    // Tests the faded colour, so something whose alpha rounds to 0 is skipped as well.
    return faded(color).a > 0 && state_.clip.width >= 1 && state_.clip.height >= 1 &&
           !pixels.intersection(state_.clip).isEmpty();
}

Color Painter::faded(Color color) const {
    return color.withAlpha(nearest(color.a * state_.opacity));
}

PixelRect Painter::snapEdges(const Rect& pixels) const {
    return place(viewport_, byEdges(pixels.x, pixels.width), byEdges(pixels.y, pixels.height));
}

// Rounds the size apart from the position, so a moving picture does not grow and shrink by a
// pixel.
PixelRect Painter::snapSize(const Rect& pixels) const {
    return place(viewport_, byLength(pixels.x, pixels.width), byLength(pixels.y, pixels.height));
}

void Painter::fill(const Rect& area, Color color) {
    const Rect pixels = state_.transform.apply(area);
    if (!isSeen(pixels, color))
        return;
    // The limit is compared in units before scaling, and per axis: a divider 300 by 1 keeps a
    // constant thickness while its ends snap to edges.
    const Span across = (area.width <= lineLimit ? byLength : byEdges)(pixels.x, pixels.width);
    const Span up = (area.height <= lineLimit ? byLength : byEdges)(pixels.y, pixels.height);
    canvas_.fill(place(viewport_, across, up), faded(color));
}

void Painter::drawPicture(const Picture& picture, const PixelRect& part, const Rect& area, Color tint) {
    const Rect pixels = state_.transform.apply(area);
    if (part.width > 0 && part.height > 0 && isSeen(pixels, tint))
        canvas_.drawPicture(picture, part, snapSize(pixels), faded(tint));
}

void Painter::drawNineSlice(const Picture& picture, const PixelRect& middle, const Rect& area, Color tint) {
    const Rect pixels = state_.transform.apply(area);
    if (picture.size == Size() || !isSeen(pixels, tint))
        return;
    // All nine pieces are cut from this one snapped box, so neighbours share their cuts and leave
    // no seam.
    const PixelRect whole = snapSize(pixels);
    const Point scale = state_.transform.scale;
    const Cuts xs =
        cutsFor(nearest(picture.size.width), {middle.x, middle.width}, {whole.x, whole.width}, scale.x);
    const Cuts ys =
        cutsFor(nearest(picture.size.height), {middle.y, middle.height}, {whole.y, whole.height}, scale.y);
    // Counts row by row: index 5 is column 2 of row 1.
    const auto piece = [](const auto& columns, const auto& rows, int index) {
        const int column = index % 3;
        const int row = index / 3;
        return PixelRect{columns[column], rows[row], columns[column + 1] - columns[column],
                         rows[row + 1] - rows[row]};
    };
    for (int index = 0; index < 9; ++index) {
        const PixelRect source = piece(xs.source, ys.source, index);
        const PixelRect target = piece(xs.target, ys.target, index);
        // A missing cap or a middle squeezed to nothing gives an empty piece.
        if (std::min({source.width, source.height, target.width, target.height}) > 0)
            canvas_.drawPicture(picture, source, target, faded(tint));
    }
}

// Text is never distorted: under an uneven scale it takes the smaller one and keeps its centre.
float Painter::textScale() const {
    return std::min(state_.transform.scale.x, state_.transform.scale.y);
}

// Under scale (2, 1) a block of 100 by 20 fills a box of 200 by 20, but the text stays 100 wide
// and starts 50 pixels in.
PixelRect Painter::textArea(const TextBlock& block, Point topLeft) const {
    const Rect pixels = state_.transform.apply(Rect(topLeft - Point(0, block.size.height), block.size));
    const Size size = block.size * textScale();
    const Point corner = pixels.center() + Point(-size.width / 2, size.height / 2);
    return {viewport_.x + nearest(corner.x), viewport_.y + viewport_.height - nearest(corner.y),
            nearest(size.width), nearest(size.height)};
}

void Painter::drawText(const TextBlock& block, Point topLeft, Color color) {
    const Rect pixels = state_.transform.apply(Rect(topLeft - Point(0, block.size.height), block.size));
    if (block.spec.text.empty() || !isSeen(pixels, color))
        return;
    canvas_.drawText(block, textArea(block, topLeft), textScale(), faded(color));
}

void Painter::drawTextPieces(std::string_view text, std::span<const TextBlock* const> blocks, Point topLeft,
                             Color color) {
    std::vector<TextPiece> pieces;
    Size whole;
    for (const TextBlock* block : blocks) {
        // The running width is in units before scaling: after a block 30 wide, the next starts 30
        // to the right.
        pieces.push_back({block, textArea(*block, topLeft + Point(whole.width, 0))});
        whole = {whole.width + block->size.width, std::max(whole.height, block->size.height)};
    }
    const Rect pixels = state_.transform.apply(Rect(topLeft - Point(0, whole.height), whole));
    // Visibility is judged for the whole row, so the pieces are handed over together or not at
    // all.
    if (!pieces.empty() && isSeen(pixels, color))
        canvas_.drawTextPieces(text, pieces, textScale(), faded(color));
}

} // namespace sudoku
