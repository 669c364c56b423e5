#pragma once

#include "driver/game.h"

namespace sudoku {

/// What makes each of the pages that can lie above the main page.
std::vector<std::function<Ref<Scene>()>> everyPage();

/// From the main page, opens every other page in turn, lets it load, draws it and closes it. The driver needs
/// a server.
void takeTheTour(Game& game);

/// A moment at which the game has something under way.
struct BusyMoment {
    const char* name;
    /// Gets a game that is not launched yet there. Where it makes a move, it gives the cell.
    std::optional<CellItem> (*reach)(Game& game);
};

/// For a driver with a server.
std::vector<BusyMoment> busyMoments();

} // namespace sudoku
