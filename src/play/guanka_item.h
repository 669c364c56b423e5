#pragma once

#include "services/levels.h"

#include <optional>
#include <string>

namespace sudoku {

/// One stage, or one puzzle of a trophy pack, as its source hands it to the play page.
struct GuankaItem {
    /// The puzzle followed by its solution; empty when the source's record is malformed.
    std::string puzzleText;
    /// Whether it is the source's first unsolved puzzle, the only one that earns points.
    bool isCurrent = true;
    GameLevelType level = GameLevelType::Easy;
    int index = 0;
    /// The index of the source's last puzzle.
    int lastIndex = 1449;
};

/// A puzzle of the source that was won.
struct PuzzleFinished {
    int index = 0;
    int seconds = 0;
};

struct Booking;

/// A page that has puzzles to be played in order. It lies below the play page on the scene stack, and so
/// outlives it.
class GuankaSourceDelegate {
public:
    /// None when the puzzle is locked or out of range.
    virtual std::optional<GuankaItem> getGuankaAtIndex(int index) = 0;
    virtual void updateContinueIndex(int /*index*/) {}
    /// Shows the win, changes the user data that it changes, and describes the rest in `booking`: its mark
    /// and its records. It comes inside the win's batch of the user data, before the result page is made, so
    /// the source has unlocked the next puzzle by the time it is asked for it.
    virtual void puzzleWon(const PuzzleFinished& result, Booking& booking) = 0;

protected:
    ~GuankaSourceDelegate() = default;
};

} // namespace sudoku
