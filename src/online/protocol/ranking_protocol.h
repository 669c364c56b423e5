#pragma once

#include "online/protocol/wire.h"
#include "services/stats/daily_result.h"

namespace sudoku {

/// One row of any of the four rankings.
struct RankingItem {
    std::string rank;
    std::string name;
    /// What the ranking goes by: a score, a stage, a time or a number of trophies.
    std::string value;
    int head = 0;
    /// The player's own row, which a reply puts ahead of the others.
    bool isOwn = false;

    bool operator==(const RankingItem&) const = default;
};

using RankingPage = ListPage<RankingItem>;

// `token` is empty for a player who is not logged in.
std::string totalRankingAction(int page, std::string_view token);
std::string stageRankingAction(int page, std::string_view token);
/// `tab` is 0 to 2.
std::string trophyRankingAction(int tab, int page, std::string_view token);
std::string pastDayRankingAction(std::string_view date, int page, std::string_view token);

/// The server takes `result` in before it answers, so the player finds it in the list.
std::string todaysRankingAction(int page, std::string_view token, const std::optional<DailyResult>& result);
/// A server that refuses the result, as for a token it does not know, still sends the ranking, with a status
/// to say so. The status is optional in this reply: a ranking without one means that all went well.
bool isResultAccepted(const HttpReply& reply);

// Each is none for a failed reply.
std::optional<RankingPage> parseTotalRanking(const HttpReply& reply);
std::optional<RankingPage> parseStageRanking(const HttpReply& reply);
std::optional<RankingPage> parseTrophyRanking(const HttpReply& reply);
std::optional<RankingPage> parseDailyRanking(const HttpReply& reply);

} // namespace sudoku
