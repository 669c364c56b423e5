#pragma once

#include "engine/widgets/button.h"

namespace sudoku {

inline constexpr float KCellTapTolerance = 80;

/// A button in a row of a list. The row travels with the finger, so the finger never leaves the button;
/// instead a touch counts as a tap only if the list around it moved by at most KCellTapTolerance meanwhile.
/// Any other touch is cancelled. Use it like any button, with setTapCallback.
class RowButton : public Button {
public:
    using Button::Button;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    bool keepsTouchInDrag() const override { return true; }

private:
    float listOffset() const;

    float touchBeganOffset_ = 0;
};

} // namespace sudoku
