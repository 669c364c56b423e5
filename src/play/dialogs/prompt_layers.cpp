/*
 * Shares one two-button dialog between the request for a rating and the recommendation of another
 * app. The base class builds the panel, and a subclass's handlers decide what each answer does to
 * the schedule of its prompt. A button runs its handler first and then removes the dialog.
 */
#include "play/dialogs/prompt_layers.h"

#include "engine/platform/host.h"
#include "engine/runtime.h"
#include "play/promotion/more_app.h"
#include "play/promotion/prompt_schedules.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "ui/dialogs/dialog_panel.h"

namespace sudoku {

namespace {

constexpr float gapBelowTitle = 30;

} // namespace

PromptLayer::PromptLayer(std::string_view title, std::string_view message, std::string_view okText) {
    setTag(KDialogTag);
    // Makes a button callback from a member function pointer. The call is virtual and happens at
    // the tap, so the subclass's override runs although the base constructor builds the buttons.
    const auto answer = [this](void (PromptLayer::*handler)()) {
        return [this, handler] {
            (this->*handler)();
            removeFromParent();
        };
    };
    auto* panel = add<DialogPanel>();
    panel->addButtonPair(okText, answer(&PromptLayer::okButtonClicked), getLocalString("REQ_COMMENT_CANCEL"),
                         answer(&PromptLayer::latterButtonClicked));
    panel->addMessage(message);
    panel->addTitle(title, ColorDef::getHeaderTitleTextColor, gapBelowTitle);
}

ReqCommentLayer::ReqCommentLayer()
    : PromptLayer(getLocalString("REQ_COMMENT_TITLE"), getLocalString("REQ_COMMENT_TEXT"),
                  getLocalString("REQ_COMMENT_OK")) {}

void ReqCommentLayer::okButtonClicked() {
    rating_prompt::neverAgain();
    runtime().host().openRatingPage();
}

void ReqCommentLayer::latterButtonClicked() {
    rating_prompt::postpone();
}

// Has no title, and keeps the base's empty latterButtonClicked, so putting it off only closes the
// dialog.
ReqPromoteLayer::ReqPromoteLayer()
    : PromptLayer({}, more_app::promotionText(), getLocalString("DAILY_SUDOKU_DIALOG_BTN_PLAY")) {}

void ReqPromoteLayer::okButtonClicked() {
    promotion_prompt::neverAgain();
    more_app::open();
}

} // namespace sudoku
