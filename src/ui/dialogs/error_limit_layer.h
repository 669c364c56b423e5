#pragma once

#include "ui/dialogs/dialog_base.h"

namespace sudoku {

/// Both are called while the dialog is still on its page.
class ErrorLimitLayerDelegate {
public:
    virtual void continuePlayPuzzleFromErrorLimit() = 0;
    virtual void restartPlayPuzzleFromErrorLimit() = 0;

protected:
    ~ErrorLimitLayerDelegate() = default;
};

/// Shown after too many mistakes. The player has to choose between a second chance and a restart, so it has
/// no close button and the back key leaves it alone.
class ErrorLimitLayer : public DialogBase {
public:
    ErrorLimitLayer(std::string_view title, std::string_view message, std::string_view secondChanceText,
                    std::string_view restartText, ErrorLimitLayerDelegate* delegate);
    static Ref<ErrorLimitLayer> create(std::string_view title, std::string_view message,
                                       std::string_view secondChanceText, std::string_view restartText,
                                       ErrorLimitLayerDelegate* delegate) {
        return make<ErrorLimitLayer>(title, message, secondChanceText, restartText, delegate);
    }

private:
    void secondChanceBtnClicked();
    void restartBtnClicked();

    ErrorLimitLayerDelegate* delegate_;
};

} // namespace sudoku
