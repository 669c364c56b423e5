/*
 * Provides the frame of the ranking pages and the two that need nothing more, total score and
 * stage. A derived page describes its request and parser to rankingSource and passes the result to
 * addList; PagedList then uses them to fetch pages and show rows. The frame keeps every list added
 * this way, to cancel it on leaving and restart it after a login. The login state also decides
 * whether the menu offers registration and whether its button stays.
 */
#include "online/rankings/ranking_scene.h"

#include "online/account/login_scene.h"
#include "online/views/page_parts.h"
#include "services/account.h"
#include "services/notifications.h"
#include "services/stats/score_utility.h"
#include "services/text/localizable_util.h"
#include "services/utility.h"
#include "ui/head_picture.h"
#include "ui/widgets/header_layer.h"

namespace sudoku {
namespace {

void fillRankingCell(TableCell& cell, const RankingItem& item) {
    cell.indexLabel->setText(item.rank);
    cell.titleLabel->setText(item.isOwn ? item.name + "(" + getLocalString("ME") + ")" : item.name);
    cell.valueLabel->setText(item.value);
    // The picture and the level label are optional parts of a cell, so each is filled only where
    // the cell has one.
    if (cell.rankHeadSprite)
        cell.rankHeadSprite->setImage(headPictureName(item.head));
    // The level is worked out from the value column, which makes sense only where that column
    // holds a score.
    if (cell.levelLabel)
        cell.levelLabel->setText(playerLevelText(Utility::leadingInteger(item.value)));
}

ListRow rankingRow(const RankingItem& item) {
    // The row keeps its own copy of the item, because the cell may be filled after the parsed page
    // is gone.
    return {.fill = [item](TableCell& cell) { fillRankingCell(cell, item); }};
}

} // namespace

RankingScene::RankingScene(std::string_view title, double reloadDelay)
    : header_(addHeader(title)), reloadDelay_(reloadDelay) {
    // Subscribed here in the base, so derived pages need no login handling of their own.
    observe(KNotificationLoginSucceed, [this] { loginSucceedObserver(); });
}

void RankingScene::goback() {
    // The lists' requests are cancelled before the page is left, so that no reply is handled for a
    // page on its way out.
    for (PagedList* list : lists_)
        list->cancel();
    SceneBase2::goback();
}

ListSource RankingScene::rankingSource(std::string tagPrefix, TableCellType cellType, ActionForPage action,
                                       Parser parse) {
    return {.tagPrefix = std::move(tagPrefix),
            .cellType = cellType,
            .action = std::move(action),
            .read = [parse = std::move(parse)](const HttpReply& reply, int) {
                // The list's second argument is ignored, since ranking rows look the same whatever
                // it is.
                return toListRows(parse(reply), rankingRow);
            }};
}

PagedList* RankingScene::addList(const Rect& frame, ListSource source) {
    // Lists must be added through here: one added directly to the scene would miss both the
    // cancelling and the restart after a login.
    return lists_.emplace_back(add<PagedList>(frame, std::move(source)));
}

void RankingScene::enableMenu(std::vector<SdMenuItem> entries) {
    menuEntries_ = std::move(entries);
    // Without entries of its own, the menu has only registration to offer, so a logged-in player
    // gets no button.
    if (!menuEntries_.empty() || !isLoggedIn())
        header_->enableRightButtonWith("menu-btn.png", [this] { menuButtonClicked(); });
}

void RankingScene::menuButtonClicked() {
    // Works on a copy and asks for the login state at each opening. Adding the register entry to
    // menuEntries_ itself would pile up duplicates and keep it after a login.
    std::vector<SdMenuItem> entries = menuEntries_;
    if (!isLoggedIn())
        entries.push_back({getLocalString("LOGIN_SCENE_BTN_REGISTER"), [this] { openRegistration(*this); }});
    // Unlike the other pages' menus, the rankings' hang from the picture of their button.
    header_->showMenu(std::move(entries), HeaderLayer::MenuTip::PictureEdge);
}

void RankingScene::loginSucceedObserver() {
    for (PagedList* list : lists_)
        list->restart(reloadDelay_);
    // The register entry was the only one, so the button would now open an empty menu.
    if (menuEntries_.empty() && isLoggedIn())
        header_->disableRightButton();
}

TotalRankingScene::TotalRankingScene() : RankingScene(getLocalString("MENU_TITLE_PLAYER_RANK")) {
    enableMenu();
    // The token is read at each request rather than stored, so the lists that restart after a
    // login ask with the new one.
    const auto action = [](int page) { return totalRankingAction(page, userToken()); };
    addList(areaBelowHeader(),
            rankingSource("HttpRefreshTotalRanking", TableCellType::TotalRanking, action, parseTotalRanking));
    ScoreUtility::getInstance()->checkAndUploadStatus();
}

GuankaRankingScene::GuankaRankingScene() : RankingScene(getLocalString("LEVEL_RANKING_SCENE_TITLE")) {
    enableMenu();
    const auto action = [](int page) { return stageRankingAction(page, userToken()); };
    addList(areaBelowHeader(),
            rankingSource("HttpGetGuankaRanking", TableCellType::StageRanking, action, parseStageRanking));
}

} // namespace sudoku
