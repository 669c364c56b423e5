/*
 * Runs a form for one text: a tap on submit asks the subclass for a request, posts it through
 * task_ and gives an accepted reply to the subclass, while a refused one ends in a toast. The
 * spinner runs from the post to the reply. PostEditScene closes itself after success, and
 * FeedbackScene empties the box and stays open for another message.
 */
#include "online/forum/text_form_scene.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "engine/widgets/edit_box.h"
#include "online/protocol/forum_protocol.h"
#include "online/views/page_parts.h"
#include "play/views/page_scale.h"
#include "services/account.h"
#include "services/notifications.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "ui/dialogs/infor_notify_layer.h"
#include "ui/head_picture.h"
#include "ui/widgets/header_layer.h"
#include "ui/widgets/indicators.h"

namespace sudoku {
namespace {

constexpr float fontSize = 60;
constexpr float hintGap = 100;
constexpr float boxGap = 25;
constexpr float boxHeight = 600;
constexpr float buttonGap = 190;
constexpr float spinnerGap = 30;

constexpr std::string_view closing = "closing";
constexpr double closingDelay = 0.1;

Ref<Label> makeHint(std::string_view key) {
    const auto hint = make<ThemedLabel>(getLocalString(key), std::trunc(fontSize * pageScale()),
                                        ColorDef::getDialogTextColor);
    hint->setBox({contentWidth(), 0});
    return hint;
}

} // namespace

// Each part is hung from the one before it, so a hint that wraps onto more lines pushes the paper,
// the button and the spinner down with it.
TextFormScene::TextFormScene(std::string_view titleKey, std::string_view hintKey, std::size_t maxCharacters) {
    const Node* header = addHeader(getLocalString(titleKey));
    Node* hint = addChild(makeHint(hintKey));
    hangBelow(hint, header, hintGap);

    Node* paper =
        add<ThemedColorLayer>(ColorDef::getTextInputBackColor, Rect(0, 0, contentWidth(), boxHeight));
    hangBelow(paper, hint, boxGap);
    textBox_ = add<EditBox>(paper->size(), fontSize);
    textBox_->setColor(ColorDef::getDialogTitleColor());
    textBox_->setMultiline(true);
    textBox_->setMaxLength(maxCharacters);
    centerAt(textBox_, paper->frame().center());

    Node* submit = addChild(makeMainButton("FEEDBACK_BTN_SUBMIT", [this] { submitNow(); }));
    hangBelow(submit, paper, buttonGap);
    spinner_ = add<ActivityIndicator>();
    placeAbove(spinner_, submit, spinnerGap);
}

void TextFormScene::goback() {
    task_.cancel();
    SceneBase2::goback();
}

void TextFormScene::submitNow() {
    // One request runs at a time, so a second tap before the reply does nothing. A text made only
    // of blanks is not empty and goes on to requestFor.
    if (task_.isPending() || textBox_->text().empty())
        return;
    // Without a request nothing is shown and the text stays in the box.
    if (const std::optional<PostRequest> request = requestFor(textBox_->text())) {
        task_.post(serverUrl(request->action), request->body,
                   [this](const HttpReply& reply) { didReceiveReply(reply); });
        spinner_->startAnimating();
    }
}

void TextFormScene::didReceiveReply(const HttpReply& reply) {
    spinner_->stopAnimating();
    if (isTextAccepted(reply))
        didAcceptText();
    else
        showToast(failureText());
}

void TextFormScene::clearText() {
    textBox_->setText("");
}

void TextFormScene::showToast(std::string_view text) {
    add<InforNotifyLayer>()->showText(text, textBox_->position(), true);
}

PostEditScene::PostEditScene(int dayId)
    : TextFormScene("SD_FORUM_EDIT_POST_TITLE", "SD_FORUM_EDIT_INDICATION", maxPostCharacters),
      dayId_(dayId) {}

// The isPublished_ test covers the short wait between the reply and the closing of the page, when
// another tap on submit would publish the same text twice.
std::optional<PostRequest> PostEditScene::requestFor(const std::string& text) const {
    if (!isLoggedIn() || isPublished_)
        return std::nullopt;
    return publishPostRequest(userToken(), SdUserDefault::readInt(KHeadIndex, noHeadPicture), text, dayId_);
}

void PostEditScene::didAcceptText() {
    isPublished_ = true;
    // The timer bears a name so that goback can call it off when the player leaves first.
    scheduleOnce(closing, closingDelay, [this] { goback(); });
}

// The player may leave in the moment before the page does: the list must still hear of the post, and only
// one page must close.
void PostEditScene::goback() {
    unschedule(closing);
    // Leaving without a published post announces nothing, so the list behind is not loaded again
    // for an abandoned draft.
    if (isPublished_)
        runtime().notifications().post(KNotificationPublishPostSucceed);
    TextFormScene::goback();
}

FeedbackScene::FeedbackScene()
    : TextFormScene("SETTING_NAME_FEEDBACK", "FEEDBACK_INPUT_INDICATOR", maxFeedbackCharacters) {}

// The device id stands in for a user token here, so no login is checked.
std::optional<PostRequest> FeedbackScene::requestFor(const std::string& text) const {
    return feedbackRequest(ensureDeviceId(), text);
}

void FeedbackScene::didAcceptText() {
    // An emptied box also keeps a further tap from sending the same message again, since submitNow
    // ignores an empty text.
    clearText();
    showToast(getLocalString("Done"));
}

} // namespace sudoku
