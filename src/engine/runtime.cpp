/*
 * Joins the clock, scenes, input, timers and user data into one main loop. Each update advances
 * the scheduler, runs the tasks posted to the mailbox, advances the scenes and input, and lastly
 * frees the nodes that departed. secondsUntilUpdate tells the loop how long it may sleep, and a
 * post wakes it. The mailbox has a lock because replies reach it from other threads; the rest of
 * the state has none here.
 */
#include "engine/runtime.h"

#include "engine/core/user_data.h"
#include "engine/data/files.h"
#include "engine/data/kept_file.h"
#include "engine/platform/http.h"
#include "engine/scene/input.h"
#include "engine/scene/painter.h"
#include "engine/scene/scene_stack.h"
#include "engine/scene/timeline.h"

#include <cassert>
#include <mutex>

namespace sudoku {
namespace {

// Cleared only at the end of the destructor, so that runtime() still works for nodes and the
// application while they are torn down.
Runtime* current = nullptr;

/// Tasks on their way to the main thread. Requests in flight share it, so a late reply finds it closed.
class Mailbox {
public:
    explicit Mailbox(std::function<void()> wake) : wake_(std::move(wake)) {}

    void add(std::function<void()> task) {
        const std::scoped_lock lock(mutex_);
        if (isClosed_)
            return;
        tasks_.push_back(std::move(task));
        // Called with the mutex held, so `wake` must not call back into this mailbox.
        wake_();
    }

    // Hands over the whole batch, so that tasks run without the lock and may post more.
    std::vector<std::function<void()>> take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(tasks_, {});
    }

    bool isEmpty() const {
        const std::scoped_lock lock(mutex_);
        return tasks_.empty();
    }

    void close() {
        const std::scoped_lock lock(mutex_);
        isClosed_ = true;
    }

private:
    mutable std::mutex mutex_;
    std::function<void()> wake_;
    std::vector<std::function<void()>> tasks_;
    bool isClosed_ = false;
};

} // namespace

/// What the keepers of files knew belongs to one run: a file that could not be read in one may be read in
/// the next.
struct KeepersOfOneRun {
    KeepersOfOneRun() { KeptFile::forgetAll(); }
    ~KeepersOfOneRun() { KeptFile::forgetAll(); }
    KeepersOfOneRun(const KeepersOfOneRun&) = delete;
    KeepersOfOneRun& operator=(const KeepersOfOneRun&) = delete;
};

struct Runtime::State {
    // Must stay the first member: it is built before the others and destroyed after them, so
    // forgetAll runs before any of them exists and again when all are gone.
    KeepersOfOneRun keepers;
    UserData userData;
    std::shared_ptr<Mailbox> mailbox;
    NotificationCenter notifications;
    Scheduler scheduler;
    SceneStack scenes;
    Input input;
    /// Always on stage, in no scene: carries the timers of after().
    Ref<Node> timers = make<Node>();
    std::vector<Ref<Node>> departed;
    std::unique_ptr<Application> application;
    double lastUpdate = 0;
    unsigned timerCount = 0;
    bool needsDrawing = true;
    bool isInBackground = false;
    bool hasQuit = false;

    State(const std::string& dataFolder, const std::function<void()>& wake)
        : userData(dataFolder + std::string(userDataFileName)), mailbox(std::make_shared<Mailbox>(wake)) {}

    void releaseDeparted() {
        scheduler.prune();
        // In the order they left, since a page may point to the one below it; destructors may add more.
        while (!departed.empty()) {
            // The batch is moved out first, as a destructor that calls keepUntilFrameEnd would
            // otherwise grow the vector being walked.
            for (Ref<Node>& node : std::exchange(departed, {}))
                node = nullptr;
        }
    }
};

Runtime& runtime() {
    assert(current);
    return *current;
}

Runtime::Runtime(Platform platform, RuntimeSettings settings)
    : platform_(std::move(platform)),
      settings_(std::move(settings)),
      state_(std::make_unique<State>(settings_.dataFolder, platform_.wake)) {
    assert(!current);
    // State is already built by now, so the constructors of its members must not call runtime().
    current = this;
    files::removeUnfinishedWrites(settings_.dataFolder);
    // The first update measures from here; from 0 it could hand the timers one huge step.
    state_->lastUpdate = clock().steadySeconds();
    state_->timers->enterStage();
}

// The order matters. Scenes go while the application still exists for their nodes. The mailbox is
// closed before it is emptied, so that no late reply slips in between. The second releaseDeparted
// frees what the application and the timer node left behind.
Runtime::~Runtime() {
    input().cancelTouches();
    input().setFocus(nullptr);
    scenes().clear();
    state_->releaseDeparted();
    state_->mailbox->close();
    state_->mailbox->take();
    state_->application.reset();
    state_->timers->exitStage();
    state_->releaseDeparted();
    current = nullptr;
}

SceneStack& Runtime::scenes() const {
    return state_->scenes;
}

NotificationCenter& Runtime::notifications() const {
    return state_->notifications;
}

UserData& Runtime::userData() const {
    return state_->userData;
}

// Valid only after launch has stored the application.
Application& Runtime::application() const {
    return *state_->application;
}

Input& Runtime::input() const {
    return state_->input;
}

Scheduler& Runtime::scheduler() const {
    return state_->scheduler;
}

std::string Runtime::resourcePath(std::string_view name) const {
    return settings_.resourceFolder + std::string(name);
}

std::optional<std::string> Runtime::readResource(std::string_view name) const {
    return files::read(resourcePath(name));
}

void Runtime::post(std::function<void()> task) {
    state_->mailbox->add(std::move(task));
}

Subscription Runtime::after(double seconds, std::function<void()> callback) {
    // A running number names each timer, so that unscheduling one leaves the others alone.
    const std::string name = std::to_string(++state_->timerCount);
    state_->timers->scheduleOnce(name, seconds, std::move(callback));
    return Subscription([timers = state_->timers, name] { timers->unschedule(name); });
}

Subscription Runtime::sendHttp(HttpRequest request, std::function<void(const HttpResponse&)> onReply) {
    // The callback stays with the subscription, so that whatever it holds ends on the main thread.
    const auto receiver = std::make_shared<decltype(onReply)>(std::move(onReply));
    const std::stop_source cancellation;
    // The completion may run on any thread, so it only posts to the mailbox, which it shares and
    // so keeps alive. It holds the callback weakly: once the subscription's lambda is gone, the
    // lock fails and the reply is ignored, even if it was already waiting in the mailbox.
    platform_.http.send(std::move(request), cancellation.get_token(),
                        [mailbox = state_->mailbox, weak = std::weak_ptr(receiver)](HttpResponse response) {
                            mailbox->add([weak, response = std::move(response)] {
                                if (const auto callback = weak.lock())
                                    (*callback)(response);
                            });
                        });
    return Subscription([receiver, cancellation] { cancellation.request_stop(); });
}

void Runtime::quit() {
    state_->hasQuit = true;
}

bool Runtime::hasQuit() const {
    return state_->hasQuit;
}

void Runtime::launch(std::unique_ptr<Application> application) {
    // Stored before onLaunch runs, so that application() already works inside it.
    state_->application = std::move(application);
    state_->application->onLaunch();
}

void Runtime::enterBackground() {
    if (std::exchange(state_->isInBackground, true))
        return;
    input().cancelTouches();
    application().onEnterBackground();
    // Flushed after the application's handler, so that what it changes there is written too.
    userData().flush();
}

void Runtime::enterForeground() {
    if (!std::exchange(state_->isInBackground, false))
        return;
    // Leaves out the time spent in the background: after ten minutes away, the next update would
    // otherwise advance timers and scenes by 600 seconds.
    state_->lastUpdate = clock().steadySeconds();
    requestDrawing();
    application().onEnterForeground();
}

void Runtime::update() {
    if (state_->isInBackground || state_->hasQuit)
        return;
    const double now = clock().steadySeconds();
    const double seconds = now - std::exchange(state_->lastUpdate, now);
    state_->scheduler.advance(seconds);
    // A task posted by one of these waits for the next update, which secondsUntilUpdate then asks
    // for at once.
    for (const auto& task : state_->mailbox->take())
        task();
    scenes().advance(seconds);
    input().update();
    // Comes last, when the callbacks of this update have returned and none is still running in a
    // node that is freed.
    state_->releaseDeparted();
}

std::optional<double> Runtime::secondsUntilUpdate() const {
    // None means that there is nothing to wait for, here as when no timer is due.
    if (state_->isInBackground)
        return std::nullopt;
    if (scenes().isChanging() || !state_->mailbox->isEmpty())
        return 0;
    const std::optional<double> due = state_->scheduler.secondsUntilDue();
    // The due time counts from the last update, so the time passed since is taken off: due in 0.5
    // seconds and asked 0.2 later, it gives 0.3. An overdue timer gives 0.
    return due ? std::optional(std::max(*due - (clock().steadySeconds() - state_->lastUpdate), 0.0)) : due;
}

bool Runtime::needsDrawing() const {
    // A request made in the background stays set and takes effect on return.
    return state_->needsDrawing && !state_->isInBackground;
}

void Runtime::draw(Canvas& canvas) {
    Painter painter(canvas, visibleSize());
    scenes().paint(painter);
    state_->needsDrawing = false;
}

void Runtime::requestDrawing() {
    state_->needsDrawing = true;
}

void Runtime::keepUntilFrameEnd(Ref<Node> node) {
    state_->departed.push_back(std::move(node));
}

} // namespace sudoku
