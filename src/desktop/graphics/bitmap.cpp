/*
 * Decodes picture files into bitmaps and resamples parts of bitmaps to other sizes. Decoding goes
 * through SDL_image, which is opened at run time, so a load gives an empty bitmap unless both of
 * its functions were found. Resampling works out the weighted source pixels of each axis on its
 * own, then multiplies a row's weight by a column's for each target pixel.
 */
#include "desktop/graphics/bitmap.h"

#include "desktop/loaded_library.h"
#include "desktop/owned.h"

#include <array>

namespace sudoku {
namespace {

/// Alpha, red, green and blue; the colours are weighted by alpha, so that clear pixels don't darken edges.
using Sum = std::array<float, 4>;

struct Tap {
    int index;
    float weight;
};

// The source pixels that make up one target pixel, along one axis.
std::vector<Tap> tapsFor(int target, int targetLength, int start, int length) {
    // The weights add up to 1. Shrinking 4 pixels to 2, target 0 takes pixels 0 and 1 at 0.5 each;
    // enlarging 2 to 4, target 1 starts at 0.25 and takes 0.75 of pixel 0 and 0.25 of pixel 1.
    const float ratio = static_cast<float>(length) / targetLength;
    const float reach = std::max(ratio, 1.0F);
    const float from = (target + 0.5F) * ratio - reach / 2;
    std::vector<Tap> taps;
    for (int index = static_cast<int>(std::floor(from)); index < from + reach; ++index) {
        const float covered = std::min(from + reach, index + 1.0F) - std::max<float>(from, index);
        // Past an edge the part's outermost pixel counts again, so that no neighbour outside the
        // part bleeds in.
        taps.push_back({start + std::clamp(index, 0, length - 1), covered / reach});
    }
    return taps;
}

void accumulate(Sum& sum, std::uint32_t pixel, float weight) {
    const float alpha = (pixel >> 24) * weight;
    sum[0] += alpha;
    sum[1] += ((pixel >> 16) & 255) * alpha;
    sum[2] += ((pixel >> 8) & 255) * alpha;
    sum[3] += (pixel & 255) * alpha;
}

// Rounds to the nearest, so 2.5 becomes 3. An alpha that rounds to 0 gives a clear pixel, which
// also keeps the divisions away from a zero sum.
std::uint32_t pixelOf(const Sum& sum) {
    const auto byte = [](float value) {
        return std::min(static_cast<std::uint32_t>(value * 2 + 1) / 2, 255U);
    };
    if (byte(sum[0]) == 0)
        return 0;
    return byte(sum[0]) << 24 | byte(sum[1] / sum[0]) << 16 | byte(sum[2] / sum[0]) << 8 |
           byte(sum[3] / sum[0]);
}

} // namespace

PictureLibrary::PictureLibrary() : library_("libSDL2_image-2.0.so.0", LoadedLibrary::Keeping::WhileOwned) {
    library_.find(load_, "IMG_Load");
    library_.find(quit_, "IMG_Quit");
}

PictureLibrary::~PictureLibrary() {
    // This runs before `library_` is destroyed, while the function's code is still loaded.
    if (isOpen())
        quit_();
}

Bitmap PictureLibrary::load(const std::string& path) const {
    using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
    if (!isOpen())
        return {};
    const Surface file(load_(path.c_str()));
    if (!file)
        return {};
    // Converted straight into the bitmap: for a large picture, another copy costs as much as the decoding.
    Bitmap bitmap{file->w, file->h, std::vector<std::uint32_t>(file->w * file->h)};
    const Surface target(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), file->w, file->h, 32,
                                                            file->w * 4, SDL_PIXELFORMAT_ARGB8888));
    // With blending on, the blit would weight the colours by alpha, but a bitmap's aren't
    // premultiplied.
    SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(file.get(), nullptr, target.get(), nullptr) != 0)
        return {};
    return bitmap;
}

Bitmap resampled(const Bitmap& source, const PixelRect& part, int width, int height) {
    std::vector<std::vector<Tap>> columns;
    for (int x = 0; x < width; ++x)
        columns.push_back(tapsFor(x, width, part.x, part.width));

    Bitmap result{width, height, {}};
    result.pixels.reserve(width * height);
    for (int y = 0; y < height; ++y) {
        const std::vector<Tap> rows = tapsFor(y, height, part.y, part.height);
        for (const std::vector<Tap>& column : columns) {
            Sum sum{};
            for (const Tap& row : rows) {
                const std::uint32_t* line = &source.pixels[row.index * source.width];
                for (const Tap& tap : column)
                    accumulate(sum, line[tap.index], row.weight * tap.weight);
            }
            result.pixels.push_back(pixelOf(sum));
        }
    }
    return result;
}

} // namespace sudoku
