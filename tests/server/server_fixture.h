/*
 * Gives each server test a running server with a temporary folder, a clock and a date of its own,
 * and a client that talks to it.
 */
#pragma once

#include "server/client/protocol_client.h"
#include "server/game_server.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <atomic>

namespace sudoku::server {

/// A server in a folder of its own, on the day after a leap day.
class ServerTest : public testing::Test {
protected:
    static constexpr int today = 2024'03'01;
    static constexpr int yesterday = 2024'02'29;

    // The callbacks read this fixture's members from the server's threads, hence the atomics. A
    // server made with these options must not outlive the fixture.
    Options options() {
        return {.dataFolder = folder.path(),
                .hashCost = HashCost::cheapest(),
                .now = [this] { return clock.load(); },
                .today = [this] { return date.load(); }};
    }

    // The old server is destroyed before the new one starts, and the folder stays. The client is
    // replaced because the address may have changed.
    void restart() {
        server.emplace(options());
        client = ProtocolClient(server->baseUrl());
    }

    std::string databasePath() const { return folder.path() + "/server.db"; }

    // The order matters: the server needs the folder, date and clock, and the client needs the
    // server. Destruction runs backwards, so the server stops first.
    TemporaryFolder folder;
    std::atomic<int> date = today;
    std::atomic<std::int64_t> clock = 1'709'290'000;
    std::optional<GameServer> server{options()};
    ProtocolClient client{server->baseUrl()};
};

} // namespace sudoku::server
