#include "budget.h"
#include "driver/game.h"
#include "play/hello_world.h"

#include <ctime>

namespace sudoku {
namespace {

/// Processor time leaves out the waits for the disk.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// From the choice to the first frame, for the level that takes longest.
double slowestNewGame(Game& game) {
    double slowest = 0;
    for (const LevelInfo& info : levelTable) {
        HelloWorld* page = game.find<HelloWorld>();
        const double start = threadMilliseconds();
        page->menuNewGame(info.level);
        game.frame().render();
        slowest = std::max(slowest, threadMilliseconds() - start);
        game.wait(1s).render();
    }
    return slowest;
}

Game atDrawnMainPage() {
    Game game;
    game.store("KOpen16X16PuzzleFirstTime", 0).launch().wait(1s).render();
    return game;
}

} // namespace

FIGURE(FirstNewGame, "play: a level's first new game on screen, slowest level", atMost(16, "ms")) {
    Game game = atDrawnMainPage();
    return slowestNewGame(game);
}

FIGURE(LaterNewGame, "play: a later new game on screen, slowest level", atMost(16, "ms")) {
    Game game = atDrawnMainPage();
    slowestNewGame(game);
    return slowestNewGame(game);
}

// Each second the clock shows a new text, which is laid out and rasterised whichever way the frame is drawn.
FIGURE(ClockFrame, "play: a frame where only the clock changed, in part against whole",
       atMost(0.1, "times")) {
    constexpr int seconds = 30;
    Game game = atDrawnMainPage();
    std::vector<double> inPart;
    std::vector<double> whole;
    for (int second = 0; second < 2 * seconds; ++second) {
        game.wait(1s);
        if (second % 2 == 1)
            game.redrawWhole();
        (second % 2 == 1 ? whole : inPart).push_back(millisecondsOf([&] { game.render(); }));
    }
    std::ranges::sort(inPart);
    std::ranges::sort(whole);
    return inPart[seconds / 2] / whole[seconds / 2];
}

} // namespace sudoku
