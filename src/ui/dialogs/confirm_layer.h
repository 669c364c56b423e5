#pragma once

#include "ui/dialogs/dialog_base.h"

namespace sudoku {

/// `dialogId` is the number that the dialog was made with. The back key reports nothing.
class ConfirmLayerDelegate {
public:
    /// The dialog is still on its page.
    virtual void didDialogOKClicked(int dialogId) = 0;
    /// The dialog has already left its page.
    virtual void didDialogExitClicked(int /*dialogId*/) {}

protected:
    ~ConfirmLayerDelegate() = default;
};

/// The standard message: a title, a text, one wide button and a close button under the box. An empty text
/// leaves its part out. Add it straight to the page, where the back key finds it.
class ConfirmLayer : public DialogBase {
public:
    ConfirmLayer(std::string_view title, std::string_view message, std::string_view okText,
                 ConfirmLayerDelegate* delegate = nullptr, int dialogId = 0);
    static Ref<ConfirmLayer> create(std::string_view title, std::string_view message, std::string_view okText,
                                    ConfirmLayerDelegate* delegate = nullptr, int dialogId = 0) {
        return make<ConfirmLayer>(title, message, okText, delegate, dialogId);
    }

    /// For a delegate whose answer to OK makes a sound of its own.
    void setPlaysOkSound(bool plays) { playsOkSound_ = plays; }

private:
    void okButtonClicked();
    void exitDialog();

    ConfirmLayerDelegate* delegate_;
    int dialogId_;
    bool playsOkSound_ = true;
};

} // namespace sudoku
