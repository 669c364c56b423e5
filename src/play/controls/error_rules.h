#pragma once

#include "ui/dialogs/confirm_layer.h"
#include "ui/dialogs/error_limit_layer.h"

namespace sudoku {

class BoardLayer;
class NumberInput;
class PlayView;
class StatusBar;

/// The two ways of dealing with wrong numbers. Under the error limit each one is counted, up to a maximum
/// at which the player must choose how to go on; without it the player asks for a check.
class ErrorRules final : private ErrorLimitLayerDelegate, private ConfirmLayerDelegate {
public:
    ErrorRules(Node& page, const PlayView& view, NumberInput& input, std::function<void()> onRestart);

    /// For a game just loaded, which may already have reached the limit.
    void startWith(int errorCount);
    int errorCount() const { return errorCount_; }

    void notifyInputErrorEvent() { startWith(errorCount_ + 1); }
    void didNotifyErrorLimitChanged();
    void showErrorLimitDialogIfNeeded();

private:
    void showOrHideCheckButton();
    void secondChance();
    void continuePlayPuzzleFromErrorLimit() override;
    void restartPlayPuzzleFromErrorLimit() override;

    void menuFunctionCheck();
    void didDialogOKClicked(int dialogId) override;

    Node& page_;
    BoardLayer& board_;
    StatusBar& statusBar_;
    NumberInput& input_;
    std::function<void()> onRestart_;
    int errorCount_ = 0;
    bool isDialogOpen_ = false;
};

} // namespace sudoku
