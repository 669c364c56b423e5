#include "budget.h"
#include "driver/real_window.h"
#include "driver/tour.h"
#include "support/temporary_folder.h"

#include <malloc.h>

#include <fstream>
#include <thread>

namespace sudoku {
namespace {

std::string processFile(const RealGame& game, const std::string& name) {
    return "/proc/" + std::to_string(game.id()) + '/' + name;
}

double processorSeconds(const RealGame& game) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(game.id(), &clock) != 0 || clock_gettime(clock, &time) != 0)
        return INFINITY;
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double proportionalMegabytes(const RealGame& game) {
    std::ifstream figures(processFile(game, "smaps_rollup"));
    for (std::string word; figures >> word;) {
        if (double kilobytes = 0; word == "Pss:" && figures >> kilobytes)
            return kilobytes / 1024;
    }
    return INFINITY;
}

/// Measures the real executable on its main page, with a 9x9 game and the clock running.
template <class Measure>
double onTheMainPage(Measure measure, int width = 540, int height = 960) {
    const TemporaryFolder folder;
    Game::atMainPage({.dataFolder = folder.path()}).quit();
    const VirtualDisplay display({width, height});
    RealGame game(display, folder.path());
    if (!game.reachesLevel(1) || !game.reachesLevel(1))
        return INFINITY;
    std::this_thread::sleep_for(2s);
    return measure(game);
}

double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

} // namespace

FIGURE(FirstFrame, "game: start to first frame, median of 5", atMost(100, "ms")) {
    const TemporaryFolder folder;
    const VirtualDisplay display;
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        std::optional<RealGame> game;
        bool hasDrawn = false;
        const double time = millisecondsOf(
            [&] { hasDrawn = game.emplace(display, folder.path()).logs("main: first frame"); });
        times.push_back(hasDrawn ? time : INFINITY);
    }
    std::ranges::sort(times);
    return times[2];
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

FIGURE(Memory, "game: proportional set size with a 9x9 game", atMost(50, "MB")) {
    return onTheMainPage(proportionalMegabytes);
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
