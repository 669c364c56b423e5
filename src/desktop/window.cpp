/*
 * Opens SDL, the window and its renderer, and converts between design units and window
 * coordinates. Video comes up first and goes down last, because the window and renderer live
 * inside it. The visible size is settled once in the constructor, whereas the placement is worked
 * out afresh from the current window size on each call, so a resize needs no bookkeeping. Failures
 * while starting are thrown as StartError with SDL's own reason.
 */
#include "desktop/window.h"

#include "desktop/graphics/sdl_canvas.h"
#include "engine/runtime.h"

#include <filesystem>

namespace sudoku {
namespace {

/// The pages are laid out for these, the shapes of tall phones up to 3:4.
constexpr float narrowestVisibleWidth = 1080;
constexpr float widestVisibleWidth = 1920;
/// Leaves room for the title bar.
constexpr float shareOfScreen = 0.92F;

// Without one, OpenGL is emulated: slower to start, and larger, than SDL's own software renderer.
bool hasGraphicsCard() {
    std::error_code error;
    return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidiactl", error);
}

WindowSize fittedToScreen() {
    // These bounds stand in when SDL cannot tell the screen's.
    SDL_Rect screen{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &screen);
    // The unit keeps the window at 9:16. On 1920x1080, min(213, 67) * 0.92 is cut to 61, which
    // gives 549x976; the floor of 20 gives at least 180x320.
    const int unit = std::max(static_cast<int>(std::min(screen.w / 9, screen.h / 16) * shareOfScreen), 20);
    return {9 * unit, 16 * unit};
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

[[noreturn]] void fail(const std::string& what) {
    throw StartError(what + ": " + SDL_GetError());
}

} // namespace

float visibleWidthFor(WindowSize window) {
    const float width = std::round(designHeight * static_cast<float>(window.width) / window.height);
    return std::clamp(width, narrowestVisibleWidth, widestVisibleWidth);
}

Transform placementIn(Size picture, Size window) {
    const PixelRect shown =
        letterbox(picture, static_cast<int>(window.width), static_cast<int>(window.height));
    const float scale = shown.height / picture.height;
    // Design y grows upwards and window y downwards, hence the negative scale: y = 0 lands on the
    // lower edge of the shown picture, and y = picture.height on its upper edge.
    return {{scale, -scale}, {shown.x, shown.y + shown.height}};
}

Window::Video::Video(const std::function<void()>& beside) {
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER"))
        throw StartError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // Left to itself, SDL would fall back on a driver that shows nothing. The environment overrides these
    // hints.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !isSet("WAYLAND_DISPLAY") ? "x11" : "wayland,x11");
    // Without this SDL would catch SIGINT and SIGTERM and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Otherwise a touch would arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!hasGraphicsCard()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        if (!isSet("WAYLAND_DISPLAY"))
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // The core may fork a helper to reach the session bus, and whatever runs beside that slows it as much.
    // The video driver then reads the keyboard's tables and the input method's, with no need of other
    // threads.
    if (SDL_Init(SDL_INIT_EVENTS) != 0)
        fail("cannot start SDL");
    if (beside)
        beside();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // The reason is copied before SDL_Quit, which may discard it. SDL has to be shut down by
        // hand here, since a constructor that throws never gets its destructor run.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw StartError("cannot open the display: " + reason);
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(std::optional<WindowSize> size, const std::function<void()>& beside) : video_(beside) {
    const WindowSize wanted = size ? *size : fittedToScreen();
    visibleSize_ = {visibleWidthFor(wanted), designHeight};
    window_.reset(SDL_CreateWindow("sudoku", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.width,
                                   wanted.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // A throw from here on still shuts SDL down, because video_ is already complete and is
    // destroyed with the other members.
    if (!window_)
        fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), 90, 160);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, hasGraphicsCard() ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer_)
        fail("cannot draw in the window");
    // SDL turns text input on by itself on desktops; it should run only between beginTextInput and
    // endTextInput.
    SDL_StopTextInput();
}

Size Window::size() const {
    WindowSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return {size.width, size.height};
}

Transform Window::placement() const {
    return placementIn(visibleSize_, size());
}

Point Window::toDesignUnits(Point inWindow) const {
    return placement().undo(inWindow);
}

void Window::setIcon(const Bitmap& icon) {
    constexpr int side = 128;
    if (icon.pixels.empty())
        return;
    Bitmap small = resampled(icon, {0, 0, icon.width, icon.height}, side, side);
    // The surface borrows the pixels of `small`, which is declared earlier and so outlives it. A
    // row is 128 * 4 = 512 bytes.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        small.pixels.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::minimise() {
    SDL_MinimizeWindow(window_.get());
}

void Window::beginTextInput(const Rect& caret) {
    // The caret's top-left corner in design units is also its top-left in the window, as SDL_Rect
    // wants it. The height takes scale.x because scale.y is negative.
    const Point corner = placement().apply(Point(caret.left(), caret.top()));
    const SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y), 1,
                        static_cast<int>(caret.height * placement().scale.x)};
    // Input that is already running is not started again, but the rectangle is updated on each
    // call, so the input method can follow a moving caret.
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

void Window::endTextInput() {
    SDL_StopTextInput();
}

std::string Window::clipboardText() {
    // SDL hands over a copy that has to go back through SDL_free.
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

} // namespace sudoku
