#pragma once

#include <string>
#include <string_view>

/// Where games are kept; each of these files holds a GameDictionary. A trophy pack names its own file.
namespace sudoku::game_files {

/// The unfinished game of the main page.
std::string lastGame();
/// The unfinished past daily challenge or forum puzzle.
std::string unfinishedPastDaily();
/// Today's unfinished daily challenge.
std::string unfinishedDaily();
/// The unfinished game of the first unsolved stage.
std::string unfinishedStage();

/// Whether a game saved under the name would be a file directly in the saved-games folder.
bool isUsableName(std::string_view name);
/// The game saved under a usable name.
std::string savedGame(std::string_view name);

} // namespace sudoku::game_files
