#pragma once

#include "services/net/http_task.h"
#include "stages/trophies/trophy_list.h"
#include "stages/trophies/trophy_table_cell.h"
#include "ui/scene_base.h"
#include "ui/widgets/tabbar.h"

namespace sudoku {

/// The trophy room: three tabs of trophies that are won in order. It opens their packs and, lying beneath
/// those, lights the trophy of a pack that is finished.
class TrophyListScene : public SceneBase2, private TabbarDelegate, private TrophyChallengeDelegate {
public:
    static Ref<Scene> createScene() { return makePageScene<TrophyListScene>(); }

    TrophyListScene();

    void goback() override;

private:
    struct Tab {
        ThreeAcrossTable* table = nullptr;
        int trophyCount = 0;
        float startOffset = 0;
    };

    /// Gives the height that is left below it.
    float setHead(int selectedTab);
    void addTab(TrophyType type, int trophyCount, float tableHeight);
    Tab& tabOf(TrophyType type) { return tabs_[static_cast<std::size_t>(type)]; }
    Point tabCenter(int tab) const;
    void realTabbarSelectAt(int tab);
    void startFetchData();
    void rankingButtonClicked();
    void didNotifyTrophyNeedHightlight(const Trophy& trophy);
    void reloadTableData();

    void tabbarSelectAt(int index) override;
    void itemClicked(const Trophy& trophy) override;

    std::array<Tab, trophyTypes.size()> tabs_;
    Tabbar* tabbar_ = nullptr;
    /// Behind the chosen tab, in the themes whose strip its text would not stand out from.
    Node* tabBack_ = nullptr;
    HttpTask listTask_{"HttpGetTrophyList"};
};

} // namespace sudoku
