#pragma once

#include "server/http/message.h"

#include <string_view>

namespace sudoku::server {

struct Context;

inline constexpr std::string_view pathPrefix = "/myweb/";

/// Runs the action that the request names, and turns whatever goes wrong into a reply.
Reply route(Context& context, const Request& request);

/// Whether the request hashes a password, which takes far longer than anything else the server does.
bool isCostly(const Request& request);
/// What a costly request is told when the server has no room for it now: the game shows its failure.
Reply busyReply(const Request& request);

} // namespace sudoku::server
