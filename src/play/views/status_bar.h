#pragma once

#include "engine/scene/layer.h"
#include "services/levels.h"

namespace sudoku {

class CubeCtl;
class Label;
class TextButton;
class TimerLayer;

/// The line above the board: the clock, the check button or the error counter, the game's title and the
/// box view.
class StatusBar : public Layer {
public:
    StatusBar(GridSizeType grid, float boardWidth, std::function<void()> onPause);

    TimerLayer& clock() const { return *clock_; }
    CubeCtl& boxProgress() const { return *boxProgress_; }
    TextButton& checkButton() const { return *checkButton_; }

    void setTitle(std::string_view title);
    // These two share the middle of the bar.
    void showCheckButton();
    void showErrorCount(int errors, int maximum);

private:
    void showInMiddle(const Node* shown);

    TimerLayer* clock_;
    CubeCtl* boxProgress_;
    Label* levelLabel_;
    TextButton* checkButton_;
    Label* errorLabel_;
};

} // namespace sudoku
