#pragma once

#include "services/net/http_task.h"
#include "ui/scene_base.h"

namespace sudoku {

/// Today's daily challenge: asks the server for the date and then for that day's puzzle, shows both, and
/// leads to the game, the day's ranking, the calendar and the forum. A failure is final for the page.
class DailySudokuScene : public SceneBase2 {
public:
    DailySudokuScene();
    static Ref<Scene> createScene() { return makePageScene<DailySudokuScene>(); }

    void goback() override;

private:
    void requestDate();
    void didReceiveDate(const HttpReply& reply);
    void didReceivePuzzle(const HttpReply& reply);
    void showFailure();

    void startLayout();
    /// Gives the lowest of the texts.
    Node* addIntroduction();
    void addCornerButtons(const Node* playButton);

    void playNow();
    void realGotoDailyForum();
    void clickAndOpen(const std::function<Ref<Scene>()>& create,
                      Transition transition = transitions::slideIn);

    HeaderLayer* header_;
    Node* spinner_;
    /// What the replies bring stands here, made before any menu can open, so that a reply arriving while
    /// the menu is open lays its page out beneath the menu rather than over it.
    Node* content_;
    std::string date_;
    std::string game_;
    HttpTask clockTask_{"HtppGetClock"};
    HttpTask puzzleTask_{"HtppDailyData"};
};

} // namespace sudoku
