#pragma once

#include "online/protocol/wire.h"
#include "ui/scene_base.h"

namespace sudoku {

class ActivityIndicator;
class EditBox;

/// A page for writing one text and sending it to the server. After a failure the text stays for another try.
class TextFormScene : public SceneBase2 {
public:
    void goback() override;

protected:
    TextFormScene(std::string_view titleKey, std::string_view hintKey, std::size_t maxCharacters);

    /// None when the text cannot be sent now.
    virtual std::optional<PostRequest> requestFor(const std::string& text) const = 0;
    virtual void didAcceptText() = 0;

    void clearText();
    void showToast(std::string_view text);

private:
    void submitNow();
    void didReceiveReply(const HttpReply& reply);

    EditBox* textBox_;
    ActivityIndicator* spinner_;
    HttpTask task_{"HtppUploadFeedback"};
};

/// A logged-in player's post about one day's puzzle. Closes once the post is published.
class PostEditScene : public TextFormScene {
public:
    explicit PostEditScene(int dayId);
    static Ref<Scene> createScene(int dayId) { return makePageScene<PostEditScene>(dayId); }

    void goback() override;

private:
    std::optional<PostRequest> requestFor(const std::string& text) const override;
    void didAcceptText() override;

    int dayId_;
    bool isPublished_ = false;
};

/// A message to the game's makers; needs no account.
class FeedbackScene : public TextFormScene {
public:
    FeedbackScene();
    static Ref<Scene> createScene() { return makePageScene<FeedbackScene>(); }

private:
    std::optional<PostRequest> requestFor(const std::string& text) const override;
    void didAcceptText() override;
};

} // namespace sudoku
