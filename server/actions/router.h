#pragma once

#include "server/http/message.h"
#include "server/http/service.h"

#include <string_view>

namespace sudoku::server {

struct Context;

inline constexpr std::string_view pathPrefix = "/myweb/";

/// Runs the action that the request names, and turns whatever goes wrong into a reply.
Reply route(Context& context, const Request& request);

/// Which workers answer the request: those of their own for a password's hash, which takes far longer than
/// anything else the server does, and for a file that is not made yet. Quick enough for the watching thread.
Work workOf(Context& context, const Request& request);
/// What a request is told when the server has no room for it now (503): the game shows its failure.
Reply busyReply(const Request& request);

} // namespace sudoku::server
