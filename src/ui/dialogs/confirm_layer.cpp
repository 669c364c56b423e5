/*
 * Builds a message dialog from the parts of a DialogPanel and answers its two buttons. Both take
 * the dialog off its page and tell the delegate, if there is one, which of them was tapped.
 */
#include "ui/dialogs/confirm_layer.h"

#include "services/audio_helper.h"
#include "ui/dialogs/dialog_panel.h"

namespace sudoku {

ConfirmLayer::ConfirmLayer(std::string_view title, std::string_view message, std::string_view okText,
                           ConfirmLayerDelegate* delegate, int dialogId)
    : delegate_(delegate), dialogId_(dialogId) {
    setTag(KDialogTag);
    auto* panel = add<DialogPanel>();
    panel->addButton(okText, [this] { okButtonClicked(); });
    panel->addMessage(message);
    panel->addTitle(title, ColorDef::getHeaderTitleTextColor);
    panel->addCloseButton([this] { exitDialog(); });
}

void ConfirmLayer::okButtonClicked() {
    if (delegate_) {
        if (playsOkSound_)
            playSdSoundFile("btn");
        delegate_->didDialogOKClicked(dialogId_);
    }
    // Outside the test, so that OK closes the dialog without a delegate too, though then in
    // silence.
    removeFromParent();
}

void ConfirmLayer::exitDialog() {
    removeFromParent();
    if (delegate_) {
        playSdSoundFile("btn");
        delegate_->didDialogExitClicked(dialogId_);
    }
}

} // namespace sudoku
