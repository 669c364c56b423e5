#pragma once

#include "server/http/message.h"

#include <functional>
#include <string>

namespace sudoku::server {

/// The pools of workers that a request may wait for. Costly work has pools of its own, so that no cheap
/// request ever waits behind it.
enum class Work {
    Cheap,
    /// A password's hash: a few megabytes and tens of milliseconds each.
    Hashing,
    /// A file made at its first request, such as a trophy pack: seconds each.
    Making,
};

/// What a server does with the requests that come in whole.
struct Service {
    using Handler = std::function<Reply(const Request&)>;

    /// Called on the workers, several at a time.
    Handler answer;
    /// Which pool answers the request; called on the watching thread, so it must be quick.
    std::function<Work(const Request&)> workOf = [](const Request&) { return Work::Cheap; };
    /// The answer to a request that finds no room; called on the watching thread.
    Handler busy = [](const Request&) { return Reply{HttpCode::Unavailable}; };
};

/// The bytes of a reply on the wire, which ends its connection unless it `keepsAlive` for another request.
std::string bytesOf(const Reply& reply, bool keepsAlive = false);

} // namespace sudoku::server
