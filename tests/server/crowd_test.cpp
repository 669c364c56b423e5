#include "server/server_fixture.h"
#include "support/program.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <thread>

namespace sudoku::server {
namespace {

using namespace std::chrono_literals;
using Crowds = ServerTest;

/// The server's limit for one address.
constexpr int mostPerAddress = 64;

bool isHeld(const Descriptor& connection) {
    char byte = 0;
    return ::recv(connection.number(), &byte, 1, MSG_DONTWAIT | MSG_PEEK) < 0 && errno == EAGAIN;
}

bool isDroppedWithin(const Descriptor& connection, std::chrono::milliseconds guard) {
    pollfd hangUp{connection.number(), POLLRDHUP, 0};
    return ::poll(&hangUp, 1, static_cast<int>(guard.count())) == 1;
}

TEST_F(Crowds, APlayerIsAnsweredWhileOtherAddressesHoldIdleAndDrippingConnections) {
    // Together more than the server ever had threads for, and more than any one address may hold, this
    // machine's own among them.
    const std::vector<std::pair<const char*, long>> idleAddresses{
        {"127.0.0.2", mostPerAddress}, {"127.0.0.3", mostPerAddress}, {"127.0.0.1", mostPerAddress}};
    std::vector<std::vector<Descriptor>> idle(idleAddresses.size());
    for (std::size_t index = 0; index < idleAddresses.size(); ++index) {
        for (int count = 0; count < mostPerAddress + 20; ++count)
            idle[index].push_back(sendRaw(server->baseUrl(), "", idleAddresses[index].first));
    }
    std::vector<Descriptor> dripping;
    for (int count = 0; count < 40; ++count)
        dripping.push_back(sendRaw(server->baseUrl(), "GET /myweb/clock.action HTTP/1.1\r\n", "127.0.0.5"));
    const std::jthread drip([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const Descriptor& connection : dripping)
                ::send(connection.number(), "X", 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(100ms);
        }
    });

    const ProtocolClient player = client.from("127.0.0.9");
    EXPECT_EQ(player.get("clock.action").text("/data"), "20240301");
    for (std::size_t index = 0; index < idle.size(); ++index)
        EXPECT_EQ(std::ranges::count_if(idle[index], isHeld), idleAddresses[index].second)
            << idleAddresses[index].first;
    EXPECT_TRUE(std::ranges::all_of(dripping, isHeld)) << "the player was answered beside them";

    // A head that keeps coming, a byte at a time, is cut off all the same.
    for (const Descriptor& connection : dripping)
        EXPECT_TRUE(isDroppedWithin(connection, 30s));
    EXPECT_EQ(player.get("clock.action").code, 200);
}

TEST_F(Crowds, AnAnsweredClientIsLetGoAndItsAddressMayComeAgain) {
    for (int round = 0; round < 3 * mostPerAddress; ++round) {
        const Descriptor connection =
            sendRaw(server->baseUrl(), "GET /myweb/clock.action HTTP/1.1\r\nHost: x\r\n\r\n", "127.0.0.2");
        ASSERT_THAT(readLine(connection, 30'000), testing::Optional(std::string("HTTP/1.1 200 OK\r")))
            << round;
    }
}

} // namespace
} // namespace sudoku::server
