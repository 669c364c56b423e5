#pragma once

#include "driver/game.h"

#include <map>

namespace sudoku {

/// The bytes of every file under a folder, by its path from there.
using FolderContents = std::map<std::string, std::string>;
FolderContents contentsOf(const std::string& folder);

/// A cheap copy: the game replaces files and never writes into one, so the copies may share their bytes.
void copyProfile(const std::string& from, const std::string& to);

/// A short visit by a player whose puzzles are unpacked: a new game, a named save, a win, a won stage and a
/// move in the next. It ends with the game closed, and finds its way even when a write fails.
void playAnEvening(Game& game);

} // namespace sudoku
