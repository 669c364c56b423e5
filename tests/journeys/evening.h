#pragma once

#include "driver/game.h"

#include <functional>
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

/// The days of the daily challenges that `playEveryMode` plays.
inline constexpr const char* today = "20240315";
inline constexpr const char* pastDay = "20240314";

/// Opens, from the main page of a launched game, today's daily challenge, a past one, the stage of that
/// number and the first trophy's puzzle, and has `play` play each; it stays on the main page. The trophy's
/// puzzle wants its pack, which a game with a server downloads.
void playEveryMode(Game& game, std::string_view stage, const std::function<void(Game&)>& play);

/// Wins each mode's game, the main page's first, and the first stage.
void winEveryMode(Game& game);

} // namespace sudoku
