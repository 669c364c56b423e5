/*
 * Turns a touch into a press and reports its phases to one callback. onTouchBegan claims a single
 * finger through isHeld_, while isPressed_ follows whether that finger is over the button and
 * decides how draw shows it. Ended and cancelled touches both go through finish.
 */
#include "engine/widgets/button.h"

#include "engine/runtime.h"
#include "engine/scene/painter.h"

namespace sudoku {
namespace {

Color darkened(Color color) {
    // A channel of 255 becomes 209; alpha is left alone.
    const auto dim = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 0.82); };
    return {dim(color.r), dim(color.g), dim(color.b), color.a};
}

} // namespace

Button::Button(Size size) {
    anchorAtCenter();
    setSize(size);
    setTouchMode(TouchMode::Swallowing);
}

Button::Button(const std::string& picture, const std::string& pressedPicture) : Button(Size()) {
    setPictures(picture, pressedPicture);
}

void Button::setPictures(const std::string& picture, const std::string& pressedPicture) {
    picture_ = picture;
    // An identical pressed picture would show no change, so it is dropped and draw darkens the
    // normal one.
    pressedPicture_ = pressedPicture == picture ? "" : pressedPicture;
    setSize(pictureSize(picture));
    invalidate();
}

void Button::setTapCallback(std::function<void()> callback) {
    // Stored as a touch callback that filters the phase; an empty tap callback is allowed.
    callback_ = [callback = std::move(callback)](TouchPhase phase) {
        if (phase == TouchPhase::Ended && callback)
            callback();
    };
}

bool Button::onTouchBegan(const Touch& touch) {
    // A second finger is refused while the first is held.
    if (isHeld_ || !contains(touch.location))
        return false;
    isHeld_ = true;
    setPressed(true);
    report(TouchPhase::Began);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    setPressed(contains(touch.location));
    report(TouchPhase::Moved);
}

void Button::onTouchEnded(const Touch& touch) {
    // A button hidden during the touch cancels it, even with the finger still over it.
    finish(isShown() && contains(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Button::onTouchCancelled(const Touch&) {
    finish(TouchPhase::Cancelled);
}

// Off stage it will never hear how its touch ended.
void Button::onExit() {
    // The callback is not told of this.
    isHeld_ = false;
    setPressed(false);
}

void Button::finish(TouchPhase phase) {
    // Back at rest before the callback runs, as that may change the button or take it off the
    // stage.
    isHeld_ = false;
    setPressed(false);
    report(phase);
}

void Button::report(TouchPhase phase) const {
    // A copy, since the callback may replace itself.
    if (const auto callback = callback_)
        callback(phase);
}

void Button::setPressed(bool isPressed) {
    if (std::exchange(isPressed_, isPressed) != isPressed && !picture_.empty())
        invalidate();
}

// The picture cache gives each path one picture for good.
void Button::draw(Painter& painter) {
    painter.drawsOwnPropertiesOnly();
    if (picture_.empty())
        return;
    // The pressed picture keeps the normal colour and is fitted to the size taken from the normal
    // picture.
    const bool swaps = isPressed_ && !pressedPicture_.empty();
    const Picture& picture = runtime().pictures().get(swaps ? pressedPicture_ : picture_);
    painter.drawPicture(picture, picture.whole(), Rect({}, size()),
                        isPressed_ && !swaps ? darkened(color()) : color());
}

} // namespace sudoku
