#include "server/actions/leaderboard.h"

#include "engine/data/base64.h"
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

// Two counts, because each is one stretch of the index.
constexpr const char* ownRowSql = R"(
    SELECT player.name, player.head, player.country, entry.figure,
           (SELECT count(*) FROM {table} WHERE {scope} AND {figure} {beats} entry.figure) +
           (SELECT count(*) FROM {table} WHERE {scope} AND {figure} = entry.figure AND id < entry.id)
    FROM (SELECT id, {figure} AS figure FROM {table} WHERE {scope} AND {account} = ?1) AS entry
    JOIN accounts AS player ON player.id = ?1)";

Standing standingIn(const SQLite::Statement& row, std::int64_t place) {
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

Json::Members Leaderboard::page(Session& session, const Fields& query, const Paging& paging,
                                const RowFormat& format) const {
    std::vector<Json> rows;
    auto row = select(session, pageSql, paging.rowsToFetch(), paging.offset());
    while (row.executeStep())
        rows.push_back(format(standingIn(row, paging.offset() + std::ssize(rows))));
    const bool hasMore = paging.cut(rows);

    Json::Members members{{"hasmore", hasMore ? "1" : "0"}, {"data", Json::array(rows)}};
    if (paging.isFirst() && query.has("token"))
        if (const auto own = ownStanding(session, query.text("token")))
            members.emplace_back("ranking", format(*own));
    return members;
}

std::optional<Standing> Leaderboard::ownStanding(Session& session, const std::string& token) const {
    const auto account = accountOfToken(session, token);
    if (!account)
        return std::nullopt;
    auto row = select(session, ownRowSql, *account);
    if (!row.executeStep())
        return std::nullopt;
    return standingIn(row, row.getColumn(4).getInt64());
}

SQLite::Statement Leaderboard::select(Session& session, const char* pattern, auto... values) const {
    const std::string sql = fmt::format(
        fmt::runtime(pattern), fmt::arg("table", source_.table), fmt::arg("account", source_.account),
        fmt::arg("figure", source_.figure), fmt::arg("order", source_.highestFirst ? "DESC" : "ASC"),
        fmt::arg("beats", source_.highestFirst ? ">" : "<"), fmt::arg("scope", day_ ? "day = ?3" : "true"));
    auto statement = session.query(sql, values...);
    if (day_)
        statement.bind(3, day_->number());
    return statement;
}

} // namespace sudoku::server
