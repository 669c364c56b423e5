/*
 * Turns finger presses, moves and lifts into panning, pinching and taps on a board. BoardGesture
 * keeps the list of fingers that are down and a state, and passes each change to its BoardZoom,
 * which keeps the scale and centre within their limits. Once blocked, a gesture stays so until the
 * finger list is empty again.
 */
#include "board/rules/board_gesture.h"

namespace sudoku {
namespace {

constexpr float tapTolerance = 15;

} // namespace

void BoardZoom::pan(Point offset) {
    // Half the magnified content. With a board 100 wide at scale 1.5 it is 75, so the centre may
    // lie from 25 to 75; at scale 1 both limits are 50 and nothing pans.
    const Point half = board_.center() * scale_;
    const Point wanted = center_ + offset;
    center_ = {std::min(std::max(wanted.x, board_.width - half.x), half.x),
               std::min(std::max(wanted.y, board_.height - half.y), half.y)};
}

void BoardZoom::magnify(float factor, Point pivot) {
    const float former = scale_;
    scale_ = std::clamp(scale_ * factor, 1.0F, largestScale);
    // The ratio uses the clamped scale, so it is 1 at a limit. Going from 1 to 1.5 on that board
    // about x 30 moves the centre from 50 to 60. Shrinking also relies on pan to bring the edges
    // back.
    pan((center_ - pivot) * (scale_ / former - 1));
}

void BoardGesture::press(Finger finger) {
    fingers_.push_back(finger);
    if (state_ == State::Blocked)
        return;
    if (fingers_.size() == 1) {
        start_ = finger.place;
        state_ = isOnBoard(finger.place) ? State::OneFinger : State::Blocked;
    } else if (fingers_.size() > 2) {
        state_ = State::Blocked;
    } else if (isOnBoard(fingers_[0].place) && isOnBoard(finger.place)) {
        // With the second finger off the board the state stays OneFinger, but move and lift also
        // ask for a single finger, so neither acts.
        state_ = State::Pinch;
    }
}

void BoardGesture::move(std::span<const Finger> moved) {
    // Both fingers may move in one call, so the former places are copied before any is updated.
    const std::vector<Finger> before = fingers_;
    for (const Finger& finger : moved) {
        if (const auto known = std::ranges::find(fingers_, finger.id, &Finger::id); known != fingers_.end())
            known->place = finger.place;
    }

    if (state_ == State::OneFinger && fingers_.size() == 1) {
        zoom_.pan(fingers_[0].place - before[0].place);
    } else if (state_ == State::Pinch) {
        const float spread = distance(fingers_[0].place, fingers_[1].place);
        const float formerSpread = distance(before[0].place, before[1].place);
        if (spread > 0 && formerSpread > 0)
            zoom_.magnify(spread / formerSpread, zoom_.center());
    }
}

std::optional<Point> BoardGesture::lift(Finger finger) {
    // Must be read before cancel, which removes the finger and changes the state.
    const bool wasAlone = state_ == State::OneFinger && fingers_.size() == 1 && fingers_[0].id == finger.id;
    cancel(finger.id);
    if (!wasAlone || !isOnBoard(finger.place) || distance(finger.place, start_) > tapTolerance)
        return std::nullopt;
    return zoom_.toContent(finger.place);
}

void BoardGesture::cancel(int id) {
    // An unknown id leaves the state alone, and lifting one finger of a pinch blocks the other.
    if (std::erase_if(fingers_, [id](const Finger& finger) { return finger.id == id; }) > 0)
        state_ = fingers_.empty() ? State::Idle : State::Blocked;
}

void BoardGesture::forgetFingers() {
    fingers_.clear();
    state_ = State::Idle;
}

} // namespace sudoku
