#pragma once

#include "engine/scene/layer.h"

namespace sudoku {

class Label;
class ThemedSprite;

/// The play clock, placed by its bottom-left corner: an icon and the time played. It counts whether it is
/// visible or not. A tap stops or starts it.
class TimerLayer : public Layer {
public:
    /// `onPause` is called after a tap has stopped the clock.
    TimerLayer(float height, float scale, std::function<void()> onPause);

    /// Does nothing while the clock is disabled.
    void startTimer();
    void stopTimer();
    /// A solved game disables its clock, which also stops it. Enabling does not start it.
    void enableTimer(bool isEnabled);
    bool isRunning() const;

    void setTimerStartSeconds(int seconds);
    int getTimerBySeconds() const { return static_cast<int>(elapsedSeconds_); }

private:
    void scheduleTick();
    void showTime(double seconds);
    void updateTimerSprite();
    void layerButtonClicked();

    std::function<void()> onPause_;
    ThemedSprite* icon_;
    Label* label_;
    double elapsedSeconds_ = 0;
    bool isEnabled_ = true;
};

} // namespace sudoku
