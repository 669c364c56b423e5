#pragma once

#include "server/protocol/json.h"
#include "server/protocol/paging.h"
#include "server/store/database.h"

#include <functional>

namespace sudoku::server {

struct Context;

/// A player's row in a ranking.
struct Standing {
    /// Counted from 0.
    std::int64_t place;
    /// In Base64, as it is sent.
    std::string name;
    int head;
    int country;
    /// What is ranked: points, stages, trophies or seconds.
    std::int64_t figure;
};

/// One ranking, its pages read from an index of the database and its places from the standings kept in
/// memory. Of equal figures, the older row comes first.
class Leaderboard {
public:
    using RowFormat = std::function<Json(const Standing&)>;

    /// All accounts, highest first. The column becomes part of the SQL: pass only a constant.
    static Leaderboard ofAccounts(const char* column);
    /// The solvers of one daily puzzle, fastest first.
    static Leaderboard ofDay(Day day);

    /// The members "hasmore" and "data" of one page. The first page also has
    /// "ranking", the own row, when the query's token belongs to a player who is ranked.
    Json::Members page(Context& context, const Fields& query, const RowFormat& format) const;

private:
    /// Names in the database.
    struct Source {
        const char* table;
        const char* account;
        const char* figure;
        bool highestFirst;
    };

    Leaderboard(Source source, std::optional<Day> day) : source_(source), day_(day) {}

    std::optional<Standing> ownStanding(Context& context, Session& session, const std::string& token) const;
    /// The name of its order among the standings.
    std::string boardName() const;
    void keepBoard(Context& context) const;
    Query select(Session& session, const char* pattern, auto... values) const;

    Source source_;
    std::optional<Day> day_;
};

} // namespace sudoku::server
