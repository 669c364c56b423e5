#include "desktop/graphics/x11_presenter.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <utility>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace sudoku {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

/// The serial numbers of the requests that one present sent.
struct Sent {
    unsigned long first = 0;
    unsigned long last = 0;
};

/// What the error handler, which is one for the whole process, needs to tell the presenter's errors from
/// others. The server answers an error some time after the request, when SDL next reads the connection;
/// by then a few more presents may have gone, but not eight.
struct Watch {
    Display* display = nullptr;
    XErrorHandler previous = nullptr;
    std::array<Sent, 8> sent{};
    std::size_t next = 0;
    bool hasFailed = false;
};

Watch watch;

// SDL's handler, beneath ours, ends the process after Xlib's own has printed the error. An error of ours
// means only that the window may lack what was put, which SDL's own update then shows again.
int onError(Display* display, XErrorEvent* error) {
    const auto isOurs = [&](const Sent& sent) {
        return sent.first != 0 && error->serial >= sent.first && error->serial <= sent.last;
    };
    if (display == watch.display && std::ranges::any_of(watch.sent, isOurs)) {
        watch.hasFailed = true;
        return 0;
    }
    return watch.previous ? watch.previous(display, error) : 0;
}

int hostByteOrder() {
    return SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
}

} // namespace

struct X11Presenter::Connection {
    SDL_Window* window = nullptr;
    Display* display = nullptr;
    ::Window drawable = 0;
    Visual* visual = nullptr;
    int depth = 0;
    int bitsPerPixel = 0;
    GC context = nullptr;
};

std::unique_ptr<X11Presenter> X11Presenter::forWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || watch.display || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    // Unless SDL is told otherwise, a window's surface may be a texture of another renderer, which that
    // renderer shows over whatever is put to the window.
    if (SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_TRUE))
        return nullptr;
    auto connection = std::make_unique<Connection>();
    connection->window = window;
    connection->display = info.info.x11.display;
    connection->drawable = info.info.x11.window;
    // The one round trip, at the start. The visual may be TrueColor or DirectColor, as Xvfb's is: a pixel
    // means the same whoever puts it, so its masks alone have to match the surface's.
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(connection->display, connection->drawable, &attributes) || !attributes.visual)
        return nullptr;
    connection->visual = attributes.visual;
    connection->depth = attributes.depth;
    // What the connection was told at its opening: no request.
    int count = 0;
    if (XPixmapFormatValues* formats = XListPixmapFormats(connection->display, &count)) {
        for (int index = 0; index < count; ++index) {
            if (formats[index].depth == connection->depth)
                connection->bitsPerPixel = formats[index].bits_per_pixel;
        }
        XFree(formats);
    }
    // A server of the other byte order would have Xlib turn every pixel round as it copies: SDL's update is
    // left to do that.
    if (connection->bitsPerPixel != 32 || ImageByteOrder(connection->display) != hostByteOrder())
        return nullptr;

    const unsigned long first = NextRequest(connection->display);
    XGCValues values{};
    values.graphics_exposures = False;
    connection->context = XCreateGC(connection->display, connection->drawable, GCGraphicsExposures, &values);
    if (!connection->context)
        return nullptr;
    watch = Watch{.display = connection->display, .previous = XSetErrorHandler(onError)};
    watch.sent[watch.next++] = {first, NextRequest(connection->display) - 1};
    return std::unique_ptr<X11Presenter>(new X11Presenter(std::move(connection)));
}

X11Presenter::X11Presenter(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

X11Presenter::~X11Presenter() {
    XFreeGC(connection_->display, connection_->context);
    XFlush(connection_->display);
    // Whoever set a handler after ours may pass errors on to it: then it stays, and passes them on.
    if (const XErrorHandler current = XSetErrorHandler(watch.previous); current != onError) {
        XSetErrorHandler(current);
        watch.display = nullptr;
        return;
    }
    watch = Watch{};
}

bool X11Presenter::present(const std::vector<SDL_Rect>& areas, int width, int height) {
    const Connection& connection = *connection_;
    if (watch.hasFailed)
        return false;
    // Valid, since the renderer has drawn into it since the window last changed its size.
    SDL_Surface* surface = SDL_GetWindowSurface(connection.window);
    if (!surface || surface->w != width || surface->h != height || !surface->pixels)
        return false;
    const SDL_PixelFormat& format = *surface->format;
    if (format.BitsPerPixel != 24 && format.BitsPerPixel != 32)
        return false;
    if (format.BytesPerPixel * 8 != connection.bitsPerPixel || format.Rmask != connection.visual->red_mask ||
        format.Gmask != connection.visual->green_mask || format.Bmask != connection.visual->blue_mask)
        return false;

    // An image that only describes the surface's pixels: Xlib reads them and never frees them.
    XImage image{};
    image.width = surface->w;
    image.height = surface->h;
    image.format = ZPixmap;
    image.data = static_cast<char*>(surface->pixels);
    image.byte_order = hostByteOrder();
    image.bitmap_unit = 32;
    image.bitmap_bit_order = hostByteOrder();
    image.bitmap_pad = 32;
    image.depth = connection.depth;
    image.bytes_per_line = surface->pitch;
    image.bits_per_pixel = connection.bitsPerPixel;
    image.red_mask = format.Rmask;
    image.green_mask = format.Gmask;
    image.blue_mask = format.Bmask;
    if (!XInitImage(&image))
        return false;

    const unsigned long first = NextRequest(connection.display);
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    for (const SDL_Rect& area : areas) {
        SDL_Rect part;
        if (!SDL_IntersectRect(&area, &whole, &part))
            continue;
        // Without shared memory the pixels are copied into Xlib's buffer, or written to the socket, before
        // this returns: the next frame may paint over them at once.
        XPutImage(connection.display, connection.drawable, connection.context, &image, part.x, part.y, part.x,
                  part.y, static_cast<unsigned>(part.w), static_cast<unsigned>(part.h));
    }
    watch.sent[watch.next] = {first, NextRequest(connection.display) - 1};
    watch.next = (watch.next + 1) % watch.sent.size();
    XFlush(connection.display);
    return true;
}

bool X11Presenter::hasJustFailed() {
    return watch.hasFailed && !std::exchange(isFailureTold_, true);
}

#else

struct X11Presenter::Connection {};

std::unique_ptr<X11Presenter> X11Presenter::forWindow(SDL_Window*) {
    return nullptr;
}

X11Presenter::~X11Presenter() = default;

bool X11Presenter::present(const std::vector<SDL_Rect>&, int, int) {
    return false;
}

bool X11Presenter::hasJustFailed() {
    return false;
}

#endif

} // namespace sudoku
