/*
 * Builds the wait mask by stacking a spinner, a text and a close button whose tap runs the
 * callback given by the page.
 */
#include "editor/wait_mask.h"

#include "engine/scene/label.h"
#include "engine/scene/layout.h"
#include "services/text/localizable_util.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/widgets/indicators.h"

namespace sudoku {
namespace {

constexpr float fontSize = 64;
constexpr Color textColor{200, 200, 200, 255};
constexpr float textBelowMiddle = 50;

} // namespace

WaitMask::WaitMask(std::function<void()> onClose) {
    // SdEditorScene::endWait finds the mask by this tag; without it the mask would stay up after
    // the wait.
    setTag(KWaitMaskTag);
    add<ActivityIndicator>()->startAnimating();

    auto* text = add<Label>(getLocalString("WAIT_TEXT"), fontSize, textColor);
    // A translated text may be wider than the mask, so it is fitted before being centered.
    text->shrinkToFit({width(), 0});
    alignCenterX(text, width() / 2);
    alignTop(text, height() / 2 - textBelowMiddle);

    Node* closeButton = addChild(DialogPanel::makeCloseButton(std::move(onClose)));
    alignCenterX(closeButton, width() / 2);
    placeBelow(closeButton, text, DialogPanel::closeButtonGap);
}

} // namespace sudoku
