/*
 * Checks the server's replies about the daily challenge and names a day's puzzle file. A date that
 * passes parseServerDate has the eight digits from which dailyPuzzleFile cuts its folder.
 */
#include "online/protocol/daily_protocol.h"

#include "online/protocol/dates.h"
#include "puzzle_engine/core/game_text.h"

namespace sudoku {
namespace {

// One character per cell for the puzzle, then as many for its solution: 2 * 9 * 9 = 162.
constexpr std::size_t gameTextLength = 2 * dailyGridSide * dailyGridSide;

} // namespace

std::optional<std::string> parseServerDate(const HttpReply& reply) {
    const std::string date = reply.json()["data"].text();
    return isRealDate(date) ? std::optional(date) : std::nullopt;
}

std::string dailyPuzzleFile(const std::string& date) {
    // "20240315" gives "everydaysd/2024/20240315.txt", so each year has a folder of its own.
    return "everydaysd/" + date.substr(0, 4) + "/" + date + ".txt";
}

std::optional<std::string> parseDailyPuzzle(const HttpReply& reply) {
    // Whatever follows the first 162 characters of the body is ignored.
    const std::string game = reply.body.substr(0, gameTextLength);
    return reply.ok() && puzzle::isSoundGameText(game, dailyGridSide) ? std::optional(game) : std::nullopt;
}

} // namespace sudoku
