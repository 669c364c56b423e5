/*
 * Builds the trophy room: first the head, then a table for each TrophyType in the height that is
 * left, and last the choice of the tab kept in the settings. The tables' cells report taps to
 * itemClicked(), which opens a pack, while notifications make the tables read the won counts
 * again. A tab's number and its TrophyType value are used as one, for the counts, for tabs_ and
 * for visibility, so they must agree.
 */
#include "stages/trophies/trophy_list_scene.h"

#include "engine/scene/layout.h"
#include "engine/widgets/button.h"
#include "play/views/page_scale.h"
#include "services/audio_helper.h"
#include "services/notifications.h"
#include "services/storage/setting_factory.h"
#include "services/text/localizable_util.h"
#include "stages/trophies/trophy_banner.h"
#include "stages/trophies/trophy_detail_scene.h"
#include "ui/page_router.h"

namespace sudoku {
namespace {

/// The title row's height within what the tab bar leaves of the head.
constexpr float titleRowShare = 2.0F / 5;
constexpr float rankingButtonGap = 25;

} // namespace

TrophyListScene::TrophyListScene() {
    // A stored number outside the tabs would match no type and leave every table hidden.
    const int tab =
        std::clamp(SettingFactory::instance()->getValueForKey(KTrophyTabIndex), 0, Tabbar::tabCount - 1);
    const float tableHeight = setHead(tab);
    const trophy_list::Counts counts = trophy_list::load();
    for (const TrophyType type : trophyTypes)
        addTab(type, counts[static_cast<std::size_t>(type)], tableHeight);
    // Not tabbarSelectAt(), which would play the tap sound and slide the plate as the page opens.
    realTabbarSelectAt(tab);

    observe(KNotificationTrophyNeedLight, [this](const std::any& object) {
        if (const auto* trophy = std::any_cast<Trophy>(&object))
            didNotifyTrophyNeedHightlight(*trophy);
    });
    observe(KNotificationLoginSucceed, [this] { reloadTableData(); });
    if (trophy_list::isDueForRefresh())
        startFetchData();
}

float TrophyListScene::setHead(int selectedTab) {
    const float scale = pageScale();
    auto* head = add<TrophyBanner>("throphy-list-head-back.png");
    tabBack_ = head->add<ThemedNineSlice>("trophy-tab-back.png", Size());
    tabbar_ = head->addChild(Tabbar::createTab(ColorDef::getTrophyRoomLevelNormalColor,
                                               ColorDef::getTrophyRoomLevelPressColor, selectedTab, this));
    tabBack_->setSize({width() / Tabbar::tabCount, tabbar_->height()});
    tabBack_->setPosition(tabCenter(selectedTab));
    // With a head of 500 and a tab bar of 100, the row's centre lies 0.4 * 400 = 160 above the
    // bar, at 260.
    const float rowRise = titleRowShare * (head->height() - tabbar_->height());
    const float rowY = tabbar_->height() + rowRise;

    const Node* arrow = head->addBackArrow(rowY);
    head->addBackArea(2 * arrow->position().x, rowY, [this] { goback(); });

    Node* ranking = head->add<ThemedSprite>("trophy-rank.png");
    ranking->setScale(scale);
    alignRight(ranking, width() - TrophyBanner::iconMargin * scale);
    alignCenterY(ranking, rowY);
    // Centred on the icon, the area reaches the page's right edge and ends rankingButtonGap above
    // the tab bar. An icon at 1000 on a page of 1080 gives a width of 160, from 920 to 1080.
    const Size rankingArea(2 * (width() - ranking->position().x), 2 * (rowRise - rankingButtonGap * scale));
    auto* rankingButton = head->add<Button>(rankingArea);
    rankingButton->setPosition(ranking->position());
    rankingButton->setTapCallback([this] { rankingButtonClicked(); });

    // The title is centred, so the ranking area's width is kept free on both sides.
    head->addTitle(getLocalString("COLLECT_TROPHY_VIEW_TITLE"), width() - 2 * rankingArea.width)
        ->setPosition(width() / 2, rowY);
    return head->frame().bottom();
}

void TrophyListScene::addTab(TrophyType type, int trophyCount, float tableHeight) {
    ThreeAcrossTable::Rows rows{
        .height = TrophyTableCell::rowHeight(),
        .create =
            [this, type] {
                return make<TrophyTableCell>(static_cast<TrophyChallengeDelegate&>(*this), type);
            },
        .fill = [trophyCount](Node& cell,
                              int row) { static_cast<TrophyTableCell&>(cell).updateWith(trophyCount, row); }};
    auto* table = add<ThreeAcrossTable>(Size(width(), tableHeight), std::move(rows));
    table->show(trophyCount, wonTrophyCount(type));
    // The offset is read after show(), so it is where the table starts out; reloadTableData()
    // returns there.
    tabOf(type) = {table, trophyCount, table->offset()};
}

Point TrophyListScene::tabCenter(int tab) const {
    // With tabs 360 wide the centres are 180, 540 and 900.
    return tabBack_->size().center() + Point(tab * tabBack_->width(), 0);
}

void TrophyListScene::tabbarSelectAt(int index) {
    playSdSoundFile("btn");
    // Ends a slide still running from an earlier tap, so that two moves do not pull at the plate.
    tabBack_->stopActions();
    tabBack_->run(action::moveTo(Tabbar::slideSeconds, tabCenter(index)));
    realTabbarSelectAt(index);
}

void TrophyListScene::realTabbarSelectAt(int tab) {
    for (const TrophyType type : trophyTypes)
        tabOf(type).table->setVisible(static_cast<int>(type) == tab);
    SettingFactory::instance()->setValueForKey(KTrophyTabIndex, tab);
}

void TrophyListScene::itemClicked(const Trophy& trophy) {
    // Indexes start at 0, so with 5 won the trophies 0 to 5 open, 5 being the one to win next. The
    // second test refuses empty places: with all 40 won, index 40 passes the first test but is no
    // trophy.
    const bool opens =
        trophy.index <= wonTrophyCount(trophy.type) && trophy.index < tabOf(trophy.type).trophyCount;
    playSdSoundFile(opens ? "btn" : "invalid");
    if (opens)
        pushPageOnce([&] { return TrophyDetailScene::createScene(trophy); });
}

void TrophyListScene::rankingButtonClicked() {
    playSdSoundFile("btn");
    pushPageOnce([this] { return pageRouter().trophyRanking(tabbar_->selectedIndex()); });
}

// The open page keeps its counts; the new ones show on the next visit.
void TrophyListScene::startFetchData() {
    // The callback captures nothing of the page; it only writes the file.
    listTask_.get(serverFileUrl(trophy_list::serverName), [](const HttpReply& reply) {
        if (reply.ok())
            trophy_list::replaceWith(reply.body);
    });
}

void TrophyListScene::didNotifyTrophyNeedHightlight(const Trophy& trophy) {
    // Must come before the reload, since the cells ask for the won count as they are filled.
    trophy.markWon();
    tabOf(trophy.type).table->reloadInPlace();
}

void TrophyListScene::reloadTableData() {
    for (const Tab& tab : tabs_)
        tab.table->reloadAt(tab.startOffset);
}

void TrophyListScene::goback() {
    listTask_.cancel();
    SceneBase2::goback();
}

} // namespace sudoku
