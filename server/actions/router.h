#pragma once

#include "server/http/message.h"

#include <string_view>

namespace sudoku::server {

struct Context;

inline constexpr std::string_view pathPrefix = "/myweb/";

/// Runs the action that the request names, and turns whatever goes wrong into a reply.
Reply route(Context& context, const Request& request);

} // namespace sudoku::server
