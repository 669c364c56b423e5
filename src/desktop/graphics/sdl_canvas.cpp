#include "desktop/graphics/sdl_canvas.h"

#include "engine/runtime.h"

namespace sudoku {
namespace {

/// Textures may take as much memory as this many frames do.
constexpr std::size_t framesOfTextures = 3;
/// Keeps a long list from filling all that room with texts that never come back.
constexpr std::size_t mostTextures = 512;
constexpr std::size_t bookkeepingBytes = 512;
/// Scales closer than one such step share a text's texture.
constexpr float scaleSteps = 4096;
/// Of a text longer than this many pixels, as in a full edit box, only the part in view becomes a texture.
constexpr int longestWholeText = 4096;

SDL_Rect toSdl(const PixelRect& area) {
    return {area.x, area.y, area.width, area.height};
}

std::uint64_t paired(int high, int low) {
    return std::uint64_t{static_cast<std::uint32_t>(high)} << 32 | static_cast<std::uint32_t>(low);
}

Color colorOf(std::uint32_t pixel) {
    const auto byte = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
    return {byte(16), byte(8), byte(0), byte(24)};
}

Color tinted(Color color, Color tint) {
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b), times(color.a, tint.a)};
}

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

PixelRect letterbox(Size shape, int outputWidth, int outputHeight) {
    const float scale = std::min(outputWidth / shape.width, outputHeight / shape.height);
    const auto width = static_cast<int>(std::lround(shape.width * scale));
    const auto height = static_cast<int>(std::lround(shape.height * scale));
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

std::size_t SdlCanvas::KeyHash::operator()(const Key& key) const {
    std::size_t hash = 0;
    for (const std::uint64_t word : key)
        hash = (hash ^ word ^ (word >> 29)) * 0x9E3779B97F4A7C15U;
    return hash;
}

std::size_t SdlCanvas::Stamp::byteCount() const {
    return bookkeepingBytes + (texture ? std::size_t{4} * area.width * area.height : 0);
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, PictureFiles& pictures, PangoTypesetter& typesetter)
    : renderer_(renderer), pictures_(pictures), typesetter_(typesetter) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (info.flags & SDL_RENDERER_SOFTWARE)
        softwareWindow_ = window;
    else
        keepsFrameInTexture_ = window != nullptr;
}

void SdlCanvas::drawFrame(Runtime& runtime) {
    ++frame_;
    PixelRect output;
    SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
    const PixelRect viewport = letterbox(runtime.visibleSize(), output.width, output.height);
    // A new size leaves nothing of the old picture in place, and the bars move too.
    if (output != output_ || viewport != viewport_)
        isWholeDue_ = true;
    output_ = output;
    viewport_ = viewport;
    SDL_SetRenderTarget(renderer_, screenTarget());
    record_.clear();
    recordedStamps_.clear();
    setClip(viewport_);
    runtime.draw(*this);
    std::optional<std::vector<PixelRect>> areas;
    if (!std::exchange(isWholeDue_, false))
        areas = record_.changesSince(lastRecord_, viewport_);
    pixelsLastDrawn_ = 0;
    if (!areas) {
        paintRegion(output_, true);
    } else {
        for (const PixelRect& area : *areas)
            paintRegion(area, false);
    }
    present(areas);
    std::swap(record_, lastRecord_);
    dropStaleStamps();
}

void SdlCanvas::paintRegion(const PixelRect& region, bool isWhole) {
    region_ = region;
    pixelsLastDrawn_ += region.area();
    hasBegun_ = false;
    const std::vector<Drawing>& drawings = record_.drawings();
    for (std::size_t index = 0; index < drawings.size(); ++index) {
        if (isWhole || !drawings[index].reach.intersection(region_).isEmpty())
            paint(drawings[index], recordedStamps_[index]);
    }
    clearIfDue();
}

void SdlCanvas::paint(const Drawing& drawing, const Stamp* stamp) {
    switch (drawing.kind) {
    case Drawing::Kind::Fill:
        applyClip(drawing.clip);
        paintFill(drawing.area, drawing.color);
        break;
    case Drawing::Kind::Picture:
        applyClip(drawing.clip);
        paintStamp(*stamp, drawing.area, drawing.color);
        break;
    case Drawing::Kind::Text:
        applyClip(drawing.clip);
        // A text has a texture in each of its colours. The software renderer blends an untinted texture
        // several times faster than a tinted one, and a full 16x16 board draws 4,096 notes; emoji stay emoji.
        paintStamp(*stamp, drawing.area, colors::white.withAlpha(drawing.color.a));
        break;
    case Drawing::Kind::BeginOverlay: paintBeginOverlay(); break;
    case Drawing::Kind::EndOverlay: paintEndOverlay(drawing.color.a); break;
    }
}

// Most frames begin with an opaque background over the whole game, and clearing the frame first would then
// only cost time: a region is cleared at its first drawing unless that drawing covers it.
void SdlCanvas::clearIfDue(const PixelRect* opaqueFill) {
    if (std::exchange(hasBegun_, true))
        return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    const PixelRect game = region_.intersection(viewport_);
    const bool isCovered = opaqueFill && opaqueFill->covers(game) && clip_.covers(game);
    if (region_ != output_) {
        const SDL_Rect area = toSdl(region_);
        if (!isCovered)
            SDL_RenderFillRect(renderer_, &area);
    } else if (!isCovered) {
        SDL_RenderClear(renderer_);
    } else {
        // The black bars around the game.
        const int right = viewport_.right();
        const int bottom = viewport_.bottom();
        const SDL_Rect bars[] = {{0, 0, output_.width, viewport_.y},
                                 {0, bottom, output_.width, output_.height - bottom},
                                 {0, 0, viewport_.x, output_.height},
                                 {right, 0, output_.width - right, output_.height}};
        for (const SDL_Rect& bar : bars) {
            if (bar.w > 0 && bar.h > 0)
                SDL_RenderFillRect(renderer_, &bar);
        }
    }
    applyClip(clip_);
}

SDL_Texture* SdlCanvas::screenTarget() {
    if (!keepsFrameInTexture_)
        return nullptr;
    PixelRect size;
    if (keptFrame_)
        SDL_QueryTexture(keptFrame_.get(), nullptr, nullptr, &size.width, &size.height);
    if (!keptFrame_ || size != output_) {
        keptFrame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                           output_.width, output_.height));
        isWholeDue_ = true;
    }
    return keptFrame_.get();
}

void SdlCanvas::present(const std::optional<std::vector<PixelRect>>& areas) {
    if (keptFrame_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetTextureBlendMode(keptFrame_.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, keptFrame_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    } else if (softwareWindow_ && areas) {
        // Only what changed goes to the window.
        SDL_RenderFlush(renderer_);
        std::vector<SDL_Rect> rects;
        for (const PixelRect& area : *areas)
            rects.push_back(toSdl(area));
        if (!rects.empty())
            SDL_UpdateWindowSurfaceRects(softwareWindow_, rects.data(), static_cast<int>(rects.size()));
    } else {
        SDL_RenderPresent(renderer_);
    }
}

void SdlCanvas::forgetTextures() {
    stamps_.clear();
    stampBytes_ = 0;
    overlay_.reset();
    keptFrame_.reset();
    isWholeDue_ = true;
}

void SdlCanvas::dropStaleStamps() {
    if (overlayFrame_ != frame_)
        overlay_.reset();
    const std::size_t budget = framesOfTextures * 4 * viewport_.width * viewport_.height;
    const auto isWithin = [&](double share) {
        return stampBytes_ <= budget * share && stamps_.size() <= mostTextures * share;
    };
    if (isWithin(1))
        return;
    std::vector<std::pair<std::uint64_t, Key>> byAge;
    for (const auto& [key, stamp] : stamps_)
        byAge.emplace_back(stamp.lastFrame, key);
    std::ranges::sort(byAge);
    // Going well below the budget spares the next frames this sweep.
    for (const auto& [lastFrame, key] : byAge) {
        if (lastFrame == frame_ || isWithin(0.75))
            break;
        stampBytes_ -= stamps_.extract(key).mapped().byteCount();
    }
}

// The renderer clips to at least one pixel, so a drawing may reach that far.
void SdlCanvas::setClip(const PixelRect& clip) {
    clip_ = {clip.x, clip.y, std::max(clip.width, 1), std::max(clip.height, 1)};
}

void SdlCanvas::applyClip(const PixelRect& clip) {
    clip_ = clip;
    const SDL_Rect area = toSdl(clip.intersection(region_));
    SDL_RenderSetClipRect(renderer_, &area);
}

void SdlCanvas::note(const Drawing& drawing, const Stamp* stamp) {
    record_.add(drawing);
    recordedStamps_.push_back(stamp);
}

void SdlCanvas::fill(const PixelRect& area, Color color) {
    if (color.a == 0 || area.isEmpty())
        return;
    note({.kind = Drawing::Kind::Fill,
          .area = area,
          .clip = clip_,
          .reach = area.intersection(clip_),
          .color = color});
}

void SdlCanvas::drawPicture(const Picture& picture, const PixelRect& part, const PixelRect& area,
                            Color tint) {
    if (area.isEmpty())
        return;
    const auto source = reinterpret_cast<std::uintptr_t>(&picture);
    const Key key{source, 0, paired(part.x, part.y), paired(part.width, part.height),
                  paired(area.width, area.height)};
    const Stamp& stamp = stampFor(key, [&] { return makePictureStamp(picture, part, area); });
    note({.kind = Drawing::Kind::Picture,
          .area = area,
          .clip = clip_,
          .reach = area.intersection(clip_),
          .color = tint,
          .part = part,
          .source = source},
         &stamp);
}

void SdlCanvas::drawText(const TextBlock& block, const PixelRect& area, float scale, Color tint) {
    const int steps = scaleStepsOf(scale);
    if (steps <= 0)
        return;
    const Stamp& stamp = textStamp(block, area, steps, tint);
    // A text's ink may pass its box, as an accent or a tall script does, and that is where it reaches.
    const PixelRect ink{area.x + stamp.area.x, area.y + stamp.area.y, stamp.area.width, stamp.area.height};
    note({.kind = Drawing::Kind::Text,
          .area = area,
          .clip = clip_,
          .reach = ink.intersection(clip_),
          .color = tint,
          .source = block.id,
          .scale = scale},
         &stamp);
}

void SdlCanvas::beginOverlay() {
    note({.kind = Drawing::Kind::BeginOverlay});
}

void SdlCanvas::endOverlay(std::uint8_t opacity) {
    note({.kind = Drawing::Kind::EndOverlay, .color = colors::black.withAlpha(opacity)});
}

int SdlCanvas::scaleStepsOf(float scale) {
    return static_cast<int>(std::lround(scale * scaleSteps));
}

void SdlCanvas::paintFill(const PixelRect& area, Color color) {
    if (color.a == 0 || area.width <= 0 || area.height <= 0)
        return;
    clearIfDue(color.a == 255 ? &area : nullptr);
    const SDL_Rect target = toSdl(area);
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &target);
}

SdlCanvas::Stamp SdlCanvas::makeStamp(const Bitmap& bitmap, int left, int top) const {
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

SdlCanvas::Stamp SdlCanvas::makePictureStamp(const Picture& picture, const PixelRect& part,
                                             const PixelRect& area) const {
    const auto source = pictures_.pixelsOf(picture.path);
    if (const auto color = plainColorOf(*source, part))
        return {.plainColor = *color, .area = {0, 0, area.width, area.height}};
    return makeStamp(resampled(*source, part, area.width, area.height), 0, 0);
}

template <class Maker>
const SdlCanvas::Stamp& SdlCanvas::stampFor(const Key& key, Maker maker) {
    const auto [entry, isNew] = stamps_.try_emplace(key);
    Stamp& stamp = entry->second;
    if (isNew) {
        stamp = maker();
        stampBytes_ += stamp.byteCount();
    }
    stamp.lastFrame = frame_;
    return stamp;
}

void SdlCanvas::paintStamp(const Stamp& stamp, const PixelRect& at, Color tint) {
    const PixelRect area{at.x + stamp.area.x, at.y + stamp.area.y, stamp.area.width, stamp.area.height};
    if (!stamp.texture) {
        paintFill(area, tinted(stamp.plainColor, tint));
        return;
    }
    clearIfDue();
    const SDL_Rect target = toSdl(area);
    SDL_SetTextureBlendMode(stamp.texture.get(),
                            stamp.isOpaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(stamp.texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(stamp.texture.get(), tint.a);
    SDL_RenderCopy(renderer_, stamp.texture.get(), nullptr, &target);
}

const SdlCanvas::Stamp& SdlCanvas::textStamp(const TextBlock& block, const PixelRect& area, int steps,
                                             Color color) {
    const bool isWhole = std::max(area.width, area.height) <= longestWholeText;
    const PixelRect part =
        isWhole ? PixelRect() : PixelRect{clip_.x - area.x, clip_.y - area.y, clip_.width, clip_.height};
    const Key key{0, block.id, paired(part.x, part.y), paired(part.width, part.height),
                  paired(steps, color.r << 16 | color.g << 8 | color.b)};
    return stampFor(key, [&] {
        const TextImage image = typesetter_.rasterise(block.spec, steps / scaleSteps, color,
                                                      isWhole ? std::nullopt : std::optional(part));
        return makeStamp(image.bitmap, image.left, image.top);
    });
}

void SdlCanvas::paintBeginOverlay() {
    clearIfDue();
    PixelRect size;
    if (overlay_)
        SDL_QueryTexture(overlay_.get(), nullptr, nullptr, &size.width, &size.height);
    if (size != output_)
        overlay_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                         output_.width, output_.height));
    overlayFrame_ = frame_;
    SDL_SetRenderTarget(renderer_, overlay_.get());
    applyClip(viewport_);
    paintFill(viewport_, colors::black);
}

void SdlCanvas::paintEndOverlay(std::uint8_t opacity) {
    SDL_SetRenderTarget(renderer_, keptFrame_.get());
    applyClip(viewport_);
    SDL_SetTextureBlendMode(overlay_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(overlay_.get(), opacity);
    SDL_RenderCopy(renderer_, overlay_.get(), nullptr, nullptr);
}

} // namespace sudoku
