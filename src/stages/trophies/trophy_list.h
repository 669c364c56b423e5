#pragma once

#include "stages/progress/trophy.h"

#include <string_view>

/// The file that says how many trophies each tab has, and that the server replaces from time to time.
namespace sudoku::trophy_list {

inline constexpr std::string_view serverName = "sdtrophy/trophylist.txt";

/// Indexed by TrophyType.
using Counts = std::array<int, trophyTypes.size()>;

/// The built-in counts unless the file has all three.
Counts load();
bool isDueForRefresh();
/// Stores a downloaded list, if it reads and its three counts make sense.
void replaceWith(const std::string& download);

} // namespace sudoku::trophy_list
