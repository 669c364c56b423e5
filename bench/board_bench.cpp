#include "board/board_host.h"
#include "budget.h"

#include <SDL.h>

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

/// The floor of such a frame: SDL alone blending as many marks of a note's size into a picture of the same
/// size, with the same software renderer, and nothing else.
class BareMarks {
public:
    BareMarks()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer),
          mark_(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 10),
                SDL_DestroyTexture) {
        std::vector<std::uint32_t> pixels(8 * 10);
        for (std::size_t index = 0; index < pixels.size(); ++index)
            pixels[index] = (index % 3 == 0 ? 0xFF000000U : 0x80000000U) | 0x334455U;
        SDL_UpdateTexture(mark_.get(), nullptr, pixels.data(), 8 * 4);
        SDL_SetTextureBlendMode(mark_.get(), SDL_BLENDMODE_BLEND);
    }

    void draw() {
        SDL_SetRenderDrawColor(renderer_.get(), 255, 255, 255, 255);
        SDL_RenderClear(renderer_.get());
        for (int note = 0; note < 4096; ++note) {
            const SDL_Rect area{10 + note % 64 * 8, 220 + note / 64 * 8, 8, 10};
            SDL_RenderCopy(renderer_.get(), mark_.get(), nullptr, &area);
        }
        SDL_RenderPresent(renderer_.get());
    }

private:
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> mark_;
};

} // namespace

// Taken in turns with its floor, ten frames of each at a time, so that a busy machine slows both alike. The
// floor takes about 1.6 ms, so the budget asks what 4 ms did.
FIGURE(NotesFrame, "board: a frame of 16x16 with all 4,096 notes, against SDL's floor, median of 15",
       atMost(2.5, "times")) {
    Driver driver;
    BoardHost host(driver);
    host.load(GridSizeType::Sixteen, boardFullOfNotes());
    host.board->selectCell(5, 5);
    driver.render();
    BareMarks floor;
    std::vector<double> ratios;
    for (int round = 0; round < 15; ++round) {
        const double ours = millisecondsOf([&] {
            for (int frame = 0; frame < 10; ++frame) {
                driver.redrawWhole();
                driver.render();
            }
        });
        ratios.push_back(ours / millisecondsOf([&] {
                             for (int frame = 0; frame < 10; ++frame)
                                 floor.draw();
                         }));
    }
    std::ranges::sort(ratios);
    return ratios[ratios.size() / 2];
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
