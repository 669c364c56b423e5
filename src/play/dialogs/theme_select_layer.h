#pragma once

#include "services/theme/app_theme.h"
#include "ui/dialogs/dialog_base.h"

namespace sudoku {

/// The theme chooser. A tap on a row makes that theme current at once and posts KNotificationThemeChanged;
/// the page stays undimmed and the dialog open, so that the player can try them all. A tap outside closes it.
class ThemeSelectLayer : public DialogBase {
public:
    explicit ThemeSelectLayer(AppTheme theme);

    void onTouchEnded(const Touch&) override { removeFromParent(); }

private:
    void addPanel();
    void addTouchGuard(float scale);
    void addRow(AppTheme theme, const char* preview, const char* textKey);
    void itemClicked(AppTheme theme);

    Node* panel_ = nullptr;
    Node* highlight_ = nullptr;
};

} // namespace sudoku
