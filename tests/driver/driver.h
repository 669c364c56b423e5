#pragma once

#include "desktop/options.h"
#include "driver/screen.h"
#include "driver/scripted_http.h"
#include "driver/stand_ins.h"
#include "engine/runtime.h"
#include "engine/scene/input.h"
#include "engine/scene/layer.h"

#include <chrono>

namespace sudoku {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

struct DriverOptions {
    float visibleWidth = designWidth;
    /// A window of this many pixels instead: the visible width follows from its shape as in the game, and
    /// frames fill it, with bars where its shape differs from the picture's.
    std::optional<WindowSize> window;
    /// A locale name, such as "de" or "zh_TW".
    std::string locale = "en";
    /// The stored theme: 0 default, 1 sunset, 2 midnight.
    int theme = 0;
    /// Whether the splash screen leads to the tutorial.
    bool isFirstLaunch = false;

    /// Starts a companion server for this driver, on its clock.
    bool hasServer = false;
    /// Or uses one that the test keeps, to share it between data folders.
    std::string serverUrl;
    /// An existing folder in place of a fresh one.
    std::string dataFolder;

    /// Noon of 15 March 2024 in Greenwich.
    std::int64_t unixTime = 1'710'504'000;
    std::uint64_t seed = 1;
    /// Another application than the game, for tests of the engine.
    std::function<std::unique_ptr<Application>()> application;
};

/// A frame drawn only where it changed, as the window draws it, set against the same frame drawn whole.
struct FrameComparison {
    /// The share of the picture that the frame drew.
    double shareDrawn = 0;
    std::size_t differingPixels = 0;
    /// The first of them, in pixels from the top left corner.
    int firstX = 0;
    int firstY = 0;
    /// The drawings of the frame that differ from those of the same frame drawn from scratch, in number,
    /// order or looks; and how many it took from the frame before.
    std::size_t differingDrawings = 0;
    std::size_t drawingsRepeated = 0;
    std::size_t drawings = 0;
};

/// Runs the real application without a display, on a stepped clock, in a fresh data folder; one driver can be
/// running at a time. Time passes only in wait() and the gestures, and before every frame the workers and the
/// real server finish, so that a test runs the same way each time. A missing picture or text fails the test,
/// and a gesture on something that is not on screen throws.
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    Driver(Driver&& other) noexcept;
    ~Driver();

    // The process.
    /// Starts the application and runs its first frame.
    Driver& launch();
    /// Closes the window: the background hook, then the orderly shutdown.
    Driver& quit();
    bool isRunning() const;
    Driver& enterBackground();
    Driver& enterForeground();
    /// Launches if need be, lets the services start, and puts the scene in the splash screen's place.
    Driver& show(const std::function<Ref<Scene>()>& makeScene);
    /// An empty page to add a widget to.
    Layer* showBlankPage();

    // Time.
    Driver& wait(Seconds duration);
    Driver& frame();
    /// Waits for a scene change under way to end.
    Driver& finishTransition();
    /// Throws when the condition has not come true within the limit.
    Driver& waitUntil(const std::function<bool()>& condition, Seconds limit = 15s);
    Driver& waitForText(std::string_view text);
    /// Off: frames no longer wait for the workers and the server, which then race the test.
    void setWaitsForWorkers(bool waits);

    // Gestures. Each ends with a frame.
    Driver& tap(Point location);
    Driver& tap(const Node& node) { return tap(node.worldFrame().center()); }
    Driver& tapText(std::string_view text);
    /// By its file name, such as "menu-btn.png".
    Driver& tapPicture(std::string_view name);
    Driver& longPress(Point location, Seconds duration = 0.6s);
    /// The finger halts before it lifts, so nothing coasts.
    Driver& drag(Point from, Point to, Seconds duration = 0.2s);
    /// The finger lifts in mid-motion.
    Driver& fling(Point from, Point to, Seconds duration = 0.1s);
    /// Two fingers side by side, from one distance to another.
    Driver& pinch(Point center, float fromDistance, float toDistance);
    Driver& turnWheel(Point location, float notches);
    Driver& pressBack();
    /// Into the field that has the caret; throws without one.
    Driver& type(std::string_view text);
    Driver& pressKey(EditKey key);
    /// For gestures of a test's own.
    Input& input() const { return runtime().input(); }

    // What the player sees and hears.
    Screen screen() const;
    bool showsText(std::string_view text) const { return screen().findText(text).has_value(); }
    bool showsTextContaining(std::string_view part) const;
    bool showsPicture(std::string_view name) const { return screen().findPicture(name).has_value(); }
    /// The effects played since the last call.
    std::vector<std::string> takeSounds();
    /// Every shown node of the type in the running scene, in drawing order.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (Node* node : shownNodes()) {
            if (auto* match = dynamic_cast<T*>(node))
                found.push_back(match);
        }
        return found;
    }
    /// The topmost of them, or null.
    template <class T>
    T* find() const {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }
    /// The same, but it throws when there is none.
    template <class T>
    T& shown() const {
        T* node = find<T>();
        if (!node)
            throw std::runtime_error("this is another page; the screen shows " + screen().describe());
        return *node;
    }

    /// Really draws a frame, 960 pixels high, with the software renderer. Like the window, it draws again
    /// only where something changed, into the picture of the frame before.
    void render();
    /// Draws every pixel of the next frame.
    void redrawWhole();
    /// Renders, then draws the same frame again whole, and compares the two pictures.
    FrameComparison compareWithWholeFrame();
    Color pixelAt(Point location);
    void saveScreenshot(const std::string& path);
    std::size_t textureCount() const;

    // Around the game. These outlive a quit.
    RecordingHost& host() const;
    RecordingSound& sound() const;
    ScriptedHttp& http() const;
    SteppedClock& clock() const;
    /// Ends in a slash.
    const std::string& dataFolder() const;
    const std::string& serverUrl() const;
    /// The user-data store, whether the game is running or not.
    void withUserData(const std::function<void(UserData&)>& use);
    /// Every line logged so far, as "tag: text".
    std::vector<std::string> log() const;
    /// Empties the log and the lists of requests, sounds and host calls, which only ever grow.
    void forgetHistory();
    /// Lets the drawing's texture cache go, which fills to its bound and empties in sweeps.
    void forgetTextures();
    /// For a test about a missing picture or text.
    void allowMissingResources();

private:
    struct State;

    void step(double seconds);
    void slide(Point from, Point to, Seconds duration);
    TextField& focus() const;
    std::vector<Node*> shownNodes() const;

    std::unique_ptr<State> state_;
};

} // namespace sudoku
