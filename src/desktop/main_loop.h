#pragma once

#include <SDL_events.h>

#include <functional>
#include <optional>

namespace sudoku {

class MixerSound;
class PictureFiles;
class Scene;
class Runtime;
class SdlCanvas;
class Window;

/// Holds back SIGINT, SIGTERM and SIGHUP for the main loop, which takes them as a request to close the
/// window. Call it before starting any thread, since threads inherit the setting.
void deferQuitSignals();

/// Feeds the window's events to the runtime and draws when something has changed; otherwise it sleeps.
class MainLoop {
public:
    MainLoop(Runtime& runtime, Window& window, SdlCanvas& canvas, PictureFiles& pictures, MixerSound& sound)
        : runtime_(runtime), window_(window), canvas_(canvas), pictures_(pictures), sound_(sound) {}

    /// Returns when the window is closed or the game quits, after the game has gone to the background.
    void run();
    /// For what the first frame can do without, and should not wait for.
    void afterFirstFrame(std::function<void()> work) { afterFirstFrame_ = std::move(work); }

    /// Ends the loop's sleep. Any thread.
    static void wake();

private:
    /// How long the loop may sleep; none, until something comes.
    std::optional<double> restSeconds() const;
    void sleep() const;
    void drawIfDue();
    void handBackFreedMemory();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleText(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& event);

    Runtime& runtime_;
    Window& window_;
    SdlCanvas& canvas_;
    PictureFiles& pictures_;
    MixerSound& sound_;
    std::function<void()> afterFirstFrame_;
    double nextFrame_ = 0;
    bool hasDrawn_ = false;
    /// The scene that the loop last rested under after it had come.
    const Scene* settledScene_ = nullptr;
};

} // namespace sudoku
