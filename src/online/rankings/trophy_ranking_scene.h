#pragma once

#include "online/rankings/ranking_scene.h"
#include "ui/widgets/tabbar.h"

namespace sudoku {

/// The players by the trophies they have won: a list of its own under each of the three tabs. All three load
/// at once, so that switching tabs never waits.
class TrophyRankingScene : public RankingScene, private TabbarDelegate {
public:
    explicit TrophyRankingScene(int tab);
    static Ref<Scene> createScene(int tab) { return makePageScene<TrophyRankingScene>(tab); }

private:
    /// Gives the part of the screen that is left under it.
    Rect addTabbar(int tab);
    void tabbarSelectAt(int index) override;
    void realTabbarSelectAt(int index);
};

} // namespace sudoku
