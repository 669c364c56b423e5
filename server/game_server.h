#pragma once

#include "server/options.h"

#include <memory>
#include <optional>
#include <string>

namespace sudoku::server {

/// The game server: accounts, rankings, the forum, daily puzzles and trophy packs over HTTP. It serves from
/// its construction to its destruction, and both are quick: the constructor only binds its socket, the
/// database opens with the first request that needs it, and the destructor cuts short whatever is under way.
/// Until its first request it is one sleeping thread.
class GameServer {
public:
    explicit GameServer(Options options);
    ~GameServer();

    /// "http://ADDRESS:PORT/myweb/", or "http://localhost/myweb/" on a local socket; empty when it could not
    /// listen.
    const std::string& baseUrl() const;
    /// The name by which this process reaches the local socket, when it listens on one: the transport
    /// connects to it under the base URL.
    const std::string& localSocket() const;

    /// One line on why the server cannot work, if it cannot. Opens the database on the caller's thread.
    std::optional<std::string> findProblem();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace sudoku::server
