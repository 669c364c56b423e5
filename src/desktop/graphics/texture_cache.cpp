/*
 * Makes a texture or a plain colour for each picture or text at its size on screen, and finds it
 * again by a key of five numbers. picture and text build the key, and stampFor runs the costly
 * maker only when the key is new. Each use marks the stamp with the present frame, and endFrame
 * goes by those marks to drop the oldest when memory or count runs over.
 */
#include "desktop/graphics/texture_cache.h"

namespace sudoku {
namespace {

/// Textures may take as much memory as this many frames do.
constexpr std::size_t framesOfTextures = 3;
/// Keeps a long list from filling all that room with texts that never come back.
constexpr std::size_t mostTextures = 512;
// Charged to every entry, so that plain colours, which have no texture, weigh something too.
constexpr std::size_t bookkeepingBytes = 512;
/// Scales closer than one such step share a text's texture.
constexpr float scaleSteps = 4096;
/// Of a text longer than this many pixels, as in a full edit box, only the part in view becomes a texture.
constexpr int longestWholeText = 4096;

// The casts to 32 bits keep a negative low from filling the high half with ones: (1, -1) gives
// 0x00000001FFFFFFFF.
std::uint64_t paired(int high, int low) {
    return std::uint64_t{static_cast<std::uint32_t>(high)} << 32 | static_cast<std::uint32_t>(low);
}

Color colorOf(std::uint32_t pixel) {
    const auto byte = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
    return {byte(16), byte(8), byte(0), byte(24)};
}

// Gives no colour when two pixels differ. A part that reaches outside the bitmap counts as clear,
// before any pixel is read.
std::optional<Color> plainColorOf(const Bitmap& bitmap, const PixelRect& part) {
    if (part.x < 0 || part.y < 0 || part.x + part.width > bitmap.width ||
        part.y + part.height > bitmap.height)
        return colors::clear;
    const std::uint32_t first = bitmap.pixels[part.y * bitmap.width + part.x];
    for (int y = part.y; y < part.y + part.height; ++y) {
        const auto row = bitmap.pixels.begin() + y * bitmap.width + part.x;
        if (std::count(row, row + part.width, first) != part.width)
            return std::nullopt;
    }
    return colorOf(first);
}

} // namespace

std::size_t TextureCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = 0;
    // The shift brings a word's high half, where paired puts one of its numbers, down to the low
    // bits, as multiplying carries only upwards.
    for (const std::uint64_t word : key)
        hash = (hash ^ word ^ (word >> 29)) * 0x9E3779B97F4A7C15U;
    return hash;
}

std::size_t TextureCache::Entry::byteCount() const {
    return bookkeepingBytes + (stamp.texture ? std::size_t{4} * stamp.area.width * stamp.area.height : 0);
}

TextureCache::TextureCache(SDL_Renderer* renderer, PictureFiles& pictures, PaintingTypesetter& typesetter)
    : renderer_(renderer), pictures_(pictures), typesetter_(typesetter) {}

const Stamp& TextureCache::picture(const Picture& picture, const PixelRect& part, const PixelRect& area) {
    // The position on screen is left out, so a picture that only moves keeps its stamp. The
    // address is never 0, which is what a text's key begins with.
    const Key key{reinterpret_cast<std::uintptr_t>(&picture), 0, paired(part.x, part.y),
                  paired(part.width, part.height), paired(area.width, area.height)};
    return stampFor(key, [&] { return makePictureStamp(picture, part, area); });
}

const Stamp* TextureCache::text(const TextBlock& block, const PixelRect& area, float scale, Color color,
                                const PixelRect& clip) {
    // A scale of 1.5 becomes 6144 steps. Below 1/8192 it rounds to 0, and nothing is drawn.
    const auto steps = static_cast<int>(std::lround(scale * scaleSteps));
    if (steps <= 0)
        return nullptr;
    const bool isWhole = std::max(area.width, area.height) <= longestWholeText;
    // The clip as seen from the text's corner: with the clip at x 100 and the text at x -4900, the
    // part begins at 5000. A whole text has an empty part, so the clip does not change its key.
    const PixelRect part =
        isWhole ? PixelRect() : PixelRect{clip.x - area.x, clip.y - area.y, clip.width, clip.height};
    const Key key{0, block.id, paired(part.x, part.y), paired(part.width, part.height),
                  paired(steps, color.r << 16 | color.g << 8 | color.b)};
    return &stampFor(key, [&] {
        // Drawn at the rounded scale, so the texture does not depend on which of the scales
        // sharing the key came first.
        const TextImage image = typesetter_.rasterise(block.spec, steps / scaleSteps, color,
                                                      isWhole ? std::nullopt : std::optional(part));
        return makeStamp(image.bitmap, image.left, image.top);
    });
}

void TextureCache::endFrame(const PixelRect& screen) {
    // For a screen of 1920 by 1080 this is 3 * 4 * 1920 * 1080 = 24883200 bytes. A sweep goes on
    // until both bytes and count are within three quarters of their limits, the count at 384.
    const std::size_t budget = framesOfTextures * 4 * screen.width * screen.height;
    const auto isWithin = [&](double share) {
        return bytes_ <= budget * share && entries_.size() <= mostTextures * share;
    };
    if (!isWithin(1)) {
        std::vector<std::pair<std::uint64_t, Key>> byAge;
        for (const auto& [key, entry] : entries_)
            byAge.emplace_back(entry.stamp.lastFrame, key);
        std::ranges::sort(byAge);
        // Going well below the budget spares the next frames this sweep.
        for (const auto& [lastFrame, key] : byAge) {
            // Oldest first, so at the first stamp of this frame all the rest are in use too, and
            // they stay even over the budget.
            if (lastFrame == frame_ || isWithin(0.75))
                break;
            bytes_ -= entries_.extract(key).mapped().byteCount();
        }
    }
    ++frame_;
    pictures_.endFrame();
}

void TextureCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

template <class Maker>
const Stamp& TextureCache::stampFor(const Key& key, Maker maker) {
    // Adding entries to an unordered_map does not move the others, so stamps handed out earlier in
    // the frame stay where they are.
    const auto [found, isNew] = entries_.try_emplace(key);
    Entry& entry = found->second;
    if (isNew) {
        entry.stamp = maker();
        bytes_ += entry.byteCount();
    }
    entry.stamp.lastFrame = frame_;
    return entry.stamp;
}

Stamp TextureCache::makeStamp(const Bitmap& bitmap, int left, int top) const {
    Stamp stamp{.area = {left, top, bitmap.width, bitmap.height}};
    if (bitmap.pixels.empty())
        return stamp;
    stamp.isOpaque =
        std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    stamp.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          bitmap.width, bitmap.height));
    if (stamp.texture)
        SDL_UpdateTexture(stamp.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    return stamp;
}

Stamp TextureCache::makePictureStamp(const Picture& picture, const PixelRect& part,
                                     const PixelRect& area) const {
    const auto source = pictures_.pixelsOf(picture.path);
    // One colour needs neither resampling nor a texture, only the size to fill.
    if (const auto color = plainColorOf(*source, part))
        return {.plainColor = *color, .area = {0, 0, area.width, area.height}};
    return makeStamp(resampled(*source, part, area.width, area.height), 0, 0);
}

} // namespace sudoku
