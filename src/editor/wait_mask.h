#pragma once

#include "ui/dialogs/dialog_base.h"

#include <functional>

namespace sudoku {

inline constexpr int KWaitMaskTag = 34931;

/// Covers the editor while the solver works: a spinner, a line of text, and a close button that gives up the
/// wait. It takes every other touch. The page removes it.
class WaitMask : public DialogBase {
public:
    explicit WaitMask(std::function<void()> onClose);
};

} // namespace sudoku
