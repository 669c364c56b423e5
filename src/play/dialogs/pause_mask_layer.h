#pragma once

#include "ui/dialogs/dialog_base.h"

namespace sudoku {

/// Covers a paused game until its play button is tapped. The back key leaves it alone.
class PauseMaskLayer : public DialogBase {
public:
    /// `onResume` is called once the mask has left its page.
    explicit PauseMaskLayer(std::function<void()> onResume);
};

} // namespace sudoku
