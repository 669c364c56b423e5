/*
 * Runs a game on the board: a move goes to the board data, which accepts or refuses it, and is
 * then shown, given a sound and reported to the page. Layout comes first, because a puzzle is
 * loaded for the grid type set there. `result_` is a copy of the data's last result, renewed at
 * each load and move, and it decides whether later moves are refused and whether a number is used
 * up.
 */
#include "board/board_layer.h"

#include "board/views/board_content.h"
#include "board/views/cell_backgrounds.h"
#include "board/views/edge_shadows.h"
#include "services/audio_helper.h"
#include "services/storage/setting_factory.h"
#include "services/theme/color_def.h"

namespace sudoku {
namespace {

// The orders are explicit because the content is replaced, and so added again, while the shadows
// stay.
constexpr int contentOrder = 0;
constexpr int shadowOrder = 1;

PeerNotes peerNotesSetting() {
    return isSettingOn(KSettingAutoRemoveNote) ? PeerNotes::Remove : PeerNotes::Keep;
}

} // namespace

// The delegate must not be null, as it is kept as a reference. The board has no size until it is
// laid out.
BoardLayer::BoardLayer(PlayPageEventDelegate* delegate)
    : ColorLayer(ColorDef::getBoardBackColor(), Size()), delegate_(*delegate) {}

void BoardLayer::layoutBoardWith(Point origin, Size size, GridSizeType grid) {
    // A new size keeps the running game; another grid type drops it, since its cells belong to the
    // old grid.
    if (grid != geometry_.grid()) {
        data_.reset();
        result_ = {};
    }
    geometry_ = BoardUtil(size, grid);
    gesture_ = BoardGesture(size);
    setPosition(origin);
    setSize(size);
    setClipsChildren(isZoomable());
    setTouchMode(isZoomable() ? TouchMode::AllAtOnce : TouchMode::Swallowing);

    if (shadows_)
        shadows_->removeFromParent();
    shadows_ = isZoomable() ? addChild(createEdgeShadows(size), shadowOrder) : nullptr;
    replaceContent();
}

bool BoardLayer::updateWithSudoku(const std::vector<SdItem>& items, bool errorLimit, bool animate) {
    // Loaded into a local first, so that refused items leave the running game as it was.
    std::optional<BoardData> loaded = BoardData::load(geometry_.grid(), items);
    if (!loaded)
        return false;
    data_ = std::move(loaded);
    hasErrorLimit_ = errorLimit;
    showsCheck_ = false;
    gesture_.forgetFingers();

    // Comes after `data_` is set, so that the new picture is painted from the new game, and before
    // the animation, which runs on that picture.
    replaceContent();
    if (animate)
        content_->flyNumbersIn();
    updateBoardResult(false);
    delegate_.notifyNumberBarRestartToNormal();
    return true;
}

// Every game gets a picture of its own, so no highlight or running action can stay over from the last.
void BoardLayer::replaceContent() {
    if (content_)
        content_->removeFromParent();
    content_ = addChild(make<BoardContent>(geometry_, fontScale_), contentOrder);
    // The new picture must take over the pause, or a layout during it would uncover the cells.
    content_->setCellsVisible(!isPaused_);
    highlightedNote_ = 0;
    showZoom();
    if (data_)
        paintCells();
}

void BoardLayer::reloadTheme() {
    setRgb(ColorDef::getBoardBackColor());
    if (data_)
        paintCells();
}

void BoardLayer::inputGridWithNumber(int number, bool asNote) {
    if (!acceptsMove())
        return;
    const bool isAccepted = data_->inputGridWithNumber(number, asNote, peerNotesSetting());
    showChangeOfSelectedCell();
    if (isAccepted) {
        blinkCompletedUnits();
        // Relies on an accepted entry having a selected cell. The page hears of the error before
        // it gets the new result.
        if (hasErrorLimit_ && isWrong(*data_->selectedCell()))
            delegate_.notifyInputErrorEvent();
    }
    playSdSoundFile(isAccepted ? "input" : "invalid");
    // Unlike an erase, an undo or a hint, an entry skips `finishMove`, so a locked number does not
    // take the highlights back here.
    updateBoardResult(true);
}

void BoardLayer::eraseGrid() {
    if (!acceptsMove())
        return;
    const bool isErased = data_->eraseSelectGrid();
    showChangeOfSelectedCell();
    playSdSoundFile(isErased ? "erase" : "invalid");
    finishMove();
}

bool BoardLayer::undo() {
    if (!acceptsMove())
        return false;
    // Asked before the undo, since afterwards this move is no longer the one to be undone.
    const CellPos target = data_->undoTarget();
    const bool isUndone = data_->undoGame();
    paintCells();
    selectCell(target.x, target.y);
    playSdSoundFile(isUndone ? "btn" : "invalid");
    finishMove();
    return isUndone;
}

bool BoardLayer::hintGrid() {
    // Asks `isInPlay` directly, so a hint on a solved board is refused without a sound.
    if (!isInPlay())
        return false;
    const bool isRevealed = data_->hintGrid(peerNotesSetting());
    showChangeOfSelectedCell();
    if (isRevealed) {
        content_->growNumberAt(data_->indexOf(data_->selection()));
        blinkCompletedUnits();
    }
    finishMove();
    return isRevealed;
}

bool BoardLayer::hintGrid(int x, int y) {
    if (!isInPlay() || !data_->contains({x, y}))
        return false;
    // Asked before the hint, because `finishMove` may have the page release a used-up number and
    // so change the answer.
    const bool wasNumberFirst = delegate_.isNumberInputFirst();
    // The hint works on the selection, so the player's own is put back afterwards; with none, the
    // hinted cell stays selected. In number-first input `finishMove` has already settled the
    // highlights.
    const CellPos kept = data_->selection().isCell() ? data_->selection() : CellPos{x, y};
    data_->selectCell({x, y});
    const bool isRevealed = hintGrid();
    if (!wasNumberFirst)
        selectCell(kept.x, kept.y);
    return isRevealed;
}

std::optional<SmhHintResult> BoardLayer::hintGridSmart() const {
    if (!isInPlay())
        return std::nullopt;
    return data_->hintGridSmart(delegate_.isNumberInputFirst() ? delegate_.getNumberState().number : -1);
}

void BoardLayer::computeAutoNotes() {
    if (!data_)
        return;
    data_->computeAutoNotes();
    const CellItem* selected = data_->selectedCell();
    // The locked number is highlighted in number-first input, otherwise the selected cell's; 0
    // means none.
    if (delegate_.isNumberInputFirst())
        highlightedNote_ = delegate_.getNumberState().number;
    else
        highlightedNote_ = selected ? selected->number : 0;
    paintCells();
}

void BoardLayer::clearAllNotes() {
    if (!data_)
        return;
    data_->clearAllNotes();
    paintCells();
}

void BoardLayer::restartNumBarSelectIsEmpty_num_input_first() {
    if (!data_ || !delegate_.isNumberInputFirst() || !isUsedUp(delegate_.getNumberState()))
        return;
    delegate_.notifyNumberBarRestartToNormal();
    showSelection();
}

/// A solved board answers a move with the sound of refusal.
bool BoardLayer::acceptsMove() const {
    if (result_.solved)
        playSdSoundFile("invalid");
    return isInPlay();
}

// On a side of 9 a number is used up once it is counted nine times, and only while the setting
// hides used numbers. A number locked for notes never is.
bool BoardLayer::isUsedUp(NumberState state) const {
    return !state.isNote && isSettingOn(KSettingHideUsedNumber) &&
           result_.countOf(state.number) >= geometry_.side();
}

/// Reports an erase, an undo or a hint. A locked number takes the highlights back from the move's cell.
void BoardLayer::finishMove() {
    // Comes first, because the check for a used-up number at the end counts from `result_`.
    updateBoardResult(true);
    if (!delegate_.isNumberInputFirst())
        return;
    clearAllSelect();
    updateSameNumberBackForNumber(delegate_.getNumberState().number);
    restartNumBarSelectIsEmpty_num_input_first();
}

void BoardLayer::updateBoardResult(bool byPlayer) {
    // Stored before the page is told, since the page may call back into the board.
    result_ = data_->result();
    delegate_.notifyGameResultToMainPage(result_, byPlayer);
}

} // namespace sudoku
