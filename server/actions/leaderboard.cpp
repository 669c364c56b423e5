/*
 * Builds the pages of a ranking from SQL patterns that serve both the accounts and the results of
 * one day. A page's places follow from its offset, while the player's own place is asked of the
 * standings in memory, which are filled from the database when a board is first needed. The
 * board's name ties the two together, so it must be the same one under which new results are
 * applied.
 */
#include "server/actions/leaderboard.h"

#include "engine/data/base64.h"
#include "server/actions/context.h"
#include "server/store/credentials.h"

#include <fmt/format.h>

namespace sudoku::server {
namespace {

// The inner query skips the earlier pages in the index alone; only the page itself is joined.
constexpr const char* pageSql = R"(
    SELECT player.name, player.head, player.country, entry.figure
    FROM (SELECT id, {figure} AS figure FROM {table} WHERE {scope}
          ORDER BY {figure} {order}, id LIMIT ?1 OFFSET ?2) AS entry
    JOIN {table} AS whole ON whole.id = entry.id
    JOIN accounts AS player ON player.id = whole.{account}
    ORDER BY entry.figure {order}, entry.id)";

// Gives no row when the player is not ranked here. The first four columns match pageSql, so that
// standingIn can read both; the id comes last and is needed to look up the place.
constexpr const char* ownRowSql = R"(
    SELECT player.name, player.head, player.country, entry.figure, entry.id
    FROM (SELECT id, {figure} AS figure FROM {table} WHERE {scope} AND {account} = ?1) AS entry
    JOIN accounts AS player ON player.id = ?1)";

constexpr const char* wholeBoardSql = "SELECT {figure}, id FROM {table} WHERE {scope}";

Standing standingIn(const Query& row, std::int64_t place) {
    return {place, base64::encode(row.getColumn(0).getString()), row.getColumn(1).getInt(),
            row.getColumn(2).getInt(), row.getColumn(3).getInt64()};
}

} // namespace

Leaderboard Leaderboard::ofAccounts(const char* column) {
    return {{.table = "accounts", .account = "id", .figure = column, .highestFirst = true}, std::nullopt};
}

Leaderboard Leaderboard::ofDay(Day day) {
    return {{.table = "daily_results", .account = "account", .figure = "seconds", .highestFirst = false},
            day};
}

std::string Leaderboard::boardName() const {
    return day_ ? Standings::dayBoard(day_->number()) : source_.figure;
}

Json::Members Leaderboard::page(Context& context, const Fields& query, const RowFormat& format) const {
    const Paging paging(query);
    Session session = context.database.read();
    std::vector<Json> rows;
    auto row = select(session, pageSql, paging.rowsToFetch(), paging.offset());
    // The place is worked out before the row is added: at offset 50, the third row finds two in
    // the list and gets place 52.
    while (row.executeStep())
        rows.push_back(format(standingIn(row, paging.offset() + std::ssize(rows))));
    const bool hasMore = paging.cut(rows);

    Json::Members members{{"hasmore", hasMore ? "1" : "0"}, {"data", Json::array(rows)}};
    // An unknown token only leaves out "ranking"; the page itself is still sent.
    if (paging.isFirst() && query.has("token"))
        if (const auto own = ownStanding(context, session, query.text("token")))
            members.emplace_back("ranking", format(*own));
    return members;
}

std::optional<Standing> Leaderboard::ownStanding(Context& context, Session& session,
                                                 const std::string& token) const {
    const auto account = accountOfToken(session, token, context.now());
    if (!account)
        return std::nullopt;
    auto row = select(session, ownRowSql, *account);
    if (!row.executeStep())
        return std::nullopt;
    const Standings::Entry entry{row.getColumn(3).getInt64(), row.getColumn(4).getInt64()};
    // No place means that the board is not in memory yet, so it is loaded and asked once more.
    auto place = context.standings.placeOf(boardName(), entry);
    if (!place) {
        keepBoard(context);
        place = context.standings.placeOf(boardName(), entry);
    }
    return standingIn(row, place.value_or(0));
}

void Leaderboard::keepBoard(Context& context) const {
    // Read by the writer, so that no write falls between the reading and the keeping.
    Session writer = context.database.open();
    // Another thread may have loaded the board while this one waited for the writer. The entry is
    // a dummy, as only the presence of a place matters.
    if (context.standings.placeOf(boardName(), {0, 0}))
        return;
    std::vector<Standings::Entry> rows;
    auto row = select(writer, wholeBoardSql);
    while (row.executeStep())
        rows.push_back({row.getColumn(0).getInt64(), row.getColumn(1).getInt64()});
    context.standings.keep(boardName(), source_.highestFirst, rows);
}

// Names of tables and columns cannot be bound in SQL, so they are formatted into the pattern, and
// only values are bound. For a day's board, wholeBoardSql becomes "SELECT seconds, id FROM
// daily_results WHERE day = ?3".
Query Leaderboard::select(Session& session, const char* pattern, auto... values) const {
    const std::string sql = fmt::format(
        fmt::runtime(pattern), fmt::arg("table", source_.table), fmt::arg("account", source_.account),
        fmt::arg("figure", source_.figure), fmt::arg("order", source_.highestFirst ? "DESC" : "ASC"),
        fmt::arg("beats", source_.highestFirst ? ">" : "<"), fmt::arg("scope", day_ ? "day = ?3" : "true"));
    auto statement = session.query(sql, values...);
    // The day is always ?3, even where a pattern uses fewer parameters, so callers may pass at
    // most two values of their own.
    if (day_)
        statement.bind(3, day_->number());
    return statement;
}

} // namespace sudoku::server
