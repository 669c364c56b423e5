#pragma once

#include "online/protocol/account_protocol.h"
#include "ui/scene_base.h"

namespace sudoku {

class ActivityIndicator;
class TextInputLayer;

/// What the login page and the registration page share: a name and a password, a red message line, and the
/// request whose reply logs the player in. The request ends when the page is covered or left.
class LoginScene : public SceneBase2 {
public:
    static Ref<Scene> createScene(LoginSceneType type);

    void goback() override;

protected:
    static constexpr float rowHeight = 196;
    static constexpr float rowGap = 3;

    explicit LoginScene(LoginSceneType type);

    virtual PostRequest requestFor(const Credentials& credentials) const = 0;
    /// The account is stored, and the other pages have been told.
    virtual void leaveAfterLogin() = 0;
    virtual void cancelRequest();
    void onExit() override;

    /// The name row `gap` under `above`, the password row, and the message line `messageGap` under that.
    void addInputRows(const Node* above, float gap, float messageGap);
    void addSubmitButton(std::string_view textKey, const Node* above, float gap);

    TextInputLayer* nameRow() const { return nameRow_; }
    TextInputLayer* passwordRow() const { return passwordRow_; }
    Label* messageLine() const { return messageLine_; }
    bool isBusy() const { return task_.isPending(); }
    void showRefusal(Refusal refusal);

private:
    void submit();
    void didReceiveAccountReply(const HttpReply& reply);

    LoginSceneType type_;
    HttpTask task_;
    TextInputLayer* nameRow_ = nullptr;
    TextInputLayer* passwordRow_ = nullptr;
    Label* messageLine_ = nullptr;
    ActivityIndicator* spinner_ = nullptr;
};

/// The way into the account pages from anywhere: the login page is reached from the registration page.
void openRegistration(SceneBase2& from);

} // namespace sudoku
