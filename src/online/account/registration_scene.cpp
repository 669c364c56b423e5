/*
 * Extends the login form into a registration form whose optional choices live in one shared
 * record. The constructor stacks the rows from the header down, each hanging from a node made
 * before it. A picker page writes into the shared record, and onEnter copies the record back to
 * the rows when the player returns. Opening another page cancels the requests under way, and no
 * page opens while the delayed close after a success is pending.
 */
#include "online/account/registration_scene.h"

#include "engine/scene/layout.h"
#include "online/account/account_store.h"
#include "online/views/page_parts.h"
#include "services/audio_helper.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "ui/head_picture.h"
#include "ui/widgets/header_layer.h"
#include "ui/widgets/text_input_layer.h"

namespace sudoku {
namespace {

constexpr float headGap = 105;
constexpr float headHintGap = 10;
constexpr float headHintFontSize = 50;
constexpr float inputGap = 113;
constexpr float messageGap = 5;
constexpr float optionsGap = 110;
constexpr float optionFontSize = 64;
constexpr float buttonGap = 183;

// The close is scheduled under this name so that openPage can see it pending and goback can take
// it back.
constexpr std::string_view closing = "closing";
constexpr double closingDelay = 0.2;

} // namespace

/// A row that looks like an input row and shows one choice, or a prompt until it is made.
class RegistrationScene::OptionRow : public ThemedColorLayer {
public:
    OptionRow(Size size, std::string_view iconName, std::string_view prompt)
        : ThemedColorLayer(ColorDef::getTextInputBackColor, Rect({}, size)),
          label_(add<ThemedLabel>(prompt, optionFontSize, ColorDef::getTextInputPlaceholderColor)) {
        Node* icon = add<ThemedSprite>(iconName);
        alignLeft(icon, pageMargin);
        alignCenterY(icon, height() / 2);
        // The label gets what the icon leaves: it starts one margin to the right of the icon and
        // ends one margin short of the row's edge.
        const float textLeft = icon->frame().right() + pageMargin;
        label_->shrinkToFit({width() - textLeft - pageMargin, 0});
        label_->setAnchor({0, 0.5});
        label_->setPosition(textLeft, height() / 2);
    }

    void showChoice(const std::string& name) {
        // An empty name means that nothing was picked, so the prompt and its placeholder colour
        // stay.
        if (name.empty())
            return;
        label_->setText(name);
        label_->setColorRole(ColorDef::getTextInputColor);
    }

private:
    ThemedLabel* label_;
};

RegistrationScene::RegistrationScene() : LoginScene(LoginSceneType::Register) {
    HeaderLayer* header = addHeader(getLocalString("LOGIN_SCENE_BTN_REGISTER"));
    header->enableRightTextButtonWith(getLocalString("LOGIN_SCENE_TITLE"), [this] {
        openPage([] { return createScene(LoginSceneType::Login); });
    });
    addHeadPicture(header);
    // addHeadPicture has to run first, because headPicture_ is null until then.
    addInputRows(headPicture_, inputGap, messageGap);
    nameRow()->setEditDelegate(this);
    countryRow_ = addOptionRow(RegInforSelectType::Country, "country.png", passwordRow(), optionsGap);
    genderRow_ = addOptionRow(RegInforSelectType::Gender, "gender.png", countryRow_, rowGap);
    ageRow_ = addOptionRow(RegInforSelectType::Age, "age.png", genderRow_, rowGap);
    addSubmitButton("LOGIN_SCENE_BTN_REGISTER", ageRow_, buttonGap);
}

void RegistrationScene::addHeadPicture(const Node* header) {
    headPicture_ = add<ThemedSprite>(headPictureName(noHeadPicture));
    hangBelow(headPicture_, header, headGap);
    makeTappable(headPicture_, [this] {
        playSdSoundFile("btn");
        openPicker(RegInforSelectType::Head);
    });

    Node* hint = addChild(makeCaption(getLocalString("REGISTER_HEAD_SELECT_TEXT"), headHintFontSize,
                                      ColorDef::getBoardNumLabelColorWrong));
    hangBelow(hint, headPicture_, headHintGap);
}

RegistrationScene::OptionRow* RegistrationScene::addOptionRow(RegInforSelectType type, std::string_view icon,
                                                              const Node* above, float gap) {
    // With a title of "Age" and a localised word "optional" the prompt reads "Age(optional)".
    const std::string prompt = choiceTitle(type) + "(" + getLocalString("REGISTER_SCENE_OPTIONAL") + ")";
    auto* row = add<OptionRow>(Size(width(), rowHeight), icon, prompt);
    hangBelow(row, above, gap);
    makeTappable(row, [this, type] { openPicker(type); });
    return row;
}

void RegistrationScene::onEnter() {
    LoginScene::onEnter();
    // The picker is given no callback, only the record, so this refresh is what brings a pick to
    // the rows.
    updateOptionInfor();
}

void RegistrationScene::updateOptionInfor() {
    headPicture_->setImage(headPictureName(choices_->headIndex));
    countryRow_->showChoice(choices_->countryName);
    genderRow_->showChoice(choices_->genderName);
    ageRow_->showChoice(choices_->ageName);
}

void RegistrationScene::openPicker(RegInforSelectType type) {
    openPage([this, type] { return RegInforSelectScene::createScene(choices_, type); });
}

// A registration that succeeds closes the page on top, so none may be under way, or just done, when that is
// another page.
void RegistrationScene::openPage(const std::function<Ref<Scene>()>& create) {
    // The requests are cancelled only if a page was really pushed, so a tap that opens nothing
    // leaves a running registration alone.
    if (!isScheduled(closing) && pushPageOnce(create))
        cancelRequest();
}

void RegistrationScene::editingEnded() {
    const std::string name = singleLine(nameRow()->getEditText());
    // The early check is skipped for an empty name and while the form is busy with a request.
    if (name.empty() || isBusy())
        return;
    const auto showAnswer = [this](const HttpReply& reply) {
        if (const auto refusal = parseNameCheck(reply))
            showRefusal(*refusal);
    };
    // The name is already escaped in this address; a second escaping would turn each % into %25.
    nameCheck_.get(serverUrl(nameCheckAction(name)), showAnswer, /*urlIsEscaped=*/true);
    // A refusal of the previous name must not stand beside the new one while its check runs.
    messageLine()->setText("");
}

PostRequest RegistrationScene::requestFor(const Credentials& credentials) const {
    return registrationRequest(credentials, *choices_, localProgress());
}

void RegistrationScene::leaveAfterLogin() {
    // The page stays for 0.2 seconds after the success. Whatever is still running then is
    // cancelled before the page goes, so that no reply reaches a closed page.
    scheduleOnce(closing, closingDelay, [this] {
        cancelRequest();
        internalgoback();
    });
}

void RegistrationScene::cancelRequest() {
    // The base class does not know of the name check, so it is stopped here before the base stops
    // its own request.
    nameCheck_.cancel();
    LoginScene::cancelRequest();
}

void RegistrationScene::goback() {
    // Otherwise a player who goes back during the delay could set off a second close.
    unschedule(closing);
    LoginScene::goback();
}

} // namespace sudoku
