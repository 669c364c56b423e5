#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

namespace sudoku {

/// Shows areas of a software-drawn X11 window's surface with plain image puts, which copy the pixels into the
/// connection as they are made and need no reply, so that showing a small change costs no wait on the X
/// server: SDL's own update puts through shared memory and then waits for the server to have read it. Made
/// only where every bit of the surface's pixels means to the X server what it means to SDL.
class X11Presenter {
public:
    /// None where the window is not on X11, its surface is not the X framebuffer itself, the surface's pixels
    /// do not match the window's visual, or another presenter is alive.
    static std::unique_ptr<X11Presenter> forWindow(SDL_Window* window);
    ~X11Presenter();
    X11Presenter(const X11Presenter&) = delete;
    X11Presenter& operator=(const X11Presenter&) = delete;

    /// Puts those areas of the window's surface, which must be `width` by `height` pixels, to the window.
    /// False, having put nothing, when the surface no longer matches that size or the window's visual, or
    /// after the server has refused something this presenter sent.
    bool present(const std::vector<SDL_Rect>& areas, int width, int height);
    /// True once, at the first call after the X server has refused something that this presenter sent, so
    /// that the window may miss what was put. From then on the presenter puts nothing, but it lives on to
    /// take the errors that may still come of its requests.
    bool hasJustFailed();

private:
    struct Connection;

    explicit X11Presenter(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> connection_;
    bool isFailureTold_ = false;
};

} // namespace sudoku
