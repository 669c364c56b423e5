#pragma once

#include "play/files/game_dictionary.h"

#include <string>

namespace sudoku {

/// The one pool of hints and the one clock of a day's challenge. They last across leaving the page and
/// restarting the puzzle, so neither gives the player a better time. Only the newest day's state is stored.
struct DailyFightState {
    /// yyyymmdd
    std::string date;
    int hintCount = challengeHints;
    int seconds = 0;

    /// The stored state if it is that day's, else a fresh one. Either is stored at once.
    static DailyFightState readDailyFightDate(const std::string& date);
    void saveDailyFightDate() const;
};

/// False once that day's challenge has been won.
bool isDailyFightFirstTime(const std::string& date);

/// Stores the time of the day's first win in the user data, and marks it for upload.
void recordFirstDailyWin(const std::string& date, int seconds);

} // namespace sudoku
