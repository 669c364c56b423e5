#pragma once

#include "board/board_delegates.h"
#include "services/levels.h"

#include <optional>

namespace sudoku {

class BoardLayer;
class NumberBar;
class PlayView;
class Toolbar;

/// The player's moves that do not begin on the board: the number bar, undo, erase and the notes. It keeps
/// the note mode, and the number that a long press has locked for painting into cells.
class NumberInput final : private NumberButtonDelegate {
public:
    explicit NumberInput(const PlayView& view);

    /// Rebuilds the number bar for a grid; the note mode stays.
    void setNumberBoard(GridSizeType grid);
    /// Shows the keys as notes, or else hides those whose number is used up.
    void updateKeys();

    bool isNoteMode() const { return noteMode_; }
    std::optional<int> lockedNumber() const { return lockedNumber_; }
    /// Releases the lock.
    void restartNumberBarToDefaultNormal();
    /// Also has the board paint its highlights anew, by the present settings.
    void releaseLockAndRepaint();

    void menuAutoNotes();
    void menuClearNotes();

private:
    void buttonTouchBegan() override;
    void buttonTouchEnd(int number, bool longPressed) override;
    void buttonLongPressTrig(int number) override;

    void setLock(std::optional<int> number);
    void undoBtnClicked();
    void eraseBtnClicked();
    void noteBtnClicked();

    BoardLayer& board_;
    Toolbar& toolbar_;
    NumberBar& numberBar_;
    std::optional<int> lockedNumber_;
    bool wasLockedAtTouchBegan_ = false;
    bool noteMode_ = false;
};

} // namespace sudoku
