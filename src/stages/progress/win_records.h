#pragma once

#include "play/files/win_book.h"

// A stage's best time and a pack's progress, as the booking of a win writes them.
namespace sudoku::win_records {

void addStageTime(Booking& booking, const std::string& timesPath, int stage, int seconds);
void addPackWin(Booking& booking, const std::string& progressPath, int puzzleCount, int index, int seconds);

/// Lets the book write them, and those that an earlier run left waiting.
void registerWriters(WinBook& book);

} // namespace sudoku::win_records
