#include "server/client/protocol_client.h"
#include "server/http/listener.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace sudoku::server {
namespace {

using namespace std::chrono_literals;

/// A listener whose handler says the path back; "/slow" waits until it is let go.
class ListenerTest : public testing::Test {
protected:
    Service service() {
        return {.answer =
                    [this](const Request& request) {
                        if (request.path == "/slow") {
                            if (!isSlowStarted.exchange(true))
                                slowStarted.set_value();
                            slowReleased.wait();
                        }
                        return Reply{.body = request.path + request.body};
                    },
                .isCostly = [](const Request& request) { return request.path == "/slow"; },
                .busy = [](const Request&) { return Reply{.body = "busy"}; }};
    }

    void listen(Connections::Limits limits = {}) {
        listener.emplace(Endpoint{.address = "127.0.0.1", .limits = limits}, service());
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(*listener->port()) + "/"; }

    ~ListenerTest() override {
        if (!isReleased)
            release.set_value();
    }

    void letSlowGo() {
        release.set_value();
        isReleased = true;
    }

    std::atomic<bool> isSlowStarted = false;
    std::promise<void> slowStarted;
    std::promise<void> release;
    std::shared_future<void> slowReleased = release.get_future().share();
    bool isReleased = false;
    // Last, so that it ends before what its handler uses, once the slow requests were let go.
    std::optional<Listener> listener;
};

/// The reply's body, once the server has closed the connection.
std::string bodyOf(const Descriptor& connection) {
    std::string reply;
    std::array<char, 4096> bytes{};
    pollfd readable{connection.number(), POLLIN, 0};
    while (::poll(&readable, 1, 10'000) == 1) {
        const ssize_t count = ::recv(connection.number(), bytes.data(), bytes.size(), 0);
        if (count <= 0)
            break;
        reply.append(bytes.data(), count);
    }
    const std::size_t end = reply.find("\r\n\r\n");
    return end == std::string::npos ? "" : reply.substr(end + 4);
}

bool isDroppedWithin(const Descriptor& connection, std::chrono::milliseconds guard) {
    pollfd hangUp{connection.number(), POLLRDHUP, 0};
    return ::poll(&hangUp, 1, static_cast<int>(guard.count())) == 1;
}

sockaddr_in localAddressOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return address;
}

/// The server's end of a connection, which shares this process's descriptors.
int serversEndOf(const Descriptor& connection) {
    const sockaddr_in client = localAddressOf(connection.number());
    for (int number = 0; number < 4096; ++number) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        if (::getpeername(number, reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
            peer.sin_port == client.sin_port && peer.sin_addr.s_addr == client.sin_addr.s_addr)
            return number;
    }
    return -1;
}

bool isOpen(int number) {
    return ::fcntl(number, F_GETFD) != -1;
}

bool becomes(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 500 && !condition(); ++tries)
        std::this_thread::sleep_for(10ms);
    return condition();
}

TEST_F(ListenerTest, AReplyNeverReachesTheConnectionThatTookOverItsAsker) {
    listen();
    Descriptor later(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    std::optional<Descriptor> asker = sendRaw(url(), "GET /slow HTTP/1.1\r\nHost: x\r\n\r\n");
    slowStarted.get_future().wait();
    const int taken = serversEndOf(*asker);
    ASSERT_GE(taken, 0);

    // The asker goes away with a reset, and the server lets its descriptor go while the answer is under way.
    const linger reset{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(asker->number(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    asker.reset();
    std::vector<Descriptor> lowerOnes;
    while (true) {
        Descriptor spare(::open("/dev/null", O_RDONLY | O_CLOEXEC));
        if (spare.number() >= taken)
            break;
        lowerOnes.push_back(std::move(spare));
    }
    ASSERT_TRUE(becomes([&] { return !isOpen(taken); }));

    // So the next connection gets that very descriptor.
    const sockaddr_in server{AF_INET, htons(*listener->port()), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(::connect(later.number(), reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    ASSERT_TRUE(becomes([&] { return isOpen(taken); }));
    ASSERT_EQ(serversEndOf(later), taken);
    letSlowGo();
    std::this_thread::sleep_for(200ms);
    const std::string request = "GET /later HTTP/1.1\r\nHost: x\r\n\r\n";
    ::send(later.number(), request.data(), request.size(), MSG_NOSIGNAL);
    EXPECT_EQ(bodyOf(later), "/later");
}

TEST_F(ListenerTest, ACrowdOfBodiesHoldsNoMoreThanTheBudgetAndTheBiggestGoFirst) {
    listen({.request = {.headBytes = 1024, .bodyBytes = 4096}, .bufferedBytes = 10 * 1024});
    const std::string head = "POST /small HTTP/1.1\r\nHost: x\r\nContent-Length: 4\r\n\r\n";
    std::vector<Descriptor> small;
    for (int count = 0; count < 4; ++count)
        small.push_back(sendRaw(url(), head + "ab"));
    std::vector<Descriptor> big;
    for (int count = 0; count < 6; ++count) {
        big.push_back(sendRaw(url(), "POST /big HTTP/1.1\r\nHost: x\r\nContent-Length: 4096\r\n\r\n" +
                                         std::string(3000, 'x')));
        std::this_thread::sleep_for(20ms);
    }
    // Two of them hold more than three quarters of the budget, so at most two stay.
    EXPECT_GE(std::ranges::count_if(big, [](const Descriptor& one) { return isDroppedWithin(one, 2s); }), 4);
    for (const Descriptor& one : small) {
        ::send(one.number(), "cd", 2, MSG_NOSIGNAL);
        EXPECT_EQ(bodyOf(one), "/smallabcd");
    }
}

TEST_F(ListenerTest, RequestsThatCameAndWentLeaveTheWholeBudgetToTheNext) {
    listen({.request = {.headBytes = 1024, .bodyBytes = 512}, .bufferedBytes = 4096});
    for (int count = 0; count < 40; ++count)
        EXPECT_EQ(bodyOf(sendRaw(url(), "GET /quick HTTP/1.1\r\nHost: x\r\n\r\n")), "/quick");
    const Descriptor big = sendRaw(url(), "POST /big HTTP/1.1\r\nHost: x\r\nContent-Length: 512\r\n\r\n" +
                                              std::string(300, 'x'));
    EXPECT_FALSE(isDroppedWithin(big, 300ms));
    const std::string rest(212, 'y');
    ::send(big.number(), rest.data(), rest.size(), MSG_NOSIGNAL);
    EXPECT_EQ(bodyOf(big), "/big" + std::string(300, 'x') + rest);
}

TEST_F(ListenerTest, CostlyRequestsWaitInTheirOwnQueueAndAFullOneAnswersAtOnce) {
    listen({.costlyWorkers = 1, .costlyWaiting = 2});
    std::vector<Descriptor> costly;
    costly.push_back(sendRaw(url(), "GET /slow HTTP/1.1\r\nHost: x\r\n\r\n"));
    slowStarted.get_future().wait();
    for (int count = 0; count < 2; ++count)
        costly.push_back(sendRaw(url(), "GET /slow HTTP/1.1\r\nHost: x\r\n\r\n"));
    std::this_thread::sleep_for(100ms);

    EXPECT_EQ(bodyOf(sendRaw(url(), "GET /cheap HTTP/1.1\r\nHost: x\r\n\r\n")), "/cheap");
    EXPECT_EQ(bodyOf(sendRaw(url(), "GET /slow HTTP/1.1\r\nHost: x\r\n\r\n")), "busy");
    letSlowGo();
}

} // namespace
} // namespace sudoku::server
