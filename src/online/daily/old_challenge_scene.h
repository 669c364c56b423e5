#pragma once

#include "services/net/http_task.h"
#include "ui/dialogs/confirm_layer.h"
#include "ui/scene_base.h"

namespace sudoku {

class ActivityIndicator;
class CalendarView;

/// The calendar of past daily challenges: the player picks one of the days before the server's today and
/// plays its puzzle or sees its ranking. Only the first win of a day counts. The page keeps the record of
/// won days, and offers to take up a past day's game that was left unfinished.
class OldChallengeScene : public SceneBase2, private ConfirmLayerDelegate {
public:
    OldChallengeScene();
    static Ref<Scene> createScene() { return makePageScene<OldChallengeScene>(); }

    void goback() override;

private:
    void didReceiveDate(const HttpReply& reply);
    void startLayoutScene(const std::string& today);
    /// Gives the bar.
    Node* addButtonBar();
    void readFightRecord(const Node& bar);
    void oldDailyFinishedNotify(const std::string& date);

    void playFun();
    void rankFun();
    void play(const std::string& date, const std::string& game, const std::string& resumePath = {});

    void offerUnfinishedGame();
    void didDialogOKClicked(int dialogId) override;
    void didDialogExitClicked(int dialogId) override;

    HeaderLayer* header_;
    ActivityIndicator* spinner_;
    /// Null until the date has come.
    CalendarView* calendar_ = nullptr;
    std::string resumeDate_;
    std::string resumeGame_;
    HttpTask clockTask_{"oldchallengeclocktask"};
    HttpTask puzzleTask_{"HtppOldDailyData"};
};

} // namespace sudoku
