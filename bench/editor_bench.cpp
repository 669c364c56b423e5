/*
 * Measures how the saved-games page copes with many files: the frame in which its rows appear, and
 * a scrolled frame of 1,000 games as a multiple of one of 10. Both work on listing(), which writes
 * the files before it opens the page and returns before the rows are there, so the caller decides
 * how to wait for them.
 */
#include "budget.h"
#include "driver/game.h"
#include "engine/data/plist.h"
#include "engine/widgets/table_view.h"
#include "ui/lists/table_cell.h"

#include <algorithm>
#include <fstream>

namespace sudoku {
namespace {

/// The saved-games page, still waiting for its rows.
Game listing(int gameCount) {
    Game game = Game::leftWith(Game::sample());
    game.launch();
    const std::string content = Game::sample().toPlist().toXml();
    for (int number = 0; number < gameCount; ++number)
        std::ofstream(game.rootFile("SdSaved/Game " + std::to_string(number) + ".sd")) << content;
    game.chooseFromMenu("NEW_GAME_DIALOG_Load").render();
    return game;
}

/// The middle one of many drawn frames, going to and fro over as much as ten rows can scroll.
double scrollFrameMilliseconds(int gameCount) {
    constexpr int frameCount = 400;
    constexpr int framesEachWay = 10;
    constexpr float step = 40;
    Game game = listing(gameCount);
    auto& table = game.wait(1s).shown<TableView>();
    std::vector<double> frames;
    for (int frame = 0; frame < frameCount; ++frame) {
        frames.push_back(millisecondsOf([&] {
            // Frames 0 to 9 move the offset by 40 each and frames 10 to 19 take it back, so it
            // strays 400 at most from where it began.
            table.setOffset(table.offset() + (frame / framesEachWay % 2 == 0 ? step : -step));
            game.frame().render();
        }));
    }
    std::ranges::sort(frames);
    return frames[frameCount / 2];
}

} // namespace

FIGURE(SavedGameRows, "editor: rows of 1,000 saved games built and drawn", atMost(50, "ms")) {
    Game game = listing(1000);
    double lastFrame = 0;
    // Each pass overwrites the time of the one before, so what is left is the frame that brought
    // the first cell, without the wait before it.
    while (!game.find<TableCell>())
        lastFrame = millisecondsOf([&] { game.frame().render(); });
    return lastFrame;
}

FIGURE(SavedGameScroll, "editor: a scrolled frame of 1,000 saved games against one of 10",
       atMost(1.25, "times")) {
    const double few = scrollFrameMilliseconds(10);
    return scrollFrameMilliseconds(1000) / few;
}

} // namespace sudoku
