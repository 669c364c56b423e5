#pragma once

#include "ui/themed.h"

#include <optional>

namespace sudoku {

/// The toast: a short message that fades in, stays a moment and is gone after two seconds. It takes no
/// touches. A page may keep one as a child, where it lies above the content and below the dialogs.
class InforNotifyLayer : public Layer {
public:
    InforNotifyLayer();

    /// Shows the running scene's own toast in its middle.
    static void showText(std::string_view text);
    /// Shows the own toast of the scene that holds `inside`, centred at `center` in the scene's units or in
    /// its middle. A message that comes while another shows joins it on a line of its own, so that two never
    /// lie one over the other.
    static void showText(std::string_view text, Node& inside, std::optional<Point> center = std::nullopt);
    /// Replaces the message being shown, if any. `center` is in the parent's units.
    void showText(std::string_view text, Point center, bool autoRemove = false);

private:
    void updateWithText(std::string_view text, Point center);

    Node* background_;
    Label* label_ = nullptr;
    /// The last message given to the scene's own toast.
    std::string message_;
};

} // namespace sudoku
