#pragma once

#include "server/http/message.h"
#include "server/options.h"

#include <memory>
#include <optional>
#include <string>

namespace sudoku::server {

/// The game server: accounts, rankings, the forum, daily puzzles and trophy packs over HTTP, or inside its
/// own process. It serves from its construction to its destruction, and both are quick: the constructor only
/// binds its socket, if it listens at all, the database opens with the first request that needs it, and the
/// destructor cuts short whatever is under way. Until its first request it is two sleeping threads, or none.
class GameServer {
public:
    explicit GameServer(Options options);
    ~GameServer();

    /// "http://ADDRESS:PORT/myweb/"; "http://localhost/myweb/", a mere name, for one that does not listen;
    /// empty when it could not listen.
    const std::string& baseUrl() const;

    /// Runs the request inside this process, as if it had come from the local player. Called on several
    /// threads at a time, and never after the server has begun to go.
    Reply answer(const Request& request);

    /// Asks the work under way to give up, as the destructor does first: from then on, whatever is slow to
    /// answer is answered "unavailable". For an owner that must wait for its own threads before it goes.
    void stop();

    /// One line on why the server cannot work, if it cannot. Opens the database on the caller's thread.
    std::optional<std::string> findProblem();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace sudoku::server
