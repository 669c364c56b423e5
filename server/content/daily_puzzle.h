#pragma once

#include "server/protocol/day.h"

#include <string>

namespace sudoku::server {

/// The day's expert puzzle followed by its solution; the same on every server.
std::string makeDailyPuzzle(Day day);

} // namespace sudoku::server
