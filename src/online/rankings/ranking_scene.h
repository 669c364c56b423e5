#pragma once

#include "online/protocol/ranking_protocol.h"
#include "online/views/paged_list.h"
#include "ui/dialogs/menu_layer.h"
#include "ui/scene_base.h"

namespace sudoku {

/// The frame of the four ranking pages: a header, one or more paged lists that start anew after a login, and
/// a menu that offers a logged-out player to register.
class RankingScene : public SceneBase2 {
public:
    void goback() override;

protected:
    using ActionForPage = std::function<std::string(int page)>;
    using Parser = std::function<std::optional<RankingPage>(const HttpReply&)>;

    /// `reloadDelay` is the time from a login to the new requests.
    explicit RankingScene(std::string_view title, double reloadDelay = 0);

    static ListSource rankingSource(std::string tagPrefix, TableCellType cellType, ActionForPage action,
                                    Parser parse);
    PagedList* addList(const Rect& frame, ListSource source);
    const std::vector<PagedList*>& lists() const { return lists_; }

    /// Gives the header a menu of these entries, and of the register entry while nobody is logged in. Its
    /// button is there only while the menu has something to offer.
    void enableMenu(std::vector<SdMenuItem> entries = {});

private:
    void menuButtonClicked();
    void loginSucceedObserver();

    HeaderLayer* header_;
    std::vector<PagedList*> lists_;
    std::vector<SdMenuItem> menuEntries_;
    double reloadDelay_;
};

/// The players by their total score.
class TotalRankingScene : public RankingScene {
public:
    TotalRankingScene();
    static Ref<Scene> createScene() { return makePageScene<TotalRankingScene>(); }
};

/// The players by the stage they have reached.
class GuankaRankingScene : public RankingScene {
public:
    GuankaRankingScene();
    static Ref<Scene> createScene() { return makePageScene<GuankaRankingScene>(); }
};

} // namespace sudoku
