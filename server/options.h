#pragma once

#include "server/http/client_address.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sudoku::server {

/// The work behind one Argon2id hash. The usual cost trades memory for passes, so that a login fits into
/// the game's own process.
struct HashCost {
    unsigned passes = 5;
    std::size_t memoryBytes = std::size_t{7} << 20;

    /// The least that Argon2id accepts; for tests only.
    static constexpr HashCost cheapest() { return {.passes = 1, .memoryBytes = 8192}; }
};

struct Options {
    /// Holds the database; created when missing.
    std::string dataFolder;
    std::string address = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// Whether it listens on the address and port. One that does not is reached only through
    /// GameServer::answer, from its own process, so that nothing else on the machine can reach it or pose as
    /// it: the way for a server that is one player's alone.
    bool listens = true;
    /// Proxies in front of the server, which name each player in X-Forwarded-For. Nobody else is believed.
    /// Each is an address or a range of them, such as "10.0.0.0/8".
    std::vector<std::string> proxies;
    /// How much of a client's address names its network, which shares the server's pools.
    NetworkPrefixes networks;

    /// Whether a damaged database is moved aside for an empty one. Right inside the game, where nobody would
    /// repair it; wrong for a server that holds other people's accounts.
    bool replaceDamagedDatabase = true;
    HashCost hashCost;

    // The clocks are called on the server's threads, several at a time.
    /// Seconds since 1970; the system's clock when empty.
    std::function<std::int64_t()> now;
    /// The date as yyyymmdd; the local date of `now` when empty.
    std::function<int()> today;
};

} // namespace sudoku::server
