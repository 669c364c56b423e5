// What the board points out: the selection, highlights, error marks and the magnified notes.
#include "board/board_layer.h"
#include "board/views/board_content.h"
#include "board/views/cell_backgrounds.h"
#include "services/storage/setting_factory.h"

namespace sudoku {

// Stores the selection first, then rebuilds the marks around it; a place off the board changes
// nothing.
void BoardLayer::selectCell(int x, int y) {
    const CellPos place{x, y};
    if (!data_ || !data_->contains(place))
        return;
    data_->selectCell(place);

    // Built from nothing, so the old selection, area and same-number marks go. It must be shown
    // before updateSameNumberBackForNumber, which reads the shown highlights back and adds its own
    // set to them.
    Highlights highlights;
    highlights.selected.set(data_->indexOf(place));
    if (isSettingOn(KSettingShowArea))
        highlights.area = areaAround(*data_, place);
    content_->backgrounds().stopBlinking();
    content_->backgrounds().show(highlights);
    updateSameNumberBackForNumber(data_->cellAt(place).number);
    updateBigNoteLayer();
}

void BoardLayer::clearAllSelect() {
    if (!data_)
        return;
    content_->backgrounds().stopBlinking();
    // Only the backgrounds go: highlightedNote_ keeps its number, so marked notes stay marked
    // until clearHighlightForAllNoteCell.
    content_->backgrounds().show({});
}

void BoardLayer::clearHighlightForAllNoteCell() {
    if (data_)
        highlightNotes(0);
}

void BoardLayer::updateSameNumberBackForNumber(int number) {
    if (!data_)
        return;
    const bool isWanted = isSettingOn(KSettingShowDuplicate);
    // Runs first because it stores the number in highlightedNote_, from which the same-number
    // cells are found below. With the setting off, both work with 0.
    highlightNotes(isWanted ? number : 0);

    Highlights highlights = content_->backgrounds().highlights();
    highlights.sameNumber = cellsShowing(*data_, highlightedNote_);
    content_->backgrounds().show(highlights);
    if (isWanted)
        delegate_.willUpdateCubeWith(boxesOf(*data_, highlights.sameNumber));
}

void BoardLayer::updateAllBoard() {
    if (!data_)
        return;
    showsCheck_ = false;
    // Comes before the painting because it may change highlightedNote_, which paintCells hands to
    // the notes.
    showSelection();
    paintCells();
}

void BoardLayer::updateBigNoteLayer() {
    if (!data_)
        return;
    const CellItem* cell = data_->selectedCell();
    const bool takesNotes = cell && cell->number == 0 && delegate_.isGameInNoteMode();
    content_->magnifyNotesOf(takesNotes && !isPaused_ ? cell : nullptr);
}

void BoardLayer::showCheckError() {
    if (!data_)
        return;
    showsCheck_ = true;
    paintCells();
}

void BoardLayer::setIsErrorLimit(bool isOn) {
    hasErrorLimit_ = isOn;
    updateAllBoard();
}

void BoardLayer::setPaused(bool isPaused) {
    isPaused_ = isPaused;
    if (content_)
        content_->setCellsVisible(!isPaused);
    updateBigNoteLayer();
}

void BoardLayer::paintCells() {
    CellSet errors;
    // Two independent sources are merged: clashes depend on a setting, wrong numbers on the error
    // limit or on a check asked for since the last updateAllBoard.
    if (isSettingOn(KSettingShowSameNum))
        errors |= clashingCells(*data_);
    if (hasErrorLimit_ || showsCheck_)
        errors |= wrongCells(*data_);
    content_->showNumbers(data_->cells(), errors);
    content_->showNotes(data_->cells(), highlightedNote_);
    updateBigNoteLayer();
}

void BoardLayer::showSelection() {
    // With nothing selected, the first cell becomes the real selection and not just a painted one,
    // since selectCell stores it in data_.
    const CellPos place = data_->selection().isCell() ? data_->selection() : CellPos{0, 0};
    selectCell(place.x, place.y);
}

void BoardLayer::hideSelectCell() {
    Highlights highlights = content_->backgrounds().highlights();
    highlights.selected.reset();
    content_->backgrounds().show(highlights);
}

void BoardLayer::showChangeOfSelectedCell() {
    if (const CellItem* cell = data_->selectedCell()) {
        paintCells();
        updateSameNumberBackForNumber(cell->number);
    }
}

void BoardLayer::highlightNotes(int number) {
    // The new number is stored in any case, but the notes are redrawn only when it differs: 5
    // after 5 paints nothing.
    if (std::exchange(highlightedNote_, number) != number)
        content_->showNotes(data_->cells(), number);
}

void BoardLayer::blinkCompletedUnits() {
    const CellSet completed = completedAround(*data_, data_->selection());
    if (completed.any() && isSettingOn(KSettingShowArea))
        content_->backgrounds().blink(completed);
}

} // namespace sudoku
