/*
 * Collects a name and a password, posts them and logs the player in from the reply. The base class
 * builds the rows and the button and runs the request; a subclass supplies requestFor and
 * leaveAfterLogin. Submitting cleans and checks the input, and the reply is either shown as a
 * refusal or stored, announced and followed by leaving. Both addInputRows and addSubmitButton must
 * have run before the page is used, as submitting and leaving touch the nodes they create.
 */
#include "online/account/login_scene.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "online/account/account_store.h"
#include "online/account/registration_scene.h"
#include "online/views/page_parts.h"
#include "services/audio_helper.h"
#include "services/notifications.h"
#include "services/text/localizable_util.h"
#include "ui/widgets/header_layer.h"
#include "ui/widgets/indicators.h"
#include "ui/widgets/text_input_layer.h"

namespace sudoku {
namespace {

constexpr float messageFontSize = 58;
constexpr float messageIndent = 160;
constexpr float messagePadding = 30;
constexpr Color messageColor{255, 0, 0, 255};
constexpr float spinnerLift = 50;

/// The form for a player who has an account. It lies on top of the registration page.
class ReturningPlayerScene : public LoginScene {
public:
    ReturningPlayerScene() : LoginScene(LoginSceneType::Login) {
        addInputRows(addHeader(getLocalString("LOGIN_SCENE_TITLE")), inputGap, messageGap);
        addSubmitButton("LOGIN_SCENE_TITLE", messageLine(), buttonGap);
    }

private:
    static constexpr float inputGap = 80;
    static constexpr float messageGap = 25;
    static constexpr float buttonGap = 100;

    PostRequest requestFor(const Credentials& credentials) const override {
        // Carries the device's progress as it stands when the form is submitted.
        return loginRequest(credentials, localProgress());
    }

    void leaveAfterLogin() override {
        SceneStack& scenes = runtime().scenes();
        // Drops this page and the registration page beneath it: from level 4 it goes to 2. From
        // level 2 the difference would be 0, so 1 is the least.
        scenes.popToLevel(std::max(scenes.levelOf(scenes.running()) - 2, 1));
    }
};

} // namespace

Ref<Scene> LoginScene::createScene(LoginSceneType type) {
    return type == LoginSceneType::Login ? makePageScene<ReturningPlayerScene>()
                                         : makePageScene<RegistrationScene>();
}

LoginScene::LoginScene(LoginSceneType type)
    : type_(type), task_(type == LoginSceneType::Login ? "HttpLoginTask" : "HttpRegisterTask") {}

void LoginScene::addInputRows(const Node* above, float gap, float messageGap) {
    const Size rowSize(width(), rowHeight);
    nameRow_ = add<TextInputLayer>(rowSize, "name.png", getLocalString("LOGIN_SCENE_NAME_PLACEHOLDER"));
    hangBelow(nameRow_, above, gap);
    passwordRow_ =
        add<TextInputLayer>(rowSize, "password.png", getLocalString("LOGIN_SCENE_PASSWORD_PLACEHOLDER"));
    passwordRow_->setPasswordInput();
    hangBelow(passwordRow_, nameRow_, rowGap);

    const Size box(width() - messageIndent, Typesetter::lineHeight(messageFontSize) + messagePadding);
    messageLine_ = add<Label>("", messageFontSize, messageColor);
    messageLine_->setBox(box);
    messageLine_->shrinkToFit(box);
    messageLine_->setAlignment(HAlign::Left, VAlign::Middle);
    alignLeft(messageLine_, messageIndent);
    placeBelow(messageLine_, passwordRow_, messageGap);
}

void LoginScene::addSubmitButton(std::string_view textKey, const Node* above, float gap) {
    Node* button = addChild(makeMainButton(textKey, [this] { submit(); }));
    hangBelow(button, above, gap);
    spinner_ = add<ActivityIndicator>();
    alignCenterY(spinner_, button->frame().top() + spinnerLift);
}

void LoginScene::submit() {
    // singleLine comes before the check, so that what is tested is exactly what is sent.
    const Credentials credentials{singleLine(nameRow_->getEditText()),
                                  singleLine(passwordRow_->getEditText())};
    // A second tap while a request runs is turned away like an empty field, so it cannot post
    // twice.
    if (credentials.name.empty() || credentials.password.empty() || isBusy()) {
        playSdSoundFile("invalid");
        return;
    }
    playSdSoundFile("btn");
    // task_ is not pending here, but the call is virtual and lets a subclass end work of its own.
    cancelRequest();
    const PostRequest request = requestFor(credentials);
    task_.post(serverUrl(request.action), request.body,
               [this](const HttpReply& reply) { didReceiveAccountReply(reply); });
    messageLine_->setText("");
    spinner_->startAnimating();
}

void LoginScene::didReceiveAccountReply(const HttpReply& reply) {
    spinner_->stopAnimating();
    const auto answer = parseAccountReply(reply, type_);
    if (const auto* refusal = std::get_if<Refusal>(&answer)) {
        showRefusal(*refusal);
        return;
    }
    // The account is stored before the others are told, so that listeners can read it. Leaving
    // comes last, as it may take this page off the stack.
    storeAccount(std::get<Account>(answer));
    runtime().notifications().post(KNotificationLoginSucceed);
    leaveAfterLogin();
}

void LoginScene::showRefusal(Refusal refusal) {
    messageLine_->setText(getLocalString(refusal.textKey));
}

void LoginScene::cancelRequest() {
    task_.cancel();
    spinner_->stopAnimating();
}

void LoginScene::goback() {
    cancelRequest();
    SceneBase2::goback();
}

// The callback given to task_ holds a bare pointer to this page, so a pending request ends
// whenever the page goes off stage, also when another page covers it.
void LoginScene::onExit() {
    SceneBase2::onExit();
    cancelRequest();
}

void openRegistration(SceneBase2& from) {
    from.pushPageOnce([] { return LoginScene::createScene(LoginSceneType::Register); });
}

} // namespace sudoku
