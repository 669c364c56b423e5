/*
 * Serves one page of the account rankings, by total score, by stage or by trophies of one tab.
 * Each public action picks an account column and a row format and passes both to rankingReply,
 * which lets Leaderboard cut the page and adds the status. The formats decide under which member,
 * and as which type, a standing's figure is sent.
 */
#include "server/actions/actions.h"
#include "server/actions/leaderboard.h"
#include "server/content/trophy_packs.h"

#include <algorithm>

namespace sudoku::server::actions {
namespace {

Reply rankingReply(Context& context, const Fields& query, const char* column,
                   const Leaderboard::RowFormat& format) {
    Json::Members members = Leaderboard::ofAccounts(column).page(context, query, format);
    members.emplace_back("status", status::ok);
    return jsonReply(members);
}

// Places count from 0 and ranks from 1, so place 0 is sent as the text "1".
std::string rankOf(const Standing& standing) {
    return std::to_string(standing.place + 1);
}

Leaderboard::RowFormat playerRow(const char* figureMember) {
    return [figureMember](const Standing& standing) {
        return Json::object({{"rank", rankOf(standing)},
                             {"name", standing.name},
                             {"head", standing.head},
                             {"country", standing.country},
                             {figureMember, std::to_string(standing.figure)}});
    };
}

Json trophyRow(const Standing& standing) {
    return Json::object({{"rank", rankOf(standing)}, {"name", standing.name}, {"pass", standing.figure}});
}

} // namespace

Reply totalRanking(Context& context, const Request& request) {
    return rankingReply(context, Fields::ofQuery(request), "score", playerRow("score"));
}

Reply stageRanking(Context& context, const Request& request) {
    return rankingReply(context, Fields::ofQuery(request), "stage", playerRow("guanka"));
}

Reply trophyRanking(Context& context, const Request& request) {
    const Fields query = Fields::ofQuery(request);
    // The tab asked for must match one of the shelves. The column then comes from the shelf found,
    // so no text of the request is used as a column name.
    const auto* shelf = std::ranges::find(trophyShelves, query.text("f"), &TrophyShelf::tab);
    if (shelf == trophyShelves.end())
        throw BadInput("no such tab");
    return rankingReply(context, query, shelf->tab, trophyRow);
}

} // namespace sudoku::server::actions
