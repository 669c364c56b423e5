#pragma once

#include "engine/data/descriptor.h"
#include "server/client/protocol_client.h"
#include "server/game_server.h"
#include "support/temporary_folder.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include <atomic>

namespace sudoku::server {

/// A connection to the server at `baseUrl` from a loopback address of the test's choice, which has sent
/// `bytes`: for what libcurl would never send, and for crowds from other addresses.
inline Descriptor sendRaw(const std::string& baseUrl, const std::string& bytes,
                          const char* from = "127.0.0.1") {
    const int port = std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1));
    Descriptor connection(::socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in source{AF_INET, 0, {}};
    ::inet_pton(AF_INET, from, &source.sin_addr);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(::bind(connection.number(), reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
    EXPECT_EQ(::connect(connection.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::send(connection.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return connection;
}

/// A server in a folder of its own, on the day after a leap day.
class ServerTest : public testing::Test {
protected:
    static constexpr int today = 2024'03'01;
    static constexpr int yesterday = 2024'02'29;

    Options options() {
        return {.dataFolder = folder.path(),
                .hashCost = HashCost::cheapest(),
                .now = [this] { return clock.load(); },
                .today = [this] { return date.load(); }};
    }

    void restart() {
        server.emplace(options());
        client = ProtocolClient(server->baseUrl());
    }

    std::string databasePath() const { return folder.path() + "/server.db"; }

    TemporaryFolder folder;
    std::atomic<int> date = today;
    std::atomic<std::int64_t> clock = 1'709'290'000;
    std::optional<GameServer> server{options()};
    ProtocolClient client{server->baseUrl()};
};

} // namespace sudoku::server
