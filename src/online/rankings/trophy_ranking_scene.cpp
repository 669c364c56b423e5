/*
 * Shows three trophy rankings under a tabbar, one list per tab on the same frame. The tab number
 * is at once the position in lists() and the argument of the request, so the lists must be added
 * in tab order. Switching tabs only changes which list is visible.
 */
#include "online/rankings/trophy_ranking_scene.h"

#include "engine/scene/layout.h"
#include "online/views/page_parts.h"
#include "services/account.h"
#include "services/audio_helper.h"
#include "services/stats/score_utility.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"

namespace sudoku {
namespace {

/// A login may start an upload of the trophies, and the lists should already count them.
constexpr double reloadDelayAfterLogin = 1.0;

} // namespace

TrophyRankingScene::TrophyRankingScene(int tab)
    : RankingScene(getLocalString("TROPHY_RANKING_PAGE_TITLE"), reloadDelayAfterLogin) {
    // Clamped first, because both the tabbar and the choice of the visible list rely on it: 7
    // becomes 2, and -1 becomes 0.
    tab = std::clamp(tab, 0, Tabbar::tabCount - 1);
    enableMenu();
    const Rect frame = addTabbar(tab);
    for (int listTab = 0; listTab < Tabbar::tabCount; ++listTab) {
        // listTab is captured by value, so each list keeps asking for its own tab after the loop
        // has moved on.
        const auto action = [listTab](int page) { return trophyRankingAction(listTab, page, userToken()); };
        addList(frame, rankingSource("HttpRefreshTrophyRanking", TableCellType::TrophyRanking, action,
                                     parseTrophyRanking));
    }
    // Must follow the loop, since it reaches into lists() for every tab. It also hides the two
    // lists that are not chosen.
    realTabbarSelectAt(tab);
    ScoreUtility::getInstance()->uploadTrophyDataIfNeeded();
}

Rect TrophyRankingScene::addTabbar(int tab) {
    const auto tabbar = Tabbar::createTab(ColorDef::getTrophyTankingTabColorNormal,
                                          ColorDef::getTrophyRankingTabColorPress, tab, this);
    alignTop(tabbar.get(), areaBelowHeader().top());
    add<ThemedColorLayer>(ColorDef::getMainPageHeaderBackColor, tabbar->frame());
    addChild(tabbar);
    // Coordinates run upwards from the bottom edge, so the tabbar's lower edge is also the height
    // that is left.
    return {0, 0, width(), tabbar->frame().bottom()};
}

void TrophyRankingScene::tabbarSelectAt(int index) {
    playSdSoundFile("btn");
    // The selection is kept apart from the sound, so that the constructor can choose the first tab
    // silently.
    realTabbarSelectAt(index);
}

void TrophyRankingScene::realTabbarSelectAt(int index) {
    for (int tab = 0; tab < Tabbar::tabCount; ++tab)
        lists()[tab]->setVisible(tab == index);
}

} // namespace sudoku
