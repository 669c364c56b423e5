#pragma once

#include "ui/dialogs/dialog_base.h"

#include <array>

namespace sudoku {

class ThemedLabel;

class LevelSelectLayerDelegate {
public:
    /// `position` counts from 1. The dialog is still on its page.
    virtual void didSelectWith(int position) = 0;

protected:
    ~LevelSelectLayerDelegate() = default;
};

/// Asks how hard a generated puzzle should be: the standard message with a row of five level tiles, the first
/// one chosen. Only its OK button reports. Add it straight to the page, where the back key finds it.
class LevelSelectLayer : public DialogBase {
public:
    LevelSelectLayer(std::string_view title, std::string_view message, std::string_view okText,
                     LevelSelectLayerDelegate& delegate);

private:
    static constexpr int tileCount = 5;

    Ref<Node> makeTileRow();
    Ref<Node> makeTile(int position);
    void select(int position);
    void okButtonClicked();
    void exitDialog();

    LevelSelectLayerDelegate& delegate_;
    std::array<ThemedLabel*, tileCount> labels_{};
    int selectedPosition_ = 1;
};

} // namespace sudoku
