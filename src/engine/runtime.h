#pragma once

#include "engine/application.h"
#include "engine/core/geometry.h"
#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/core/subscription.h"
#include "engine/platform/platform.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sudoku {

class Canvas;
class Input;
class Node;
class SceneStack;
class Scheduler;
class UserData;
struct HttpRequest;
struct HttpResponse;

inline constexpr float designWidth = 1440;
inline constexpr float designHeight = 2560;
inline constexpr double frameInterval = 1.0 / 60;
/// In the data folder.
inline constexpr std::string_view userDataFileName = "userdata.plist";

/// What fixed sizes are multiplied by in a place of that width: they shrink below the design width and never
/// grow.
constexpr float scaleForWidth(float width) {
    return std::min(1.0F, width / designWidth);
}

struct RuntimeSettings {
    float visibleWidth = designWidth;
    /// Both folders exist; both paths end in a slash.
    std::string resourceFolder;
    std::string dataFolder;
    /// The game server's base URL, ending in a slash.
    std::string serverUrl;
};

/// The running game: its scenes, time, input and storage, and the way to the platform. There is one at a
/// time, reached through runtime(). Main thread only, unless an operation says otherwise.
class Runtime {
public:
    Runtime(Platform platform, RuntimeSettings settings);
    /// The orderly shutdown: the running scene exits, the scenes go, then the application.
    ~Runtime();

    const RuntimeSettings& settings() const { return settings_; }
    Size visibleSize() const { return {settings_.visibleWidth, designHeight}; }

    Clock& clock() const { return platform_.clock; }
    Host& host() const { return platform_.host; }
    SoundPlayer& sound() const { return platform_.sound; }
    PictureCache& pictures() const { return platform_.pictures; }
    Typesetter& typesetter() const { return platform_.typesetter; }
    Keyboard& keyboard() const { return platform_.keyboard; }

    SceneStack& scenes() const;
    NotificationCenter& notifications() const;
    /// Any thread.
    UserData& userData() const;

    /// The full path of a resource such as "sound/btn.mp3". Any thread.
    std::string resourcePath(std::string_view name) const;
    std::optional<std::string> readResource(std::string_view name) const;

    /// Runs the task on the main thread in the next frame; dropped at shutdown. Any thread.
    void post(std::function<void()> task);
    /// A one-shot timer for something that is not a node.
    Subscription after(double seconds, std::function<void()> callback);
    /// The reply arrives on the main thread, never during this call, and not once the subscription has gone.
    Subscription sendHttp(HttpRequest request, std::function<void(const HttpResponse&)> onReply);

    /// Ends the application at the next frame.
    void quit();

    // For the main loop.
    void launch(std::unique_ptr<Application> application);
    Application& application() const;
    Input& input() const;
    void enterBackground();
    void enterForeground();
    /// Brings time up to the clock: runs due actions and schedules, posted tasks and scene changes.
    void update();
    /// How long the loop may sleep before the next update; none when only input or a task can change things.
    std::optional<double> secondsUntilUpdate() const;
    bool needsDrawing() const;
    void draw(Canvas& canvas);
    bool hasQuit() const;

    // For the scene graph.
    Scheduler& scheduler() const;
    void requestDrawing();
    /// Keeps a node that has left the tree alive while code may still be running on it.
    void keepUntilFrameEnd(Ref<Node> node);

private:
    struct State;

    Platform platform_;
    RuntimeSettings settings_;
    std::unique_ptr<State> state_;
};

Runtime& runtime();

inline Size visibleSize() {
    return runtime().visibleSize();
}

} // namespace sudoku
