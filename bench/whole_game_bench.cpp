#include "budget.h"
#include "driver/real_window.h"
#include "driver/tour.h"
#include "play/views/timer_layer.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace sudoku {
namespace {

std::string processFile(pid_t process, const std::string& name) {
    return "/proc/" + std::to_string(process) + '/' + name;
}

double processorSeconds(pid_t process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0)
        return INFINITY;
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double processorSeconds(const RealGame& game) {
    return processorSeconds(game.id());
}

/// How often the threads of the process have gone to sleep, each time to be woken again.
double sleepsSoFar(pid_t process) {
    double sleeps = 0;
    std::error_code error;
    for (const auto& thread : std::filesystem::directory_iterator(processFile(process, "task"), error)) {
        std::ifstream status(thread.path() / "status");
        for (std::string word; status >> word;) {
            if (double count = 0; word == "voluntary_ctxt_switches:" && status >> count)
                sleeps += count;
        }
    }
    return sleeps;
}

double proportionalMegabytes(pid_t process) {
    std::ifstream figures(processFile(process, "smaps_rollup"));
    for (std::string word; figures >> word;) {
        if (double kilobytes = 0; word == "Pss:" && figures >> kilobytes)
            return kilobytes / 1024;
    }
    return INFINITY;
}

double proportionalMegabytes(const RealGame& game) {
    return proportionalMegabytes(game.id());
}

/// What each kind of mapping adds to the proportional set size, in megabytes.
struct MemoryParts {
    double code = 0;
    double mainArena = 0;
    double otherAnonymous = 0;
    double sharedImages = 0;
    double otherFiles = 0;
};

MemoryParts memoryPartsOf(pid_t process) {
    MemoryParts parts;
    std::ifstream maps(processFile(process, "smaps"));
    double* part = nullptr;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (double kilobytes = 0; first == "Pss:" && part && words >> kilobytes) {
            *part += kilobytes / 1024;
        } else if (first.find('-') != std::string::npos && !first.ends_with(':')) {
            // A mapping's first line: its range, rights, offset, device, inode and its path, if any.
            std::string path;
            for (int field = 0; field < 4; ++field)
                words >> path;
            path.clear();
            std::getline(words >> std::ws, path);
            const bool isCode = path.find(".so") != std::string::npos || path.ends_with("/sudoku");
            part = path == "[heap]"                                            ? &parts.mainArena
                   : path.empty() || path.starts_with("[")                     ? &parts.otherAnonymous
                   : path.starts_with("/SYSV") || path.starts_with("/dev/shm") ? &parts.sharedImages
                   : isCode                                                    ? &parts.code
                                                                               : &parts.otherFiles;
        }
    }
    return parts;
}

double median(std::vector<double> figures) {
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
}

/// The least, the median and the most of some figures, as the bench shows what a median stands on.
std::string spreadOf(std::vector<double> figures) {
    std::ranges::sort(figures);
    return fmt::format("{:.4g}/{:.4g}/{:.4g}", figures.front(), figures[figures.size() / 2], figures.back());
}

/// Measures the real executable on its main page, with a 9x9 game and the clock running. A figure is
/// infinite, and a list empty, when the game does not get there.
template <class Measure>
auto onTheMainPage(Measure measure, int width = 540, int height = 960) {
    using Figures = std::invoke_result_t<Measure, RealGame&>;
    const TemporaryFolder folder;
    Game::atMainPage({.dataFolder = folder.path()}).quit();
    const VirtualDisplay display({width, height});
    RealGame game(display, folder.path());
    if (!game.reachesLevel(1) || !game.reachesLevel(1)) {
        if constexpr (std::is_same_v<Figures, double>)
            return static_cast<double>(INFINITY);
        else
            return Figures();
    }
    std::this_thread::sleep_for(2s);
    return measure(game);
}

double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// The least that a program with an SDL window does, run beside the game as its floor.
class BareWindow {
public:
    explicit BareWindow(const VirtualDisplay& display)
        : program_(display.command({builtProgram("sudoku-bare-window"), std::to_string(display.size().width),
                                    std::to_string(display.size().height)})) {}

    bool logsFirstFrame() const { return readLine(program_.output()) == "main: first frame"; }
    pid_t id() const { return program_.id(); }

private:
    Program program_;
};

/// Medians, from runs taken in turns, so that the machine's load weighs on both alike.
struct Starts {
    double game = INFINITY;
    double bare = INFINITY;
};

const Starts& startsToFirstFrame() {
    static const Starts starts = [] {
        constexpr int runs = 7;
        const TemporaryFolder folder;
        const VirtualDisplay display;
        std::vector<double> game;
        std::vector<double> bare;
        for (int run = 0; run < runs; ++run) {
            std::optional<RealGame> real;
            bool hasDrawn = false;
            const double time = millisecondsOf(
                [&] { hasDrawn = real.emplace(display, folder.path()).logs("main: first frame"); });
            game.push_back(hasDrawn ? time : INFINITY);
            real.reset();
            std::optional<BareWindow> floor;
            const double bareTime =
                millisecondsOf([&] { hasDrawn = floor.emplace(display).logsFirstFrame(); });
            bare.push_back(hasDrawn ? bareTime : INFINITY);
        }
        fmt::print("  start to first frame, ms, of {} runs in turns: the game {}, a bare window {}\n", runs,
                   spreadOf(game), spreadOf(bare));
        return Starts{median(game), median(bare)};
    }();
    return starts;
}

// What the game does before its first frame beyond what SDL itself does: mapping its libraries, libstdc++
// the most, checking the data folder, laying out the splash screen and scaling its icon, which is decoded
// beside SDL's start. On a quiet machine the medians come 2 to 10 ms apart; a busy one stretches that, and a
// return of the libraries that the game now opens later would take it past 40.
FIGURE(FirstFrame, "game: start to first frame, beyond a bare SDL window's, medians of 7", atMost(12, "ms")) {
    return startsToFirstFrame().game - startsToFirstFrame().bare;
}

FIGURE(FirstFrameRatio, "game: start to first frame, as a multiple of a bare SDL window's",
       atMost(1.5, "times")) {
    return startsToFirstFrame().game / startsToFirstFrame().bare;
}

/// Wake-ups a second and the share of a core over a spell.
struct Rest {
    double wakeUps = INFINITY;
    double share = INFINITY;
};

Rest restOf(pid_t process) {
    constexpr auto spell = 10s;
    const double sleeps = sleepsSoFar(process);
    const double seconds = processorSeconds(process);
    std::this_thread::sleep_for(spell);
    const double length = std::chrono::duration<double>(spell).count();
    return {(sleepsSoFar(process) - sleeps) / length, (processorSeconds(process) - seconds) / length * 100};
}

/// What the game costs while it shows a 9x9 game and waits.
struct Waiting {
    Rest running;
    Rest paused;
    Rest minimised;
    double memory = INFINITY;
    MemoryParts parts;
};

Point clockOnTheMainPage(WindowSize window) {
    Game game = Game::atMainPage({.window = window});
    return game.shown<TimerLayer>().worldFrame().center();
}

Waiting waitingOnce(const Point& clock) {
    return onTheMainPage([&](RealGame& game) {
        Waiting waiting;
        // The sound device, opened at the launch, rests after ten seconds of silence.
        std::this_thread::sleep_for(10s);
        waiting.running = restOf(game.id());
        waiting.memory = proportionalMegabytes(game);
        waiting.parts = memoryPartsOf(game.id());
        game.click({clock});
        // A paused game is kept within ten seconds, and then sleeps.
        std::this_thread::sleep_for(12s);
        waiting.paused = restOf(game.id());
        // A minimised one is kept at once.
        game.minimise();
        std::this_thread::sleep_for(5s);
        waiting.minimised = restOf(game.id());
        return waiting;
    });
}

/// Each figure the median of three games.
const Waiting& waitingOnTheMainPage() {
    static const Waiting medians = [] {
        const Point clock = clockOnTheMainPage({540, 960});
        const std::array runs{waitingOnce(clock), waitingOnce(clock), waitingOnce(clock)};
        const auto all = [&](auto figure) {
            return std::vector<double>{figure(runs[0]), figure(runs[1]), figure(runs[2])};
        };
        const auto middle = [&](auto figure) { return median(all(figure)); };
        for (const auto& [name, phase] :
             {std::pair{"with the clock running", &Waiting::running}, std::pair{"paused", &Waiting::paused},
              std::pair{"minimised", &Waiting::minimised}})
            fmt::print("  {}: wake-ups a second {}, % of a core {}\n", name,
                       spreadOf(all([&](const Waiting& run) { return (run.*phase).wakeUps; })),
                       spreadOf(all([&](const Waiting& run) { return (run.*phase).share; })));
        const auto part = [&](double MemoryParts::* share) {
            return spreadOf(all([&](const Waiting& run) { return run.parts.*share; }));
        };
        fmt::print(
            "  proportional set size, MB: {}; the program and its libraries {}, the main arena {}, other "
            "anonymous memory {}, shared images {}, other files {}\n",
            spreadOf(all([](const Waiting& run) { return run.memory; })), part(&MemoryParts::code),
            part(&MemoryParts::mainArena), part(&MemoryParts::otherAnonymous),
            part(&MemoryParts::sharedImages), part(&MemoryParts::otherFiles));
        const auto rest = [&](Rest Waiting::* phase) {
            return Rest{middle([&](const Waiting& run) { return (run.*phase).wakeUps; }),
                        middle([&](const Waiting& run) { return (run.*phase).share; })};
        };
        return Waiting{.running = rest(&Waiting::running),
                       .paused = rest(&Waiting::paused),
                       .minimised = rest(&Waiting::minimised),
                       .memory = middle([](const Waiting& run) { return run.memory; })};
    }();
    return medians;
}

} // namespace

// The clock's tick alone: its digits go to the window without waiting on a reply from the X server.
FIGURE(RunningWakeUps, "game: wake-ups a second with the clock running", atMost(1.2, "a second")) {
    return waitingOnTheMainPage().running.wakeUps;
}

// Only the keep, every ten seconds, which saves what has changed.
FIGURE(PausedWakeUps, "game: wake-ups a second when paused", atMost(0.1, "a second")) {
    return waitingOnTheMainPage().paused.wakeUps;
}

// An unmapped window, as a window manager minimises one, is kept at once, and then the game sleeps.
FIGURE(MinimisedWakeUps, "game: wake-ups a second when minimised", atMost(0.1, "a second")) {
    return waitingOnTheMainPage().minimised.wakeUps;
}

FIGURE(RunningShare, "game: share of a core with the clock running", atMost(0.1, "% core")) {
    return waitingOnTheMainPage().running.share;
}

FIGURE(PausedShare, "game: share of a core when paused", atMost(0.01, "% core")) {
    return waitingOnTheMainPage().paused.share;
}

FIGURE(MinimisedShare, "game: share of a core when minimised", atMost(0.01, "% core")) {
    return waitingOnTheMainPage().minimised.share;
}

FIGURE(Idle, "game: idle with the clock running, the more of 540x960 and 990x1760", atMost(0.1, "% core")) {
    const auto share = [](const RealGame& game) {
        // The sound device, opened at the launch, rests after ten seconds of silence; idle is after that.
        std::this_thread::sleep_for(10s);
        const double before = processorSeconds(game);
        std::this_thread::sleep_for(20s);
        return (processorSeconds(game) - before) / 20 * 100;
    };
    return std::max(onTheMainPage(share), onTheMainPage(share, 990, 1760));
}

// A proportional set size shares each library's pages among the processes that map them, so the figure
// moves with what else runs: about 15 MB beside the builds of a busy machine, under 19 beside this bench
// alone on a quiet one, whose process maps most of the same libraries, and about 23 with nothing else
// mapping them, whose part then grows from 12 MB to 17. The ratio below holds still.
FIGURE(Memory, "game: proportional set size with a 9x9 game", atMost(20, "MB")) {
    return waitingOnTheMainPage().memory;
}

// Beside this bench, a little over three times a bare window's 5.6 MB.
FIGURE(MemoryRatio, "game: proportional set size, as a multiple of a bare SDL window's", atMost(4, "times")) {
    const VirtualDisplay display;
    const BareWindow floor(display);
    if (!floor.logsFirstFrame())
        return INFINITY;
    std::this_thread::sleep_for(1s);
    return waitingOnTheMainPage().memory / proportionalMegabytes(floor.id());
}

FIGURE(Quitting, "game: quitting at its busiest moment", atMost(1000, "ms")) {
    double worst = 0;
    for (const BusyMoment& moment : busyMoments()) {
        std::optional<Game> game(std::in_place, DriverOptions{.hasServer = true});
        moment.reach(*game);
        std::this_thread::sleep_for(10ms);
        worst = std::max(worst, millisecondsOf([&] { game.reset(); }));
    }
    return worst;
}

FIGURE(Tours, "game: heap growth over 200 rounds of every page, after the first", atMost(1, "MB")) {
    Game game = Game::atMainPage({.hasServer = true});
    const auto round = [&] {
        takeTheTour(game);
        game.forgetHistory();
        // The texture cache is bounded, but where a round ends in its sweeps would hide or feign a leak.
        game.forgetTextures();
        return heapMegabytes();
    };
    const double first = round();
    double last = first;
    for (int count = 1; count < 200; ++count)
        last = round();
    return last - first;
}

FIGURE(Resources, "game: size of the built resources", atMost(15, "MB")) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(builtProgram("../share/sudoku")))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    return static_cast<double>(bytes) / (1 << 20);
}

} // namespace sudoku
