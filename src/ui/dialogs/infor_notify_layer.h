#pragma once

#include "ui/themed.h"

namespace sudoku {

/// The toast: a short message that fades in, stays a moment and is gone after two seconds. It takes no
/// touches. A page may keep one as a child, where it lies above the content and below the dialogs.
class InforNotifyLayer : public Layer {
public:
    InforNotifyLayer();

    /// Shows a toast of its own in the middle of the running scene.
    static void showText(std::string_view text);
    /// Replaces the message being shown, if any. `center` is in the parent's units.
    void showText(std::string_view text, Point center, bool autoRemove = false);

private:
    void updateWithText(std::string_view text, Point center);

    Node* background_;
    Label* label_ = nullptr;
};

} // namespace sudoku
