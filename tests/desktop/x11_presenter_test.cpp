#include "desktop/graphics/x11_presenter.h"
#include "desktop/loaded_library.h"
#include "desktop/owned.h"
#include "driver/real_window.h"

#include <gmock/gmock.h>

// Last, for the names that Xlib defines as macros.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace sudoku {
namespace {

/// A software-drawn SDL window on a display of its own, with what Xlib gives to read back what it shows.
class X11Window : public testing::Test {
protected:
    X11Window() : display_({200, 100}) {
        setenv("DISPLAY", display_.name().c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(SDL_GetError());
        window_.reset(SDL_CreateWindow("x11", 0, 0, 200, 100, SDL_WINDOW_SHOWN));
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!window_ || !SDL_GetWindowWMInfo(window_.get(), &info) || !xlib_.find(getImage_, "XGetImage") ||
            !xlib_.find(destroyWindow_, "XDestroyWindow") || !xlib_.find(sync_, "XSync") ||
            !xlib_.find(setErrorHandler_, "XSetErrorHandler"))
            throw std::runtime_error("no X11 window");
        xDisplay_ = info.info.x11.display;
        xWindow_ = info.info.x11.window;
        surface_ = SDL_GetWindowSurface(window_.get());
    }
    ~X11Window() override {
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void fill(const SDL_Rect& area, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        SDL_FillRect(surface_, &area, SDL_MapRGB(surface_->format, r, g, b));
    }

    /// A pattern in which every pixel differs from its neighbours in each channel.
    void paintPattern(int seed) {
        for (int y = 0; y < surface_->h; ++y) {
            auto* row =
                reinterpret_cast<std::uint32_t*>(static_cast<char*>(surface_->pixels) + y * surface_->pitch);
            for (int x = 0; x < surface_->w; ++x)
                row[x] = SDL_MapRGB(surface_->format, (x * 7 + seed) & 0xFF, (y * 13 + seed) & 0xFF,
                                    (x * y + seed) & 0xFF);
        }
    }

    /// The colour of each pixel that the window shows, as its surface would hold it.
    std::vector<std::uint32_t> shown() const {
        const auto destroy = [](XImage* image) { XDestroyImage(image); };
        const std::unique_ptr<XImage, decltype(destroy)> image(
            getImage_(xDisplay_, xWindow_, 0, 0, 200, 100, AllPlanes, ZPixmap));
        if (!image)
            throw std::runtime_error("the window cannot be read");
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x)
                pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image.get(), x, y)) & 0xFFFFFF);
        }
        return pixels;
    }

    std::vector<std::uint32_t> held() const {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 100; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const char*>(surface_->pixels) + y * surface_->pitch);
            for (int x = 0; x < 200; ++x)
                pixels.push_back(row[x] & 0xFFFFFF);
        }
        return pixels;
    }

    std::uint32_t shownAt(std::size_t x, std::size_t y) const { return shown()[y * 200 + x]; }
    std::uint32_t rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
        return SDL_MapRGB(surface_->format, r, g, b) & 0xFFFFFF;
    }

    VirtualDisplay display_;
    LoadedLibrary xlib_{"libX11.so.6"};
    decltype(&::XGetImage) getImage_ = nullptr;
    decltype(&::XDestroyWindow) destroyWindow_ = nullptr;
    decltype(&::XSync) sync_ = nullptr;
    decltype(&::XSetErrorHandler) setErrorHandler_ = nullptr;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Display* xDisplay_ = nullptr;
    ::Window xWindow_ = 0;
    SDL_Surface* surface_ = nullptr;
};

TEST_F(X11Window, PutsTheAreasPixelForPixelAsSdlShowsTheWholeAndNothingBeside) {
    const auto presenter = X11Presenter::forWindow(window_.get());
    ASSERT_NE(presenter, nullptr);
    paintPattern(0);
    SDL_UpdateWindowSurface(window_.get());
    ASSERT_EQ(shown(), held()) << "by SDL";

    paintPattern(101);
    ASSERT_TRUE(presenter->present({{0, 0, 200, 100}}, 200, 100));
    EXPECT_EQ(shown(), held()) << "every pixel, put by the presenter";

    // Only the areas go, clipped to the window; the rest of the surface's change stays unseen.
    const std::vector<std::uint32_t> pattern = held();
    fill({0, 0, 200, 100}, 0, 0, 255);
    fill({10, 20, 30, 40}, 255, 0, 0);
    fill({190, 90, 10, 10}, 0, 255, 0);
    ASSERT_TRUE(presenter->present({{10, 20, 30, 40}, {190, 90, 50, 50}, {-20, -20, 10, 10}}, 200, 100));
    EXPECT_EQ(shownAt(10, 20), rgb(255, 0, 0));
    EXPECT_EQ(shownAt(39, 59), rgb(255, 0, 0));
    EXPECT_EQ(shownAt(199, 99), rgb(0, 255, 0));
    EXPECT_EQ(shownAt(100, 50), pattern[50 * 200 + 100]);
    EXPECT_EQ(shownAt(9, 20), pattern[20 * 200 + 9]);
    EXPECT_EQ(shownAt(40, 20), pattern[20 * 200 + 40]);

    // A surface of another size than the frame's is left to SDL.
    EXPECT_FALSE(presenter->present({{0, 0, 10, 10}}, 300, 100));
}

// SDL's handler ends the game at any error of the X server's; one that a put has brought about only stops the
// presenter, and is told once.
TEST_F(X11Window, OutlivesAnErrorOfItsOwnAndStopsPutting) {
    auto presenter = X11Presenter::forWindow(window_.get());
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(X11Presenter::forWindow(window_.get()), nullptr) << "one at a time";
    ASSERT_TRUE(presenter->present({{0, 0, 10, 10}}, 200, 100));
    EXPECT_FALSE(presenter->hasJustFailed());

    destroyWindow_(xDisplay_, xWindow_);
    ASSERT_TRUE(presenter->present({{0, 0, 10, 10}}, 200, 100));
    sync_(xDisplay_, False);
    EXPECT_TRUE(presenter->hasJustFailed());
    EXPECT_FALSE(presenter->hasJustFailed());
    EXPECT_FALSE(presenter->present({{0, 0, 10, 10}}, 200, 100));

    // SDL's own requests for the window that is gone fail too.
    presenter.reset();
    setErrorHandler_([](Display*, XErrorEvent*) { return 0; });
    window_.reset();
    sync_(xDisplay_, False);
}

} // namespace
} // namespace sudoku
