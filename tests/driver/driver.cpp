/*
 * Runs the game inside the test process on a stepped clock, with a recording host and sound and a
 * scripted network. launch() locks the data folder and builds the runtime on it; quit() takes both
 * down in reverse. Input methods hand events to the runtime and pass time through step(), which
 * moves the clock, updates the game and then waits for background work, so that runs are
 * repeatable. Pictures are drawn only on request, by a software renderer into a surface in memory.
 */
#include "driver/driver.h"

#include "app/game_application.h"
#include "desktop/curl_transport.h"
#include "desktop/folders.h"
#include "desktop/graphics/pango_typesetter.h"
#include "desktop/graphics/sdl_canvas.h"
#include "desktop/user_language.h"
#include "desktop/window.h"
#include "engine/core/user_data.h"
#include "engine/core/worker.h"
#include "engine/data/log.h"
#include "engine/scene/scene_stack.h"
#include "server/built_in_transport.h"
#include "server/game_server.h"
#include "services/storage/resource_startup_load.h"
#include "services/stored_keys.h"
#include "support/temporary_folder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace sudoku {
namespace {

constexpr int outputHeight = 960;
// render() applies this scale to the width too, so that a picture is not stretched.
constexpr float pixelsPerUnit = outputHeight / designHeight;
/// The services start 0.2 s after the launch.
constexpr Seconds startUpTime = 0.3s;

/// The picture that frames are drawn into.
struct Output {
    // Members are destroyed in reverse order: the canvas before its renderer, and the renderer
    // before the surface it draws into.
    Owned<SDL_Surface, SDL_FreeSurface> surface;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    SdlCanvas canvas;

    Output(WindowSize size, PictureFiles& pictures, PangoTypesetter& typesetter)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          canvas(renderer.get(), pictures, typesetter) {}
};

// Lists a parent before its children. A hidden node hides its whole subtree, even children that
// are visible in themselves.
void collectShown(Node& node, std::vector<Node*>& nodes) {
    if (!node.isVisible())
        return;
    nodes.push_back(&node);
    for (const Ref<Node>& child : node.children())
        collectShown(*child, nodes);
}

/// The network beyond the driver's server, which a test never reaches.
class Unreachable : public HttpTransport {
public:
    // Completes with an empty response before send() returns, so no request is left pending.
    void send(HttpRequest /*request*/, std::stop_token /*cancellation*/, Completion completion) override {
        completion({});
    }
};

// Takes the centre of the visible part, so that a tap on something partly cut off still lands on
// it. A miss throws with a description of the screen.
Point centerOf(const std::optional<Shown>& shown, std::string_view wanted, const Screen& screen) {
    if (!shown)
        throw std::runtime_error('"' + std::string(wanted) + "\" is not on screen, which shows " +
                                 screen.describe());
    return shown->visiblePart.center();
}

} // namespace

// The order of the members matters: the clock and language read options, the keyboard refers to
// the host, and the typesetter takes the resources and language. The runtime comes last of the
// parts it uses, so it is destroyed before them.
struct Driver::State {
    DriverOptions options;
    TemporaryFolder folder;
    std::string resources = findResourceFolder();
    UserLanguage language = languageOfLocale(options.locale);
    SteppedClock clock{options.unixTime, options.seed};
    std::optional<server::GameServer> server;
    RecordingHost host;
    RecordingSound sound;
    HostKeyboard keyboard{host};
    ScriptedHttp http;
    /// For a server of the test's own, shared between data folders.
    std::optional<CurlTransport> network;
    Unreachable elsewhere;
    /// The game reaches the driver's server inside this process, as it reaches its built-in one.
    std::optional<server::BuiltInTransport> builtIn;
    PictureFiles pictures{resources};
    PangoTypesetter typesetter{resources, language.name};
    std::optional<Output> output;
    /// Checked and locked at each launch, as the game does at its start.
    std::optional<DataFolder> data;
    std::optional<Runtime> runtime;

    // Guards log alone, which note() may extend while another thread copies or clears it.
    mutable std::mutex logMutex;
    std::vector<std::string> log;
    bool waitsForWorkers = true;
    bool allowsMissingResources = false;

    explicit State(DriverOptions given) : options(std::move(given)) {
        // An empty option means the State's own temporary folder, which goes with it; a folder
        // that is given can be shared by several drivers in turn.
        if (options.dataFolder.empty())
            options.dataFolder = folder.path();
        // File names are appended directly, so "/tmp/a" has to become "/tmp/a/" before "server" or
        // the user data's name is added.
        if (!options.dataFolder.ends_with('/'))
            options.dataFolder += '/';
        // The server listens as well, but only for the test's own clients: the game's requests reach it
        // through the transport that the game ships with.
        if (options.hasServer) {
            // The server takes its time from the same stepped clock as the game, so that the two
            // agree on what has expired.
            server.emplace(server::Options{.dataFolder = options.dataFolder + "server",
                                           .hashCost = server::HashCost::cheapest(),
                                           .now = [this] { return clock.unixTime(); }});
            options.serverUrl = server->baseUrl();
            builtIn.emplace(*server, elsewhere);
            http.forwardTo(&*builtIn);
        } else if (!options.serverUrl.empty()) {
            // emplace returns the new transport, which stays in place inside this State for as
            // long as http forwards to it.
            http.forwardTo(&network.emplace());
        }
        // With neither a server nor an address, http forwards nowhere, but the game still needs a
        // URL to build its requests on.
        if (options.serverUrl.empty())
            options.serverUrl = "http://127.0.0.1:9/myweb/";
        // A window size takes precedence over the visible width given in the options.
        if (options.window)
            options.visibleWidth = visibleWidthFor(*options.window);
        host.code = language.code;
        host.languageName = language.name;
    }

    void note(LogLevel level, std::string_view tag, std::string_view text) {
        const std::scoped_lock lock(logMutex);
        log.push_back(std::string(tag) + ": " + std::string(text));
        // An error about resources fails the running test at once, even if the test never looks at
        // the log.
        if (level == LogLevel::Error && tag == "resources" && !allowsMissingResources)
            ADD_FAILURE() << text;
    }
};

// Prepares the stored data but does not launch. The game is not running yet, so withUserData()
// works on the file that launch() will read.
Driver::Driver(DriverOptions options) : state_(std::make_unique<State>(std::move(options))) {
    ResourceStartupLoad::setChecksPuzzles(true);
    const DriverOptions& given = state_->options;
    // A test with an application of its own starts without any prepared user data.
    if (given.application)
        return;
    withUserData([&](UserData& data) {
        if (!given.isFirstLaunch)
            data.setInteger(KAppFirstTimeOpenKey, 0);
        if (given.theme != 0)
            data.setInteger(KSettingAppThemeKey, given.theme);
    });
}

// The State lives on the heap, so the log sink and the server's clock function keep pointing at
// the right object after a move. The driver moved from is left with a null state_, which the
// destructor checks.
Driver::Driver(Driver&& other) noexcept = default;

Driver::~Driver() {
    if (state_)
        quit();
}

Driver& Driver::launch() {
    State& s = *state_;
    // The sink comes first, so that messages from the start itself are recorded.
    setLogSink(std::bind_front(&State::note, &s));
    try {
        s.data.emplace(s.options.dataFolder);
        requireReadable(s.data->path() + std::string(userDataFileName));
    } catch (const StartError&) {
        // Undoes what was done so far before passing the error on: the folder is free for another
        // launch, and the sink no longer points at this State.
        s.data.reset();
        setLogSink(nullptr);
        throw;
    }
    s.runtime.emplace(
        Platform{s.clock, s.host, s.sound, s.http, s.pictures, s.typesetter, s.keyboard, [] {}},
        RuntimeSettings{s.options.visibleWidth, s.resources, s.data->path(), s.options.serverUrl});
    // A file that passed requireReadable() can still fail to load as user data. The runtime goes
    // before the folder it uses, and the caller sees the same type of error as above.
    if (!s.runtime->userData().couldRead()) {
        s.runtime.reset();
        s.data.reset();
        setLogSink(nullptr);
        throw StartError("cannot read " + s.options.dataFolder + std::string(userDataFileName));
    }
    s.runtime->launch(s.options.application ? s.options.application() : std::make_unique<GameApplication>());
    // The first update runs at the launch time itself, before the clock has moved.
    s.runtime->update();
    return *this;
}

// Going to the background first gives the game its chance to save. The runtime then ends while the
// folder is still locked, and the sink goes last, so that closing messages are kept. When nothing
// runs this does nothing, so a test may quit before the destructor does.
Driver& Driver::quit() {
    if (isRunning()) {
        state_->runtime->enterBackground();
        state_->runtime.reset();
        state_->data.reset();
        setLogSink(nullptr);
    }
    return *this;
}

bool Driver::isRunning() const {
    return state_->runtime.has_value();
}

Driver& Driver::enterBackground() {
    runtime().enterBackground();
    return *this;
}

Driver& Driver::enterForeground() {
    runtime().enterForeground();
    return frame();
}

Driver& Driver::show(const std::function<Ref<Scene>()>& makeScene) {
    // The start-up wait of 0.3 s outlasts the 0.2 s before the services start, so makeScene() can
    // count on them.
    if (!isRunning())
        launch().wait(startUpTime);
    runtime().scenes().replace(makeScene());
    return finishTransition();
}

// The scene owns the layer, so the pointer is good only while that scene lives. show() calls the
// function before it returns, which is why page is set by then.
Layer* Driver::showBlankPage() {
    Layer* page = nullptr;
    show([&] {
        Ref<Scene> scene = make<Scene>();
        page = scene->add<Layer>();
        return scene;
    });
    return page;
}

// Works in a fixed order: clock, update, then waiting. Work that the update started has ended when
// step() returns, and the next update can pick up its result. The real time slept here does not
// count on the stepped clock.
void Driver::step(double seconds) {
    state_->clock.step(seconds);
    if (isRunning())
        runtime().update();
    while (state_->waitsForWorkers && (Worker::isAnyRunning() || state_->http.isWaitingForServer()))
        std::this_thread::sleep_for(200us);
}

Driver& Driver::frame() {
    step(frameInterval);
    return *this;
}

Driver& Driver::wait(Seconds duration) {
    // Like the real loop, it sleeps through the frames in which nothing is due.
    for (double left = duration.count(); left > 1e-9;) {
        const std::optional<double> due = isRunning() ? runtime().secondsUntilUpdate() : std::nullopt;
        // Steps to the next due update, but by no less than a frame and no more than what is left.
        // In a wait of 1 s with an update due in 0.4 s, the first step is 0.4 s; if nothing is due
        // after that, a single step covers the other 0.6 s. The loop's limit of 1e-9 keeps a
        // rounding remainder from causing one more step.
        const double seconds = std::min(std::max(due.value_or(left), frameInterval), left);
        step(seconds);
        left -= seconds;
    }
    return *this;
}

// A game that has quit also ends the wait, as its change of scene might never finish.
Driver& Driver::finishTransition() {
    return waitUntil([] { return !runtime().scenes().isChanging() || runtime().hasQuit(); });
}

// The condition is tested before the first frame, so one that already holds costs no time. The
// limit counts game time in whole frames, not real time.
Driver& Driver::waitUntil(const std::function<bool()>& condition, Seconds limit) {
    for (double waited = 0; !condition(); waited += frameInterval) {
        if (waited > limit.count())
            throw std::runtime_error("waited in vain; the screen shows " + screen().describe());
        frame();
    }
    return *this;
}

// Waits for the transition too, so that text seen while the pages change does not end the wait
// early.
Driver& Driver::waitForText(std::string_view text) {
    return waitUntil([&] { return !runtime().scenes().isChanging() && showsText(text); });
}

void Driver::setWaitsForWorkers(bool waits) {
    state_->waitsForWorkers = waits;
}

// A tap is a press of one frame, followed by the frame that handles the release.
Driver& Driver::tap(Point location) {
    return longPress(location, Seconds(frameInterval));
}

Driver& Driver::tapText(std::string_view text) {
    // One snapshot serves both the search and the error message, so the message describes the very
    // screen that was searched.
    const Screen shown = screen();
    return tap(centerOf(shown.findText(text), text, shown));
}

Driver& Driver::tapPicture(std::string_view name) {
    const Screen shown = screen();
    return tap(centerOf(shown.findPicture(name), name, shown));
}

Driver& Driver::longPress(Point location, Seconds duration) {
    input().touchBegan(0, location);
    wait(duration);
    input().touchEnded(0, location);
    return frame();
}

// Leaves the finger down; the caller decides how it is lifted. Four steps put it at 1/4, 1/2, 3/4
// and exactly at the end. Each frame runs before its move, so the last move has not been through a
// frame when this returns.
void Driver::slide(Point from, Point to, Seconds duration) {
    const int steps = std::max(1, static_cast<int>(duration.count() / frameInterval));
    input().touchBegan(0, from);
    for (int index = 1; index <= steps; ++index)
        frame().input().touchMoved(0, from + (to - from) * (static_cast<float>(index) / steps));
}

// Holds the finger still for 0.15 s before lifting it, so the release carries no speed. fling()
// differs only in leaving out this pause.
Driver& Driver::drag(Point from, Point to, Seconds duration) {
    slide(from, to, duration);
    wait(0.15s).input().touchEnded(0, to);
    return frame();
}

Driver& Driver::fling(Point from, Point to, Seconds duration) {
    slide(from, to, duration);
    input().touchEnded(0, to);
    return frame();
}

Driver& Driver::pinch(Point center, float fromDistance, float toDistance) {
    constexpr int steps = 6;
    // Sends the event for both fingers before running one frame, so the game does not see a frame
    // with only one of them moved.
    const auto both = [&](void (Input::*event)(int, Point), float distance) {
        (input().*event)(0, center - Point(distance / 2, 0));
        (input().*event)(1, center + Point(distance / 2, 0));
        frame();
    };
    // The fingers lie half the distance to either side of the centre. From 100 to 220, the six
    // moves pass 120, 140 and so on up to 220, each finger going 10 further out at a time.
    both(&Input::touchBegan, fromDistance);
    for (int index = 1; index <= steps; ++index)
        both(&Input::touchMoved, std::lerp(fromDistance, toDistance, static_cast<float>(index) / steps));
    both(&Input::touchEnded, toDistance);
    return *this;
}

Driver& Driver::turnWheel(Point location, float notches) {
    input().turnWheel(location, notches);
    return frame();
}

Driver& Driver::pressBack() {
    input().pressBack();
    return frame();
}

// Throws when no field has the caret, so typing into nothing fails the test with a clear reason.
TextField& Driver::focus() const {
    if (!input().focus())
        throw std::runtime_error("no field has the caret");
    return *input().focus();
}

Driver& Driver::type(std::string_view text) {
    focus().insertText(text);
    return frame();
}

Driver& Driver::pressKey(EditKey key) {
    focus().pressKey(key);
    return frame();
}

Screen Driver::screen() const {
    return Screen::of(runtime());
}

bool Driver::showsTextContaining(std::string_view part) const {
    return std::ranges::any_of(
        screen().texts, [&](const Shown& text) { return text.content.find(part) != std::string::npos; });
}

// Empties the record as it returns it, so the next call gives only the sounds played since.
std::vector<std::string> Driver::takeSounds() {
    return std::exchange(state_->sound.played, {});
}

// Gives an empty list when no scene runs. The pointers do not keep the nodes alive, so they should
// be used before the next frame.
std::vector<Node*> Driver::shownNodes() const {
    std::vector<Node*> nodes;
    if (Scene* scene = runtime().scenes().running())
        collectShown(*scene, nodes);
    return nodes;
}

// The output is made at the first call and then kept, because the canvas can draw in part only by
// building on its earlier frame. Without a window size, the width is rounded up so that a fraction
// of a pixel still gets a column.
void Driver::render() {
    const DriverOptions& options = state_->options;
    if (!state_->output)
        state_->output.emplace(
            options.window.value_or(
                WindowSize{static_cast<int>(std::ceil(options.visibleWidth * pixelsPerUnit)), outputHeight}),
            state_->pictures, state_->typesetter);
    state_->output->canvas.drawFrame(runtime());
}

void Driver::redrawWhole() {
    if (state_->output)
        state_->output->canvas.redrawWhole();
}

// Draws the same moment twice, first as the canvas would by itself and then from scratch, and
// counts where the two differ. No time passes in between, so a difference comes from the drawing
// and not from the game.
FrameComparison Driver::compareWithWholeFrame() {
    const auto picture = [this] {
        render();
        const SDL_Surface& surface = *state_->output->surface;
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < surface.h; ++y) {
            // The pitch is in bytes and a pixel takes four, hence the division.
            const auto* row = static_cast<const std::uint32_t*>(surface.pixels) + y * surface.pitch / 4;
            pixels.insert(pixels.end(), row, row + surface.w);
        }
        return pixels;
    };
    const std::vector<std::uint32_t> inPart = picture();
    const SdlCanvas& canvas = state_->output->canvas;
    // Has to be a copy, since the second drawing replaces the canvas's list.
    const std::vector<Drawing> drawn = canvas.lastDrawings();
    // These figures describe the latest frame, so they are taken before the whole redraw. If
    // 61,440 of the 614,400 pixels of a 640 by 960 picture were drawn, the share is 0.1.
    FrameComparison comparison{.shareDrawn = static_cast<double>(canvas.pixelsLastDrawn()) /
                                             static_cast<double>(inPart.size()),
                               .drawingsRepeated = canvas.drawingsRepeatedLastFrame(),
                               .drawings = drawn.size()};
    redrawWhole();
    const std::vector<std::uint32_t> whole = picture();
    const std::vector<Drawing>& fromScratch = canvas.lastDrawings();
    // Runs to the end of the longer list, so that a drawing present in only one of them counts as
    // differing.
    for (std::size_t index = 0; index < std::max(drawn.size(), fromScratch.size()); ++index) {
        if (index >= drawn.size() || index >= fromScratch.size() ||
            !drawn[index].looksLike(fromScratch[index]) || drawn[index].stamp != fromScratch[index].stamp)
            ++comparison.differingDrawings;
    }
    const int width = state_->output->surface->w;
    // Goes backwards, so the last difference noted is the first in reading order. At a width of
    // 640, index 1290 gives x 10 and y 2.
    for (std::size_t index = whole.size(); index-- > 0;) {
        if (inPart[index] != whole[index]) {
            ++comparison.differingPixels;
            comparison.firstX = static_cast<int>(index) % width;
            comparison.firstY = static_cast<int>(index) / width;
        }
    }
    return comparison;
}

Color Driver::pixelAt(Point location) {
    render();
    const SDL_Surface& surface = *state_->output->surface;
    // The location is in the game's own units; the same placement that fits the visible area into
    // the surface turns it into pixels.
    const Point inWindow = placementIn(runtime().visibleSize(), Size(surface.w, surface.h)).apply(location);
    // A point on the right or bottom edge would fall one pixel outside, so it is pulled back to
    // the last column or row.
    const int x = std::clamp(static_cast<int>(inWindow.x), 0, surface.w - 1);
    const int y = std::clamp(static_cast<int>(inWindow.y), 0, surface.h - 1);
    Color color;
    SDL_GetRGB(static_cast<const std::uint32_t*>(surface.pixels)[y * surface.w + x], surface.format, &color.r,
               &color.g, &color.b);
    return color;
}

void Driver::saveScreenshot(const std::string& path) {
    render();
    if (IMG_SavePNG(state_->output->surface.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path);
}

// Zero until something has been rendered, as there is no canvas before that.
std::size_t Driver::textureCount() const {
    return state_->output ? state_->output->canvas.textureCount() : 0;
}

RecordingHost& Driver::host() const {
    return state_->host;
}

RecordingSound& Driver::sound() const {
    return state_->sound;
}

ScriptedHttp& Driver::http() const {
    return state_->http;
}

SteppedClock& Driver::clock() const {
    return state_->clock;
}

const std::string& Driver::dataFolder() const {
    return state_->options.dataFolder;
}

const std::string& Driver::serverUrl() const {
    return state_->options.serverUrl;
}

// While the game runs, its own data is used, so that it sees a change at once. Otherwise a
// temporary UserData opens the file in the data folder.
void Driver::withUserData(const std::function<void(UserData&)>& use) {
    if (isRunning()) {
        use(runtime().userData());
        return;
    }
    UserData stored(dataFolder() + std::string(userDataFileName));
    use(stored);
}

// Returns a copy made under the lock, so the caller can go through it while lines are still being
// added.
std::vector<std::string> Driver::log() const {
    const std::scoped_lock lock(state_->logMutex);
    return state_->log;
}

// Clears only what was recorded: log, requests, sounds and host calls. The game, its clock and its
// stored data stay as they are.
void Driver::forgetHistory() {
    const std::scoped_lock lock(state_->logMutex);
    state_->log.clear();
    state_->http.forgetRequests();
    state_->sound.played.clear();
    state_->host.calls.clear();
}

void Driver::forgetTextures() {
    if (state_->output)
        state_->output->canvas.forgetTextures();
}

// Has to be called before the error is logged, since note() checks the flag at that moment. It
// then holds for later launches of this driver too.
void Driver::allowMissingResources() {
    state_->allowsMissingResources = true;
}

} // namespace sudoku
