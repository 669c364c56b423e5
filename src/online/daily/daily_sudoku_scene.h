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
    std::string date_;
    std::string game_;
    HttpTask clockTask_{"HtppGetClock"};
    HttpTask puzzleTask_{"HtppDailyData"};
};

} // namespace sudoku
