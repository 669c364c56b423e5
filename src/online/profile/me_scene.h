#pragma once

#include "online/protocol/account_protocol.h"
#include "services/levels.h"
#include "ui/dialogs/confirm_layer.h"
#include "ui/scene_base.h"

#include <memory>

namespace sudoku {

class StatisticsCard;

/// The player's profile: the account panel over a list of the nine levels' statistics, each of which can be
/// reset. A logged-in player changes the head picture here.
class MeScene : public SceneBase2, private ConfirmLayerDelegate {
public:
    MeScene();
    static Ref<Scene> createScene() { return makePageScene<MeScene>(); }

private:
    void addCards();
    void updatePageData();

    void changeHeadBtnClicked();
    void startLogin();
    void headIconChangedObserver();

    void showDialogWith(GameLevelType level);
    /// The dialog's id is the level to reset.
    void didDialogOKClicked(int dialogId) override;

    HeaderLayer* header_;
    Node* panel_ = nullptr;
    std::vector<StatisticsCard*> cards_;
    std::shared_ptr<RegInforItem> headChoice_ = std::make_shared<RegInforItem>();
    HttpTask updateHeadTask_{"HttpUpdateHeadTask"};
};

} // namespace sudoku
