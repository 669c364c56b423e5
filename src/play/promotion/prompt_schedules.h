#pragma once

/// The request for a rating: first two days after the first game, then two days after each "later", three
/// times at most.
namespace sudoku::rating_prompt {

/// The very first call starts the schedule.
bool checkIsDue();
void postpone();
void neverAgain();

} // namespace sudoku::rating_prompt

/// The promotion of the recommended app, shown at a few of the games started from a result page.
namespace sudoku::promotion_prompt {

/// Counts such a game, and tells whether it is one of the few.
bool countGame();
void neverAgain();

} // namespace sudoku::promotion_prompt
