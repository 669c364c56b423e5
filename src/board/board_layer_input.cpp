// How the board takes touches: one by one on 6x6 and 9x9, as gestures on 16x16.
#include "board/board_layer.h"
#include "board/views/board_content.h"
#include "services/audio_helper.h"

namespace sudoku {
namespace {

constexpr float zoomPerWheelNotch = 1.12F;

} // namespace

bool BoardLayer::onTouchBegan(const Touch& touch) {
    // Only a touch that starts with a locked number may paint again: a stop outlasts a touch that began
    // as a mere selection, even when a number is locked during it.
    if (isInPlay() && delegate_.isNumberInputFirst())
        isPaintingStopped_ = false;
    const std::optional<CellPos> place = cellUnder(touch);
    if (!place)
        return false;
    lastPainted_ = *place;
    return tapCell(*place);
}

void BoardLayer::onTouchMoved(const Touch& touch) {
    const std::optional<CellPos> place = cellUnder(touch);
    if (!place)
        return;
    if (!delegate_.isNumberInputFirst()) {
        if (*place != data_->selection())
            selectCell(place->x, place->y);
    } else if (!isPaintingStopped_ && *place != lastPainted_) {
        lastPainted_ = *place;
        if (isEditable(data_->cellAt(*place)))
            inputGridWithNumber_num_input_first(*place);
    }
}

void BoardLayer::onTouches(TouchPhase phase, std::span<const Touch> touches) {
    if (!isInPlay()) {
        gesture_.forgetFingers();
        return;
    }
    std::vector<BoardGesture::Finger> fingers;
    for (const Touch& touch : touches)
        fingers.push_back({touch.id, toLocal(touch.location)});

    switch (phase) {
    case TouchPhase::Began: gesture_.press(fingers.front()); break;
    case TouchPhase::Cancelled: gesture_.cancel(fingers.front().id); break;
    case TouchPhase::Moved:
        gesture_.move(fingers);
        showZoom();
        break;
    case TouchPhase::Ended:
        if (const std::optional<Point> tap = gesture_.lift(fingers.front()))
            tapZoomedCell(geometry_.cellAt(*tap));
        break;
    }
}

bool BoardLayer::onWheel(Point location, float notches) {
    if (!isZoomable() || !isInPlay() || !contains(location))
        return false;
    gesture_.zoom().magnify(std::pow(zoomPerWheelNotch, notches), toLocal(location));
    showZoom();
    return true;
}

Point BoardLayer::locationOfCell(int x, int y) const {
    return content_->toWorld(geometry_.getPosFromIndexCenter(x, y));
}

/// None off the board, and on a board that takes no moves.
std::optional<CellPos> BoardLayer::cellUnder(const Touch& touch) const {
    if (!isInPlay() || !contains(touch.location))
        return std::nullopt;
    return geometry_.cellAt(toLocal(touch.location));
}

/// Selects the cell or gives it the locked number; false when it refuses that.
bool BoardLayer::tapCell(CellPos place) {
    if (!delegate_.isNumberInputFirst()) {
        selectCell(place.x, place.y);
        return true;
    }
    if (!isEditable(data_->cellAt(place))) {
        playSdSoundFile("invalid");
        return false;
    }
    inputGridWithNumber_num_input_first(place);
    return true;
}

void BoardLayer::tapZoomedCell(CellPos place) {
    if (!tapCell(place))
        data_->selectCell(place);
    updateBigNoteLayer();
}

void BoardLayer::inputGridWithNumber_num_input_first(CellPos place) {
    const NumberState locked = delegate_.getNumberState();
    data_->selectCell(place);
    hideSelectCell();
    inputGridWithNumber(locked.number, locked.isNote);

    if (result_.solved)
        return;
    if (isUsedUp(locked)) {
        isPaintingStopped_ = true;
        restartNumBarSelectIsEmpty_num_input_first();
    } else {
        updateSameNumberBackForNumber(locked.number);
    }
}

void BoardLayer::showZoom() {
    content_->showZoom(gesture_.zoom());
    updateBigNoteLayer();
}

} // namespace sudoku
