#include "play/views/timer_layer.h"

#include "engine/scene/layout.h"
#include "engine/widgets/button.h"
#include "services/theme/color_def.h"
#include "services/utility.h"
#include "ui/themed.h"

namespace sudoku {

namespace {

constexpr const char* tick = "tick";
constexpr float fontSize = 52;
constexpr float gapAfterIcon = 18;
constexpr const char* runningImage = "pause-btn.png";
constexpr const char* stoppedImage = "play-btn.png";

} // namespace

TimerLayer::TimerLayer(float height, float scale, std::function<void()> onPause)
    : onPause_(std::move(onPause)),
      icon_(add<ThemedSprite>(runningImage)),
      label_(add<ThemedLabel>("00:00:00", fontSize * scale, ColorDef::getMainPageStatusTextColor)) {
    // It changes every second, and a new time should cost only the digits that changed.
    label_->setShapesEachCharacter(true);
    const float labelLeft = icon_->width() + gapAfterIcon;
    setSize({labelLeft + label_->width(), height});
    icon_->setScale(scale);
    icon_->setPosition(icon_->width() / 2, height / 2);
    label_->setAnchor({0, 0.5});
    label_->setPosition(labelLeft, height / 2);

    auto* button = add<Button>(size());
    centerInParent(button);
    button->setTapCallback([this] { layerButtonClicked(); });
    label_->setText(Utility::getTimeByInerval(0));
}

void TimerLayer::startTimer() {
    if (!isEnabled_ || isRunning())
        return;
    scheduleTick();
    updateTimerSprite();
}

// The clock shows whole seconds, so it wakes the game once for each of them and lets it sleep in between.
void TimerLayer::scheduleTick() {
    const double untilNextSecond = std::floor(elapsedSeconds_) + 1 - elapsedSeconds_;
    schedule(tick, untilNextSecond, [this](double elapsed) {
        showTime(elapsedSeconds_ + elapsed);
        scheduleTick();
    });
}

void TimerLayer::stopTimer() {
    // The clock wakes only at whole seconds, and what it has counted towards the next one counts too.
    elapsedSeconds_ += secondsSinceCall(tick);
    unschedule(tick);
    updateTimerSprite();
}

void TimerLayer::enableTimer(bool isEnabled) {
    isEnabled_ = isEnabled;
    if (!isEnabled)
        stopTimer();
}

void TimerLayer::setTimerStartSeconds(int seconds) {
    showTime(seconds);
    // What a running clock had counted towards its next second belongs to the old time.
    if (isRunning())
        scheduleTick();
}

bool TimerLayer::isRunning() const {
    return isScheduled(tick);
}

void TimerLayer::showTime(double seconds) {
    const int shownSeconds = getTimerBySeconds();
    elapsedSeconds_ = seconds;
    if (getTimerBySeconds() != shownSeconds)
        label_->setText(Utility::getTimeByInerval(getTimerBySeconds()));
}

void TimerLayer::updateTimerSprite() {
    icon_->setImage(isRunning() ? runningImage : stoppedImage);
}

void TimerLayer::layerButtonClicked() {
    if (!isRunning()) {
        startTimer();
        return;
    }
    stopTimer();
    onPause_();
}

} // namespace sudoku
