#include "budget.h"
#include "driver/driver.h"
#include "puzzle_engine/core/bank_layout.h"
#include "puzzle_engine/core/generator.h"
#include "puzzle_engine/core/random.h"
#include "puzzle_engine/hints/smh_puzzle.h"
#include "puzzle_engine/solvers/sudoku_manger.h"
#include "puzzle_engine/sudoku_entry.h"
#include "services/storage/packed_archive.h"
#include "services/storage/sd_file_util.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace sudoku {
namespace {

using namespace puzzle;

/// The time of the slowest of `count` cases. Each counts with its best of three runs, since among so many
/// some are sure to be interrupted by another process.
template <class Work>
double slowestOf(std::size_t count, Work work) {
    double slowest = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const auto run = [&] { return millisecondsOf([&] { benchmark::DoNotOptimize(work(index)); }); };
        slowest = std::max(slowest, std::min({run(), run(), run()}));
    }
    return slowest;
}

/// Few clues, set at random without a clash: the texts that make a search thrash.
std::string sparsePuzzle(Random& random) {
    Grid grid(GridShape::ofSide(9));
    for (const int clues = random.between(5, 25); grid.clueCount() < clues;) {
        Grid fuller = grid;
        const int cell = random.below(81);
        fuller.set(cell, random.between(1, 9));
        if (fuller.isValid())
            grid = fuller;
    }
    return grid.text();
}

Driver launchedWithBank() {
    Driver driver;
    driver.launch().waitUntil([] { return SudokuEntry::getInstanceNotCreate() != nullptr; });
    return driver;
}

} // namespace

FIGURE(Solve, "puzzle_engine: startSolve, slowest of 5,000 awkward texts", atMost(50, "ms")) {
    // The last two were bred, by changing clues at random, to be as slow as they can.
    std::vector<std::string> texts{
        "000005080000601043000000000010500000000106000300000005530000061000000004000000000",
        "000406780000000000000009000000008000000000000000007060000000000000000008000000000",
        "000000000000000000009000000000000000000000000000000000000008000004001000000200030"};
    Random random(1);
    while (texts.size() < 5000)
        texts.push_back(sparsePuzzle(random));
    return slowestOf(texts.size(), [&](std::size_t index) { return SudokuManger::startSolve(texts[index]); });
}

FIGURE(Generate, "puzzle_engine: startGenerate, slowest of 700 over all levels", atMost(100, "ms")) {
    return slowestOf(700,
                     [](std::size_t index) { return SudokuManger::startGenerate(1 + index % 7, index); });
}

FIGURE(SmartHint, "puzzle_engine: a smart hint, slowest of 1,000", atMost(1, "ms")) {
    std::vector<SmhPuzzle::Values> boards(1000);
    for (std::size_t index = 0; index < boards.size(); ++index) {
        // Evil puzzles have the fewest hints, and so the longest searches.
        const Grid grid =
            generateGame(index % 2 == 0 ? GameLevelType::Easy : GameLevelType::Evil, index)->puzzle;
        for (int cell = 0; cell < 81; ++cell)
            boards[index][cell / 9][cell % 9] = grid[cell];
    }
    return slowestOf(boards.size(),
                     [&](int index) { return SmhPuzzle(boards[index]).findHint(index % 9, 4, index % 19); });
}

// Processor time, which leaves out the flush's wait for the disk.
FIGURE(NextPuzzle, "puzzle_engine: getNextPuzzle, slowest of three 16x16 files", atMost(5, "ms")) {
    const Driver driver = launchedWithBank();
    std::clock_t slowest = 0;
    for (int request = 0; request < 3 * puzzlesPerBankFile; ++request) {
        const std::clock_t start = std::clock();
        benchmark::DoNotOptimize(SudokuEntry::getInstance()->getNextPuzzle(GameLevelType::SuperLarge));
        slowest = std::max(slowest, std::clock() - start);
    }
    return 1000.0 * static_cast<double>(slowest) / CLOCKS_PER_SEC;
}

TIMING(CreateBank, "puzzle_engine: creating the bank", atMost(100, "ms")) {
    const Driver driver = launchedWithBank();
    for (auto _ : state)
        benchmark::DoNotOptimize(SudokuEntry().guankaArray().size());
}

FIGURE(Extraction, "puzzle_engine: extracting both archives", atMost(1500, "ms")) {
    Driver driver;
    driver.launch();
    return millisecondsOf([] {
        for (const char* archive : {"puzzle/puzzle.dat", "puzzle/puzzle2.dat"})
            if (unpackEnciphered(SdFileUtil::readFile(archive).value(),
                                 SdFileUtil::getTempDirectory() + "zip",
                                 SdFileUtil::getPuzzleDirectory()) != Unpacked::Whole)
                throw std::runtime_error("the extraction failed");
    });
}

} // namespace sudoku
