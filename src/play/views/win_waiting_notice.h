#pragma once

#include "ui/themed.h"

namespace sudoku {

/// Says, at the foot of whichever page is in front, that a win waits for the disk, and why. It takes no
/// touches, and goes by itself once the win is booked.
class WinWaitingNotice : public Layer {
public:
    WinWaitingNotice();

    /// Puts one on the scene, unless it has one.
    static void showIn(Node& scene);

private:
    void update();
    void setText(const std::string& text);

    Node* background_;
    Label* label_ = nullptr;
    std::string text_;
    Color textColor_;
};

} // namespace sudoku
