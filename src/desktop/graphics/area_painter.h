#pragma once

#include "desktop/graphics/frame_record.h"
#include "desktop/graphics/texture_cache.h"
#include "desktop/graphics/x11_presenter.h"

namespace sudoku {

/// Paints a frame's drawings again within the areas where it changed, into a picture that persists between
/// frames: the renderer's own output where it keeps it, as the software renderer does, and a texture of ours
/// elsewhere. Then it shows that picture, only the areas that changed where the output allows.
class AreaPainter {
public:
    explicit AreaPainter(SDL_Renderer* renderer);

    /// Readies the picture for a frame on an output of this size. False when it holds nothing of the last
    /// frame, so that every pixel has to be painted.
    bool beginFrame(const PixelRect& output);
    /// Paints the drawings within each of the areas, or all of them over the whole output without areas.
    /// Gives the number of pixels painted.
    std::int64_t paint(const std::vector<Drawing>& drawings,
                       const std::optional<std::vector<PixelRect>>& areas, const PixelRect& output,
                       const PixelRect& viewport);
    /// Shows the areas painted, or the whole output without areas.
    void present(const std::optional<std::vector<PixelRect>>& areas, const PixelRect& output);
    /// For a renderer that has lost them.
    void forgetTextures();

private:
    class Pass;

    SDL_Renderer* renderer_;
    /// Where the software renderer's output can be shown a part at a time.
    SDL_Window* softwareWindow_ = nullptr;
    /// Shows that window's small changes without waiting on the display, where it is an X11 window.
    std::unique_ptr<X11Presenter> x11_;
    /// Other renderers forget their output once it is presented, so the frame is kept in a texture.
    bool keepsFrameInTexture_ = false;
    Texture keptFrame_;
    /// What lies under a transition's fade, kept while frames use it.
    Texture overlay_;
};

} // namespace sudoku
