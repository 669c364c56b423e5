#pragma once

#include "desktop/options.h"
#include "desktop/owned.h"
#include "engine/core/geometry.h"
#include "engine/platform/platform.h"

#include <SDL.h>

#include <functional>

namespace sudoku {

struct Bitmap;

/// Fixed by the window's shape when it opens. A window wider or narrower than the pages are laid out for
/// shows the nearest shape they are, centred between bars, as a window resized later does.
float visibleWidthFor(WindowSize window);
/// From design units in a picture of that size to the coordinates of a window of that size.
Transform placementIn(Size picture, Size window);

/// The game's window with its renderer, and the system's text input, which belongs to it.
class Window : public Keyboard {
public:
    /// Throws StartError when there is no display. `beside` is called once SDL's core has started, to set off
    /// work that runs while the video driver starts, which takes the most time.
    explicit Window(std::optional<WindowSize> size, const std::function<void()>& beside = {});

    SDL_Renderer* renderer() const { return renderer_.get(); }
    Size visibleSize() const { return visibleSize_; }
    /// From the window's coordinates, as the mouse reports them.
    Point toDesignUnits(Point inWindow) const;
    Size size() const;

    void setIcon(const Bitmap& icon);
    void minimise();

    void beginTextInput(const Rect& caret) override;
    void endTextInput() override;
    std::string clipboardText() override;

private:
    /// SDL itself, from first to last.
    struct Video {
        explicit Video(const std::function<void()>& beside);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    /// From design units to the window's coordinates.
    Transform placement() const;

    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Size visibleSize_;
};

} // namespace sudoku
