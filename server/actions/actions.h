#pragma once

#include "server/actions/context.h"
#include "server/protocol/json.h"

/// One function for each action of the protocol. They throw BadInput and UnknownToken, and the router turns
/// those into the action's failure status.
namespace sudoku::server::actions {

// accounts.cpp
Reply checkName(Context& context, const Request& request);
Reply registerAccount(Context& context, const Request& request);
Reply logIn(Context& context, const Request& request);
Reply updateHead(Context& context, const Request& request);
Reply uploadStatistics(Context& context, const Request& request);
Reply uploadTrophies(Context& context, const Request& request);

// rankings.cpp
Reply totalRanking(Context& context, const Request& request);
Reply stageRanking(Context& context, const Request& request);
Reply trophyRanking(Context& context, const Request& request);

// daily.cpp
Reply tellDate(Context& context, const Request& request);
Reply uploadDailyResult(Context& context, const Request& request);
Reply todaysRanking(Context& context, const Request& request);
Reply pastDayRanking(Context& context, const Request& request);

// forum.cpp
Reply listTopics(Context& context, const Request& request);
Reply listPosts(Context& context, const Request& request);
Reply publishPost(Context& context, const Request& request);
Reply submitFeedback(Context& context, const Request& request);

// downloads.cpp
Reply download(Context& context, const Request& request);

} // namespace sudoku::server::actions
