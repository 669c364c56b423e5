#pragma once

#include "server/options.h"

#include <memory>
#include <optional>
#include <string>

namespace sudoku::server {

/// The game server: accounts, rankings, the forum, daily puzzles and trophy packs over HTTP. It serves from
/// its construction to its destruction, and both are quick: the constructor only binds the port, the database
/// opens with the first request that needs it, and the destructor cuts short whatever is under way. While
/// idle it is one sleeping thread.
class GameServer {
public:
    explicit GameServer(Options options);
    ~GameServer();

    /// "http://ADDRESS:PORT/myweb/"; empty when the port could not be bound.
    const std::string& baseUrl() const;

    /// One line on why the server cannot work, if it cannot. Opens the database on the caller's thread.
    std::optional<std::string> findProblem();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace sudoku::server
