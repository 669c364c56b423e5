#include "server/actions/actions.h"
#include "server/actions/leaderboard.h"

#include <fmt/format.h>

namespace sudoku::server::actions {
namespace {

/// A game may be left and taken up again for days, and the daily challenge's clock never pauses.
constexpr Range secondsRange{0, 10'000'000};

Day readDay(const Context& context, const Fields& fields) {
    return checkedDay(fields.decimal("dailydate", eightDigits), context.today());
}

/// A player's first result of a day stands: from then on they know the solution.
void recordResult(Context& context, const Fields& fields) {
    const Day day = readDay(context, fields);
    const std::int64_t seconds = fields.decimal("dailytime", secondsRange);
    Session session = context.database.open();
    const AccountId account = authorize(session, fields, context.now());
    const int added = session.change(
        "INSERT INTO daily_results (day, account, seconds) VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
        day.number(), account, seconds);
    if (added > 0)
        context.standings.apply(
            {{Standings::dayBoard(day.number()), std::nullopt, seconds, session.lastInsertedId()}});
}

/// A refused result does not keep the player from the ranking; the status tells the game to hold on to it.
const char* recordResultSentAlong(Context& context, const Fields& query) {
    try {
        if (query.has("dailydate") || query.has("dailytime"))
            recordResult(context, query);
        return status::ok;
    } catch (const BadInput&) {
        return status::badInput;
    } catch (const UnknownToken&) {
        return status::unknownToken;
    }
}

Json::Members rankingOf(Context& context, Day day, const Fields& query) {
    return Leaderboard::ofDay(day).page(context, query, [](const Standing& standing) {
        return Json(fmt::format("{}:{}:{}", standing.place, standing.name, standing.figure));
    });
}

} // namespace

Reply tellDate(Context& context, const Request&) {
    return jsonReply({{"status", status::ok}, {"data", std::to_string(context.today().number())}});
}

Reply uploadDailyResult(Context& context, const Request& request) {
    recordResult(context, Fields::ofBody(request));
    return statusReply(status::ok);
}

Reply todaysRanking(Context& context, const Request& request) {
    const Fields query = Fields::ofQuery(request);
    const Paging paging(query);
    const char* resultStatus = recordResultSentAlong(context, query);
    Json::Members members = rankingOf(context, context.today(), query);
    members.emplace_back("status", resultStatus);
    return jsonReply(members);
}

Reply pastDayRanking(Context& context, const Request& request) {
    const Fields query = Fields::ofQuery(request);
    return jsonReply(rankingOf(context, readDay(context, query), query));
}

} // namespace sudoku::server::actions
