#pragma once

#include "services/net/http_task.h"

namespace sudoku {

inline constexpr int dailyGridSide = 9;

/// Asks for today's date. The daily challenge never trusts the device's clock.
inline constexpr std::string_view serverDateAction = "clock.action";
/// None unless the reply names a real day as yyyymmdd.
std::optional<std::string> parseServerDate(const HttpReply& reply);

/// The name of a day's puzzle among the server's files; see serverFileUrl.
std::string dailyPuzzleFile(const std::string& date);
/// The game text that the file starts with; none unless it is a 9x9 puzzle and its solution.
std::optional<std::string> parseDailyPuzzle(const HttpReply& reply);

} // namespace sudoku
