#include "desktop/graphics/frame_record.h"

namespace sudoku {
namespace {

/// How many drawings of the frame before are passed over, at most, to find one that this frame drew again.
constexpr std::size_t lookahead = 64;
/// Past this share of the screen, drawing all of it costs no more than drawing the pieces.
constexpr double wholeShare = 0.5;
/// More pieces than this become one.
constexpr std::size_t mostAreas = 8;

/// The areas that a frame draws again, merged where they meet.
class Changes {
public:
    explicit Changes(const PixelRect& screen) : screen_(screen) {}

    /// False once the whole screen had better be drawn.
    bool add(const PixelRect& reach) {
        PixelRect area = reach.intersection(screen_);
        if (area.isEmpty())
            return true;
        for (auto other = areas_.begin(); other != areas_.end();) {
            if (meet(area, *other)) {
                area = area.bounding(*other);
                areas_.erase(other);
                other = areas_.begin();
            } else {
                ++other;
            }
        }
        areas_.push_back(area);
        if (areas_.size() > mostAreas) {
            PixelRect all;
            for (const PixelRect& each : areas_)
                all = all.bounding(each);
            areas_ = {all};
        }
        std::int64_t total = 0;
        for (const PixelRect& each : areas_)
            total += each.area();
        return static_cast<double>(total) <= wholeShare * static_cast<double>(screen_.area());
    }

    std::vector<PixelRect> take() { return std::move(areas_); }

private:
    // Areas that touch are drawn as one, which saves drawing what lies on both edges twice.
    static bool meet(const PixelRect& one, const PixelRect& other) {
        return one.x <= other.right() && other.x <= one.right() && one.y <= other.bottom() &&
               other.y <= one.bottom();
    }

    PixelRect screen_;
    std::vector<PixelRect> areas_;
};

} // namespace

bool Drawing::looksLike(const Drawing& other) const {
    return kind == other.kind && area == other.area && clip == other.clip && reach == other.reach &&
           color == other.color && part == other.part && source == other.source && scale == other.scale;
}

void FrameRecord::begin(const PixelRect& screen) {
    drawings_.clear();
    hasOverlay_ = false;
    setClip(screen);
}

// The renderer clips to at least one pixel, so a drawing may reach that far.
void FrameRecord::setClip(const PixelRect& clip) {
    clip_ = {clip.x, clip.y, std::max(clip.width, 1), std::max(clip.height, 1)};
}

void FrameRecord::add(Drawing drawing, const PixelRect& ink) {
    hasOverlay_ = hasOverlay_ || drawing.kind == Drawing::Kind::BeginOverlay;
    drawing.clip = clip_;
    drawing.reach = ink.intersection(clip_);
    drawings_.push_back(drawing);
}

bool FrameRecord::repeat(const FrameRecord& before, std::size_t first, std::size_t count) {
    const std::vector<Drawing>& old = before.drawings_;
    if (first > old.size() || count > old.size() - first)
        return false;
    const auto begin = old.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end = begin + static_cast<std::ptrdiff_t>(count);
    hasOverlay_ = hasOverlay_ || std::any_of(begin, end, [](const Drawing& drawing) {
                      return drawing.kind == Drawing::Kind::BeginOverlay;
                  });
    drawings_.insert(drawings_.end(), begin, end);
    return true;
}

// Drawings that both frames made in the same order are paired off; each pixel that no other drawing
// reaches sees the same drawings in both frames, in the same order. The pairing is greedy: a poor one only
// draws more than it needs to, never less.
std::optional<std::vector<PixelRect>> FrameRecord::changesSince(const FrameRecord& before,
                                                                const PixelRect& screen) const {
    // An overlay blends what lies beneath it as a whole, and only transitions have one.
    if (hasOverlay_ || before.hasOverlay_)
        return std::nullopt;
    const std::vector<Drawing>& old = before.drawings_;
    std::size_t first = 0;
    while (first < drawings_.size() && first < old.size() && drawings_[first].looksLike(old[first]))
        ++first;
    std::size_t end = drawings_.size();
    std::size_t oldEnd = old.size();
    while (end > first && oldEnd > first && drawings_[end - 1].looksLike(old[oldEnd - 1])) {
        --end;
        --oldEnd;
    }
    Changes changes(screen);
    std::size_t next = first;
    for (std::size_t index = first; index < end; ++index) {
        const Drawing& drawing = drawings_[index];
        const std::size_t last = std::min(oldEnd, next + lookahead);
        std::size_t match = next;
        while (match < last && !old[match].looksLike(drawing))
            ++match;
        if (match == last) {
            if (!changes.add(drawing.reach))
                return std::nullopt;
            continue;
        }
        for (; next < match; ++next) {
            if (!changes.add(old[next].reach))
                return std::nullopt;
        }
        next = match + 1;
    }
    for (; next < oldEnd; ++next) {
        if (!changes.add(old[next].reach))
            return std::nullopt;
    }
    return changes.take();
}

} // namespace sudoku
