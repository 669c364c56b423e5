/*
 * Times deciphering an archive and looking up a themed picture path and colour, keeping the setup
 * outside the measured part.
 */
#include "budget.h"
#include "driver/driver.h"
#include "services/cipher/cipher.h"
#include "services/theme/color_def.h"
#include "services/theme/image_path.h"

namespace sudoku {

FIGURE(Deciphering, "services: deciphering an archive", atLeast(4, "MB/s")) {
    constexpr std::size_t megabytes = 8;
    const std::string archive = cipher::encipher(std::string(megabytes * 1'000'000, 'x'));
    // Megabytes times 1000 over milliseconds gives MB/s: 8 MB in 2,000 ms is 4, just the limit.
    return megabytes * 1000 / millisecondsOf([&] { benchmark::DoNotOptimize(cipher::decipher(archive)); });
}

TIMING(ThemedPath, "services: a themed picture's path", atMost(1, "us")) {
    Driver game({.theme = 2});
    // Launched before the loop, so only the lookups are timed.
    game.launch();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(getImagePathWidthName("daily-sudoku-btn-press.png"));
}

TIMING(ThemedColor, "services: a themed colour", atMost(1, "us")) {
    Driver game({.theme = 2});
    game.launch();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(ColorDef::getBoardBackColor());
}

} // namespace sudoku
