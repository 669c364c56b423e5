#pragma once

#include "board/rules/game_result.h"

#include <vector>

namespace sudoku {

/// What a touch on the board enters in number-first input.
struct NumberState {
    /// The number locked on the number bar, -1 for none.
    int number = -1;
    bool isNote = false;
};

/// The page that hosts a board: what the board tells it, and what it asks. The page outlives the board, and
/// may call back into the board from any of these.
class PlayPageEventDelegate {
public:
    /// The box of every cell that shows the highlighted number; boxes count row by row from the top left.
    virtual void willUpdateCubeWith(const std::vector<int>& boxIndexes) = 0;
    /// After every number, erase, undo and hint; and after a load, with `byPlayer` false.
    virtual void notifyGameResultToMainPage(const GameResult& result, bool byPlayer) = 0;
    /// A wrong number was entered under the error limit.
    virtual void notifyInputErrorEvent() = 0;
    /// After a load, and when the locked number is used up.
    virtual void notifyNumberBarRestartToNormal() {}

    virtual NumberState getNumberState() const { return {}; }
    /// Whether a number is locked on the number bar.
    virtual bool isNumberInputFirst() const { return false; }
    virtual bool isGameInNoteMode() const { return false; }

protected:
    ~PlayPageEventDelegate() = default;
};

class NumberButtonDelegate {
public:
    /// Only while the button takes long presses.
    virtual void buttonTouchBegan() = 0;
    virtual void buttonTouchEnd(int number, bool longPressed) = 0;
    virtual void buttonLongPressTrig(int /*number*/) {}

protected:
    ~NumberButtonDelegate() = default;
};

} // namespace sudoku
