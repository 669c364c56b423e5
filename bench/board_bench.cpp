#include "board/board_host.h"
#include "budget.h"

#include <algorithm>
#include <array>

namespace sudoku {
namespace {

/// A 16x16 board without a clue and with every note in every cell: the most a board can have to draw.
std::vector<SdItem> boardFullOfNotes() {
    const auto empty = sampleItems(GridSizeType::Sixteen, [](int, int) { return true; });
    BoardData board = BoardData::load(GridSizeType::Sixteen, empty).value();
    board.computeAutoNotes();
    return board.cells();
}

} // namespace

TIMING(NotesFrame, "board: a frame of 16x16 with all 4,096 notes", atMost(4, "ms")) {
    Driver driver;
    BoardHost host(driver);
    host.load(GridSizeType::Sixteen, boardFullOfNotes());
    host.board->selectCell(5, 5);
    driver.render();
    for (auto _ : state) {
        driver.redrawWhole();
        driver.render();
    }
}

FIGURE(PinchFrame, "board: such a frame while pinching", atMost(8, "ms")) {
    constexpr int frames = 90;
    Driver driver;
    BoardHost host(driver);
    host.load(GridSizeType::Sixteen, boardFullOfNotes());
    driver.render();
    const Point middle = host.board->worldFrame().center();
    driver.input().touchBegan(0, middle);
    driver.input().touchBegan(1, middle + Point(200, 0));
    // Every frame has a scale of its own, so none finds its text ready.
    return millisecondsOf([&] {
               for (int frame = 1; frame <= frames; ++frame) {
                   driver.input().touchMoved(1, middle + Point(200 + 2 * frame, 0));
                   driver.frame().render();
               }
           }) /
           frames;
}

constexpr const char* firstLoadTrial = "first-board-load";

/// Only the first board in a process pays for its fonts, so the load has a process to itself.
[[maybe_unused]] const bool isFirstLoadEnrolled = enrolTrial(firstLoadTrial, [] {
    Driver driver;
    BoardHost host(driver);
    const std::vector<SdItem> items = boardFullOfNotes();
    driver.render();
    return millisecondsOf([&] {
        host.load(GridSizeType::Sixteen, items);
        driver.frame().render();
    });
});

FIGURE(FirstLoad, "board: the first load of such a board, with its frame", atMost(50, "ms")) {
    std::array loads{runTrial(firstLoadTrial), runTrial(firstLoadTrial), runTrial(firstLoadTrial)};
    std::ranges::sort(loads);
    return loads[1];
}

TIMING(LaterLoad, "board: a later load, with its frame", atMost(16, "ms")) {
    Driver driver;
    BoardHost host(driver);
    const std::vector<SdItem> items = boardFullOfNotes();
    for (auto _ : state) {
        host.load(GridSizeType::Sixteen, items);
        driver.frame().render();
    }
}

TIMING(Move, "board: selecting and entering a number there, with its frame", atMost(16, "ms")) {
    Driver driver;
    BoardHost host(driver);
    host.load(GridSizeType::Sixteen, boardFullOfNotes());
    for (auto _ : state) {
        host.board->selectCell(5, 5);
        host.board->inputGridWithNumber(7, false);
        driver.frame().render();
    }
}

} // namespace sudoku
