#include "desktop/main_loop.h"

#include "desktop/graphics/picture_files.h"
#include "desktop/graphics/sdl_canvas.h"
#include "desktop/mixer_sound.h"
#include "desktop/window.h"
#include "engine/data/log.h"
#include "engine/runtime.h"
#include "engine/scene/input.h"
#include "engine/scene/scene_stack.h"

#include <malloc.h>

#include <csignal>
#include <thread>

namespace sudoku {
namespace {

/// The mouse is one more finger.
constexpr int mouseFinger = -1;

sigset_t quitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Started under nohup, the game is meant to outlive its terminal.
    struct sigaction hangUp{};
    if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN)
        sigaddset(&signals, SIGHUP);
    return signals;
}

void pushEvent(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

void awaitQuitSignals(const std::stop_token& stop) {
    const std::stop_callback interrupt(stop, [self = pthread_self()] { pthread_kill(self, SIGINT); });
    const sigset_t signals = quitSignals();
    for (int number = 0; sigwait(&signals, &number) == 0 && !stop.stop_requested();)
        pushEvent(SDL_QUIT);
}

/// When the display goes away, as at a logout, Xlib ends the process from inside the event loop. This saves
/// the game first.
class LastWords {
public:
    explicit LastWords(Runtime& runtime) {
        [[maybe_unused]] static const int registration = std::atexit(speak);
        running = &runtime;
    }
    LastWords(const LastWords&) = delete;
    LastWords& operator=(const LastWords&) = delete;
    ~LastWords() { running = nullptr; }

private:
    static void speak() {
        if (!running)
            return;
        running->enterBackground();
        // Other threads are still at work, so nothing more may be torn down.
        std::_Exit(EXIT_FAILURE);
    }

    static inline Runtime* running = nullptr;
};

bool isPaste(const SDL_Keysym& key) {
    // A layout without Latin letters has no V: there it is the key in V's place.
    const bool isV = key.sym == SDLK_v || (key.sym > SDLK_DELETE && key.scancode == SDL_SCANCODE_V);
    return (isV && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

std::optional<EditKey> editKeyOf(const SDL_Keysym& key) {
    if (isPaste(key))
        return EditKey::Paste;
    switch (key.sym) {
    case SDLK_TAB: return (key.mod & KMOD_SHIFT) ? EditKey::PreviousField : EditKey::NextField;
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_UP: return EditKey::Up;
    case SDLK_DOWN: return EditKey::Down;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Enter;
    default: return std::nullopt;
    }
}

} // namespace

void deferQuitSignals() {
    const sigset_t signals = quitSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

void MainLoop::wake() {
    pushEvent(SDL_USEREVENT);
}

void MainLoop::run() {
    const std::jthread signalListener(awaitQuitSignals);
    const LastWords lastWords(runtime_);
    while (!runtime_.hasQuit()) {
        // Time catches up before the events, so that what they start begins now and not when the sleep began.
        runtime_.update();
        for (SDL_Event event; !runtime_.hasQuit() && SDL_PollEvent(&event);)
            handle(event);
        drawIfDue();
        sound_.update();
        if (!runtime_.hasQuit()) {
            handBackFreedMemory();
            sleep();
        }
    }
    runtime_.enterBackground();
}

void MainLoop::drawIfDue() {
    const double now = runtime_.clock().steadySeconds();
    if (now < nextFrame_)
        return;
    nextFrame_ = (now - nextFrame_ < frameInterval ? nextFrame_ : now) + frameInterval;
    if (!runtime_.needsDrawing())
        return;
    canvas_.drawFrame(runtime_);
    if (!std::exchange(hasDrawn_, true)) {
        logLine(LogLevel::Debug, "main", "first frame");
        if (afterFirstFrame_)
            std::exchange(afterFirstFrame_, {})();
    }
}

std::optional<double> MainLoop::restSeconds() const {
    std::optional<double> due = runtime_.needsDrawing() ? 0.0 : runtime_.secondsUntilUpdate();
    if (const std::optional<double> rest = sound_.secondsUntilRest())
        due = std::min(due.value_or(*rest), *rest);
    if (!due)
        return std::nullopt;
    return std::max(*due, nextFrame_ - runtime_.clock().steadySeconds());
}

void MainLoop::sleep() const {
    const std::optional<double> seconds = restSeconds();
    SDL_WaitEventTimeout(nullptr, seconds ? static_cast<int>(std::ceil(*seconds * 1000)) : -1);
}

// A page that has come leaves freed behind it what the one before held, the pictures it decoded and the
// work it did, and the allocator would keep all of that for the rest of the run. It goes back once, when
// the loop first rests a while under the new page, with the pictures decoded for it ahead that it has not
// drawn.
void MainLoop::handBackFreedMemory() {
    constexpr double longRest = 0.25;
    const SceneStack& scenes = runtime_.scenes();
    if (scenes.isChanging() || scenes.running() == settledScene_)
        return;
    if (const std::optional<double> seconds = restSeconds(); seconds && *seconds < longRest)
        return;
    settledScene_ = scenes.running();
    pictures_.settle();
    malloc_trim(0);
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: runtime_.quit(); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: handleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT: handleText(event); break;
    case SDL_RENDER_DEVICE_RESET:
        canvas_.forgetTextures();
        runtime_.requestDrawing();
        break;
    case SDL_RENDER_TARGETS_RESET:
        canvas_.redrawWhole();
        runtime_.requestDrawing();
        break;
    default: break;
    }
}

void MainLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: runtime_.enterBackground(); break;
    // Some desktops never say that a minimised window is back, but it does get the focus.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: runtime_.enterForeground(); break;
    // The frame persists in our hands, but whatever the window showed of it may be gone.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        canvas_.redrawWhole();
        runtime_.requestDrawing();
        break;
    default: break;
    }
}

void MainLoop::handleMouse(const SDL_Event& event) {
    Input& input = runtime_.input();
    const auto at = [this](int x, int y) { return window_.toDesignUnits({x + 0.5, y + 0.5}); };
    if (event.type == SDL_MOUSEMOTION) {
        input.touchMoved(mouseFinger, at(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        input.turnWheel(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    } else if (event.button.button == SDL_BUTTON_LEFT && event.type == SDL_MOUSEBUTTONDOWN) {
        // A window that is clicked is in the foreground, whatever the desktop has reported.
        runtime_.enterForeground();
        input.touchBegan(mouseFinger, at(event.button.x, event.button.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        input.touchEnded(mouseFinger, at(event.button.x, event.button.y));
    }
}

void MainLoop::handleFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const auto id = static_cast<int>(event.fingerId & 0x7FFFFFFF);
    const Point location =
        window_.toDesignUnits({event.x * window_.size().width, event.y * window_.size().height});
    if (event.type == SDL_FINGERDOWN)
        runtime_.input().touchBegan(id, location);
    else if (event.type == SDL_FINGERMOTION)
        runtime_.input().touchMoved(id, location);
    else
        runtime_.input().touchEnded(id, location);
}

void MainLoop::handleText(const SDL_Event& event) {
    // A composition too long for the event itself comes in memory that is ours to free.
    const Owned<char, SDL_free> longText(event.type == SDL_TEXTEDITING_EXT ? event.editExt.text : nullptr);
    TextField* field = runtime_.input().focus();
    if (!field)
        return;
    if (event.type == SDL_TEXTINPUT)
        field->insertText(event.text.text);
    else if (event.type == SDL_TEXTEDITING)
        field->setComposition(event.edit.text);
    else if (longText)
        field->setComposition(longText.get());
}

void MainLoop::handleKey(const SDL_KeyboardEvent& event) {
    Input& input = runtime_.input();
    const bool isBack = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
    if (isBack && !event.repeat)
        input.pressBack();
    else if (const auto key = editKeyOf(event.keysym); key && input.focus())
        input.focus()->pressKey(*key);
}

} // namespace sudoku
