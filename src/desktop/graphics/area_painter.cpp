#include "desktop/graphics/area_painter.h"

#include <utility>

namespace sudoku {
namespace {

/// A change up to this share of the window is small.
constexpr int smallShare = 8;

SDL_Rect toSdl(const PixelRect& area) {
    return {area.x, area.y, area.width, area.height};
}

Color tinted(Color color, Color tint) {
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b), times(color.a, tint.a)};
}

} // namespace

/// The painting of one area: every drawing is clipped to it, and it is cleared at its first drawing.
class AreaPainter::Pass {
public:
    Pass(AreaPainter& painter, const PixelRect& region, const PixelRect& output, const PixelRect& viewport)
        : painter_(painter),
          renderer_(painter.renderer_),
          region_(region),
          output_(output),
          viewport_(viewport),
          clip_(region) {}

    /// Of a whole frame every drawing is painted, and of an area those that reach into it.
    void run(const std::vector<Drawing>& drawings, bool isWhole) {
        for (const Drawing& drawing : drawings) {
            if (isWhole || !drawing.reach.intersection(region_).isEmpty())
                paint(drawing);
        }
        clearIfDue();
    }

private:
    void paint(const Drawing& drawing);
    void clearIfDue(const PixelRect* opaqueFill = nullptr);
    void applyClip(const PixelRect& clip);
    void paintFill(const PixelRect& area, Color color);
    void paintStamp(const Stamp& stamp, const PixelRect& at, Color tint);
    void beginOverlay();
    void endOverlay(std::uint8_t opacity);

    AreaPainter& painter_;
    SDL_Renderer* renderer_;
    PixelRect region_;
    PixelRect output_;
    PixelRect viewport_;
    PixelRect clip_;
    /// Whether the first drawing has come, and with it the clearing.
    bool hasBegun_ = false;
};

AreaPainter::AreaPainter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (info.flags & SDL_RENDERER_SOFTWARE) {
        softwareWindow_ = window;
        x11_ = X11Presenter::forWindow(window);
    } else {
        keepsFrameInTexture_ = window != nullptr;
    }
}

bool AreaPainter::beginFrame(const PixelRect& output) {
    bool isKept = true;
    if (keepsFrameInTexture_) {
        PixelRect size;
        if (keptFrame_)
            SDL_QueryTexture(keptFrame_.get(), nullptr, nullptr, &size.width, &size.height);
        if (!keptFrame_ || size != output) {
            keptFrame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                               output.width, output.height));
            isKept = false;
        }
    }
    SDL_SetRenderTarget(renderer_, keptFrame_.get());
    return isKept;
}

std::int64_t AreaPainter::paint(const std::vector<Drawing>& drawings,
                                const std::optional<std::vector<PixelRect>>& areas, const PixelRect& output,
                                const PixelRect& viewport) {
    std::int64_t painted = 0;
    const auto paintIn = [&](const PixelRect& region, bool isWhole) {
        Pass(*this, region, output, viewport).run(drawings, isWhole);
        painted += region.area();
    };
    if (!areas) {
        paintIn(output, true);
    } else {
        for (const PixelRect& area : *areas)
            paintIn(area, false);
    }
    if (std::ranges::none_of(
            drawings, [](const Drawing& drawing) { return drawing.kind == Drawing::Kind::BeginOverlay; }))
        overlay_.reset();
    return painted;
}

void AreaPainter::present(const std::optional<std::vector<PixelRect>>& areas, const PixelRect& output) {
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
        std::int64_t changed = 0;
        for (const PixelRect& area : *areas) {
            rects.push_back(toSdl(area));
            changed += area.area();
        }
        // Shared memory, as SDL puts, is faster for a large change; small ones need no wait on the display.
        const bool isSmall = changed <= output.area() / smallShare;
        if (rects.empty() || (isSmall && x11_ && x11_->present(rects, output.width, output.height)))
            return;
        if (x11_ && x11_->hasJustFailed()) {
            // What it put may be missing from the window, but the surface holds the whole frame.
            SDL_UpdateWindowSurface(softwareWindow_);
            return;
        }
        SDL_UpdateWindowSurfaceRects(softwareWindow_, rects.data(), static_cast<int>(rects.size()));
    } else {
        SDL_RenderPresent(renderer_);
    }
}

void AreaPainter::forgetTextures() {
    overlay_.reset();
    keptFrame_.reset();
}

void AreaPainter::Pass::paint(const Drawing& drawing) {
    switch (drawing.kind) {
    case Drawing::Kind::Fill:
        applyClip(drawing.clip);
        paintFill(drawing.area, drawing.color);
        break;
    case Drawing::Kind::Picture:
        applyClip(drawing.clip);
        paintStamp(*drawing.stamp, drawing.area, drawing.color);
        break;
    case Drawing::Kind::Text:
        applyClip(drawing.clip);
        // A text has a texture in each of its colours. The software renderer blends an untinted texture
        // several times faster than a tinted one, and a full 16x16 board draws 4,096 notes; emoji stay emoji.
        paintStamp(*drawing.stamp, drawing.area, colors::white.withAlpha(drawing.color.a));
        break;
    case Drawing::Kind::BeginOverlay: beginOverlay(); break;
    case Drawing::Kind::EndOverlay: endOverlay(drawing.color.a); break;
    }
}

// Most frames begin with an opaque background over the whole game, and clearing the frame first would then
// only cost time: an area is cleared at its first drawing unless that drawing covers it.
void AreaPainter::Pass::clearIfDue(const PixelRect* opaqueFill) {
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

void AreaPainter::Pass::applyClip(const PixelRect& clip) {
    clip_ = clip;
    const SDL_Rect area = toSdl(clip.intersection(region_));
    SDL_RenderSetClipRect(renderer_, &area);
}

void AreaPainter::Pass::paintFill(const PixelRect& area, Color color) {
    if (color.a == 0 || area.width <= 0 || area.height <= 0)
        return;
    clearIfDue(color.a == 255 ? &area : nullptr);
    const SDL_Rect target = toSdl(area);
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &target);
}

void AreaPainter::Pass::paintStamp(const Stamp& stamp, const PixelRect& at, Color tint) {
    const PixelRect area = stamp.inkAt(at);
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

void AreaPainter::Pass::beginOverlay() {
    clearIfDue();
    Texture& overlay = painter_.overlay_;
    PixelRect size;
    if (overlay)
        SDL_QueryTexture(overlay.get(), nullptr, nullptr, &size.width, &size.height);
    if (size != output_)
        overlay.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                        output_.width, output_.height));
    SDL_SetRenderTarget(renderer_, overlay.get());
    applyClip(viewport_);
    paintFill(viewport_, colors::black);
}

void AreaPainter::Pass::endOverlay(std::uint8_t opacity) {
    SDL_SetRenderTarget(renderer_, painter_.keptFrame_.get());
    applyClip(viewport_);
    SDL_SetTextureBlendMode(painter_.overlay_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(painter_.overlay_.get(), opacity);
    SDL_RenderCopy(renderer_, painter_.overlay_.get(), nullptr, nullptr);
}

} // namespace sudoku
