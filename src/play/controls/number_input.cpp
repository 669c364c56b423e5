/*
 * Turns taps on the number bar and the toolbar into moves on the board. A key's touch runs through
 * buttonTouchBegan, perhaps buttonLongPressTrig, and then buttonTouchEnd, and
 * wasLockedAtTouchBegan_ carries the earlier lock from the first to the last. The lock and the
 * note mode are kept here, while the key and toolbar views only show them. Moves that may change
 * notes end with updateBigNoteLayer on the board.
 */
#include "play/controls/number_input.h"

#include "board/board_layer.h"
#include "play/promotion/ads_policy.h"
#include "play/views/number_bar.h"
#include "play/views/play_view.h"
#include "play/views/toolbar.h"
#include "services/audio_helper.h"
#include "services/storage/setting_factory.h"
#include "ui/widgets/buttons.h"

namespace sudoku {

NumberInput::NumberInput(const PlayView& view)
    : board_(view.board()), toolbar_(view.toolbar()), numberBar_(view.numberBar()) {
    toolbar_.undoButton().setTapCallback([this] { undoBtnClicked(); });
    toolbar_.eraseButton().setTapCallback([this] { eraseBtnClicked(); });
    toolbar_.noteButton().setTapCallback([this] { noteBtnClicked(); });
    setNumberBoard(board_.getBoardUtil().grid());
}

// Keeps the existing keys when their number already fits the grid, but releases the lock in either
// case.
void NumberInput::setNumberBoard(GridSizeType grid) {
    if (numberBar_.keyCount() != gridSizeFromType(grid))
        numberBar_.rebuild(grid, *this);
    restartNumberBarToDefaultNormal();
}

void NumberInput::updateKeys() {
    const bool hidesUsed = isSettingOn(KSettingHideUsedNumber);
    const GameResult result = board_.getBoardResult();
    for (int number = 1; number <= numberBar_.keyCount(); ++number) {
        NumberButtonType type = NumberButtonType::Normal;
        // Note mode goes before hiding, so a used-up number can still be noted. Otherwise, with
        // nine keys and hiding on, a number placed eight times keeps its key and one placed nine
        // times or more loses it.
        if (noteMode_)
            type = NumberButtonType::Note;
        else if (hidesUsed && result.countOf(number) >= numberBar_.keyCount())
            type = NumberButtonType::Hidden;
        numberBar_.key(number).updateLabelWithType(type);
    }
}

void NumberInput::restartNumberBarToDefaultNormal() {
    wasLockedAtTouchBegan_ = false;
    setLock(std::nullopt);
}

// The lock goes first, so that the board repaints without a locked number.
void NumberInput::releaseLockAndRepaint() {
    restartNumberBarToDefaultNormal();
    board_.updateAllBoard();
}

void NumberInput::setLock(std::optional<int> number) {
    using State = NumberButtonLongPressState;
    lockedNumber_ = number;
    const State others = number ? State::Disabled : State::Normal;
    // With 4 locked, key 4 is Selected and the others are Disabled. An empty optional equals no
    // key, so without a lock each key becomes Normal.
    for (int key = 1; key <= numberBar_.keyCount(); ++key)
        numberBar_.key(key).setButtonState(key == number ? State::Selected : others);
}

// Releases the lock at once, but remembers it, so that buttonTouchEnd can tell a releasing tap
// from an entering one.
void NumberInput::buttonTouchBegan() {
    wasLockedAtTouchBegan_ = lockedNumber_.has_value();
    setLock(std::nullopt);
}

void NumberInput::buttonLongPressTrig(int number) {
    playSdSoundFile("select");
    board_.clearAllSelect();
    board_.updateSameNumberBackForNumber(number);
    setLock(number);
}

// With 4 locked, a tap on 7 only releases the lock and repaints; the next tap on 7 enters it.
// After a long press the flag may stay set, which does no harm because the next touch overwrites
// it.
void NumberInput::buttonTouchEnd(int number, bool longPressed) {
    if (longPressed)
        return;
    // A tap that released the lock has done its job, and enters nothing.
    if (std::exchange(wasLockedAtTouchBegan_, false)) {
        board_.updateAllBoard();
        return;
    }
    board_.inputGridWithNumber(number, noteMode_);
    board_.updateBigNoteLayer();
}

void NumberInput::undoBtnClicked() {
    board_.undo();
    board_.updateBigNoteLayer();
}

void NumberInput::eraseBtnClicked() {
    board_.eraseGrid();
    board_.updateBigNoteLayer();
}

void NumberInput::noteBtnClicked() {
    if (board_.getBoardResult().solved) {
        playSdSoundFile("invalid");
        return;
    }
    // Flipped before the calls below, since updateKeys reads it to choose the look of the keys.
    noteMode_ = !noteMode_;
    playSdSoundFile("btn");
    toolbar_.showNoteMode(noteMode_);
    updateKeys();
    board_.restartNumBarSelectIsEmpty_num_input_first();
    board_.updateBigNoteLayer();
}

void NumberInput::menuAutoNotes() {
    board_.computeAutoNotes();
    board_.updateBigNoteLayer();
    ads::showFullAdsByChance();
}

void NumberInput::menuClearNotes() {
    board_.clearAllNotes();
    board_.updateBigNoteLayer();
}

} // namespace sudoku
