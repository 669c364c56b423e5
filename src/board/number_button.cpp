/*
 * Draws one key and turns its touches into calls on the delegate. A press may start a one-shot
 * timer; if that fires, isLongPressed_ remembers it until the touch ends, when the release is
 * reported as long or short. The label's look follows from the type and the state, which change
 * independently and meet in refreshLabel.
 */
#include "board/number_button.h"

#include "board/board_style.h"
#include "engine/runtime.h"
#include "engine/widgets/button.h"
#include "services/storage/setting_factory.h"
#include "services/theme/color_def.h"
#include "services/theme/image_path.h"

namespace sudoku {
namespace {

constexpr const char* normalPicture = "num-btn-back.png";
constexpr const char* pressedPicture = "num-btn-back-press.png";
constexpr const char* longPressTimer = "long press";
constexpr double longPressSeconds = 0.4;
constexpr float fullFontSize = 120;
constexpr float selectedFontFactor = 1.25;

Color labelColor(NumberButtonType type, NumberButtonLongPressState state) {
    // Only Disabled dims the label; Selected keeps the normal colour and stands out by its size.
    const bool isDimmed = state == NumberButtonLongPressState::Disabled;
    if (type == NumberButtonType::Note)
        return isDimmed ? ColorDef::getNumberBarDisableGray() : ColorDef::getBoardNumLabelColorNote();
    return isDimmed ? ColorDef::getNumberBarDisableBlue() : ColorDef::getBoardNumLabelColorFill();
}

} // namespace

NumberButton::NumberButton(int number, Size size, NumberButtonType type, std::string_view text,
                           NumberButtonDelegate* delegate, bool useTtfFont, bool longPressEnabled)
    : number_(number),
      type_(type),
      delegate_(delegate),
      longPressEnabled_(longPressEnabled),
      baseFontSize_(std::floor(fullFontSize * scaleForWidth(visibleSize().width))),
      background_(add<NineSlice>(getImagePathWidthName(normalPicture), size)),
      label_(add<Label>(text, baseFontSize_)) {
    add<Button>(size)->setTouchCallback([this](TouchPhase phase) { buttonClicked(phase); });
    setSize(size);
    anchorAtCenter();
    setTag(number);
    // Has to follow the adding of background, label and button, so that the loop centres all
    // three.
    for (const Ref<Node>& child : children())
        child->setPosition(size.center());

    if (useTtfFont)
        label_->setFontFile(numberFont);
    refreshLabel();
}

void NumberButton::setButtonState(NumberButtonLongPressState state) {
    // Setting the same state again does nothing; as a key starts out Normal, so does a first call
    // with Normal.
    if (std::exchange(state_, state) == state)
        return;
    const bool isSelected = state == NumberButtonLongPressState::Selected;
    // Computed from the base size each time, so repeated selecting does not add up: a base of 120
    // gives 150, then 120 again.
    label_->setFontSize(isSelected ? baseFontSize_ * selectedFontFactor : baseFontSize_);
    refreshLabel();
}

void NumberButton::updateLabelWithType(NumberButtonType type) {
    type_ = type;
    refreshLabel();
}

void NumberButton::reloadTheme() {
    // Looks the picture up anew, which also shows a key that is being held as released.
    showPressed(false);
    refreshLabel();
}

void NumberButton::buttonClicked(TouchPhase phase) {
    // A sliding finger neither stops the timer nor changes the picture.
    if (phase == TouchPhase::Moved)
        return;
    showPressed(phase == TouchPhase::Began);
    // Any release or cancel within 0.4 seconds stops the timer here, before it can report a long
    // press.
    unschedule(longPressTimer);
    // Read and cleared in one step, ahead of the early return, so a cancelled long press cannot
    // mark the next tap as long.
    const bool wasLongPressed = std::exchange(isLongPressed_, false);
    if (!delegate_ || type_ == NumberButtonType::Hidden)
        return;
    // A cancelled touch reports nothing, so a buttonTouchBegan is not always followed by a
    // buttonTouchEnd.
    if (phase == TouchPhase::Began)
        beginPress();
    else if (phase == TouchPhase::Ended)
        delegate_->buttonTouchEnd(number_, wasLongPressed);
}

void NumberButton::beginPress() {
    // The setting is read at each press. When it is off, the delegate hears only of the release,
    // reported as short.
    if (!longPressEnabled_ || !isSettingOn(KSettingNumberInputFirst))
        return;
    delegate_->buttonTouchBegan();
    scheduleOnce(longPressTimer, longPressSeconds, [this] {
        isLongPressed_ = true;
        delegate_->buttonLongPressTrig(number_);
    });
}

void NumberButton::showPressed(bool isPressed) {
    background_->setPicture(getImagePathWidthName(isPressed ? pressedPicture : normalPicture));
}

void NumberButton::refreshLabel() {
    label_->setVisible(type_ != NumberButtonType::Hidden);
    label_->setColor(labelColor(type_, state_));
}

} // namespace sudoku
