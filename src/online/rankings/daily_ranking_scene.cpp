/*
 * Shows one day's ranking, where the current day's page also delivers the player's pending result.
 * actionForPage attaches that result to the request and remembers it in sentResult_; readReply
 * confirms it once the server has accepted it, then parses the rows. Past days skip all of this
 * and ask by date alone.
 */
#include "online/rankings/daily_ranking_scene.h"

#include "online/protocol/dates.h"
#include "online/views/page_parts.h"
#include "services/account.h"
#include "services/text/localizable_util.h"

namespace sudoku {
namespace {

std::string titleFor(const std::string& date, bool isCurrent) {
    if (isCurrent)
        return getLocalString("RESULT_DIALOG_BTN_DAILY_RANKING");
    return getLocalString("OLD_DAILY_CHALLENGE_RANKING_BTN_TITLE") + " (" + slashedDate(date) + ")";
}

} // namespace

DailyRankingScene::DailyRankingScene(const std::string& date, bool isCurrent)
    : RankingScene(titleFor(date, isCurrent)), date_(date), isCurrent_(isCurrent) {
    if (isCurrent)
        enableMenu({{getLocalString("RANKING_MENU_YESTERDAY"), [this] { yesterdayMenuClicked(); }}});
    ListSource source = rankingSource(
        "HttpRefreshDailyTask", TableCellType::DailyRanking, [this](int page) { return actionForPage(page); },
        [this](const HttpReply& reply) { return readReply(reply); });
    source.emptyTextKey = "RANKING_SCENE_EMPTY_DATA";
    addList(areaBelowHeader(), std::move(source));
}

std::string DailyRankingScene::actionForPage(int page) {
    if (!isCurrent_)
        return pastDayRankingAction(date_, page, userToken());
    // Looked up anew for every request, so a result that has been confirmed or added in the
    // meantime is taken into account. The copy kept here is the one that readReply confirms.
    sentResult_ = DailyResult::pending();
    return todaysRankingAction(page, userToken(), sentResult_);
}

std::optional<RankingPage> DailyRankingScene::readReply(const HttpReply& reply) {
    // Confirmation depends only on the server's answer about the result, not on whether the rows
    // can be read afterwards.
    if (sentResult_ && isResultAccepted(reply))
        sentResult_->confirm();
    return parseDailyRanking(reply);
}

void DailyRankingScene::yesterdayMenuClicked() {
    // daysBefore gives an empty text for a date that is not real, and no page could be asked for
    // with that. The new page is not current, so it has no yesterday entry of its own.
    if (isRealDate(date_))
        pushPageOnce([this] { return createScene(daysBefore(date_, 1), false); });
}

} // namespace sudoku
