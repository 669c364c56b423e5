/*
 * Starts a real listener on a loopback port and speaks raw HTTP to it, to check its queues, memory
 * budget, deadlines and handling of lost clients. The fixture's handler holds slow requests on a
 * shared future, so a test can fill a pool, look at how the next request fares, and then call
 * letSlowGo(). Server and tests share one process, which lets a test watch the server's own
 * descriptors. Where no counter shows that a request has arrived, a short sleep gives the server
 * time for it.
 */
#include "server/client/protocol_client.h"
#include "server/http/listener.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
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

/// A listener whose handler says the path back; "/slow" waits until it is let go, on a costly worker unless
/// its query says "cheap"; "/make" waits too, on a worker for making files; and "/huge" is answered with 32
/// MB.
class ListenerTest : public testing::Test {
protected:
    // Builds the three callbacks the listener works with: the answer itself, the kind of work that
    // chooses the pool, and the reply for a request that finds no room. They hold `this`, so the
    // listener must end before the fixture's other members.
    Service service() {
        return {.answer =
                    [this](const Request& request) {
                        if (request.path == "/huge")
                            return Reply{.body = std::string(std::size_t{32} << 20, 'h')};
                        // Counted before the wait, so this is the number of times the handler ran,
                        // not of replies sent.
                        if (request.path == "/make")
                            ++made;
                        if (request.path == "/slow" || request.path == "/make") {
                            // Only the first request gets false from the exchange. A second
                            // set_value() on the promise would throw.
                            if (!isSlowStarted.exchange(true))
                                slowStarted.set_value();
                            // Never lowered: it counts the slow and making requests that have
                            // begun, also after they were answered.
                            ++slowRunning;
                            // After the release this returns at once, so later requests to these
                            // paths no longer block.
                            slowReleased.wait();
                        }
                        // Path and body are given back without the query, so "/slow?cheap" is
                        // answered with "/slow" and a POST of "abcd" to "/small" with
                        // "/smallabcd".
                        return Reply{.body = request.path + request.body};
                    },
                .workOf =
                    [](const Request& request) {
                        if (request.path == "/make")
                            return Work::Making;
                        return request.path == "/slow" && !request.query.contains("cheap") ? Work::Hashing
                                                                                           : Work::Cheap;
                    },
                .busy = [](const Request&) { return Reply{.body = "busy"}; }};
    }

    /// With three watchers on any machine, so that replies, followers and budgets have to find their way
    /// between the threads.
    void listen(Connections::Limits limits = {}) {
        // Set last, so it also overrides a number of watchers that a test passed in.
        limits.watchers = 3;
        listener.emplace(Endpoint{.address = "127.0.0.1", .limits = limits}, service());
    }

    // The listener is asked for its port, so listen() must have been called before.
    std::string url() const { return "http://127.0.0.1:" + std::to_string(*listener->port()) + "/"; }

    // A test that stops early at an ASSERT leaves handlers waiting. They are let go here, before
    // the members are destroyed, or the listener could not finish its work.
    ~ListenerTest() override {
        if (!isReleased)
            release.set_value();
    }

    // To be called once per test at most, as a promise can be set only once; the flag keeps the
    // destructor from doing it again.
    void letSlowGo() {
        release.set_value();
        isReleased = true;
    }

    std::atomic<bool> isSlowStarted = false;
    std::atomic<int> slowRunning = 0;
    std::atomic<int> made = 0;
    std::promise<void> slowStarted;
    std::promise<void> release;
    // Takes its future from `release`, so it has to be declared after it.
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
    // Waits up to ten seconds for each piece. On a connection that stays open this runs into the
    // timeout, so it suits requests that do not ask for keep-alive.
    while (::poll(&readable, 1, 10'000) == 1) {
        const ssize_t count = ::recv(connection.number(), bytes.data(), bytes.size(), 0);
        if (count <= 0)
            break;
        reply.append(bytes.data(), count);
    }
    // A connection that was dropped without a whole head gives "", the same as an empty body.
    const std::size_t end = reply.find("\r\n\r\n");
    return end == std::string::npos ? "" : reply.substr(end + 4);
}

bool isDroppedWithin(const Descriptor& connection, std::chrono::milliseconds guard) {
    // Only the peer's closing, or an error, ends this wait; data that nobody has read does not. So
    // it can be used while a reply is still lying in the socket.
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

// Tries for about five seconds, 500 times 10 ms, and returns early once the condition holds. The
// condition is asked once more at the end, so it must bear being repeated.
bool becomes(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 500 && !condition(); ++tries)
        std::this_thread::sleep_for(10ms);
    return condition();
}

TEST_F(ListenerTest, AReplyNeverReachesTheConnectionThatTookOverItsAsker) {
    listen();
    // Opened before all else, though connected much later: a socket made after the server let its
    // descriptor go could take that very number itself.
    Descriptor later(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    std::optional<Descriptor> asker = sendRaw(url(), "GET /slow HTTP/1.1\r\nHost: x\r\n\r\n");
    // From here on the request is in the handler, so its answer is certain to come after the asker
    // has gone.
    slowStarted.get_future().wait();
    const int taken = serversEndOf(*asker);
    ASSERT_GE(taken, 0);

    // The asker goes away with a reset, and the server lets its descriptor go while the answer is under way.
    const linger reset{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(asker->number(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    // With lingering set to zero seconds, this close sends a reset instead of an orderly end.
    asker.reset();
    // The system hands out the lowest free number. Holding every free one below `taken` makes that
    // the next to be given once the server closes it. The spare that ends the loop is closed on
    // the way out, even if it got `taken` itself.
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
    // The connect succeeds before the server accepts, so the descriptor has to be waited for.
    ASSERT_TRUE(becomes([&] { return isOpen(taken); }));
    ASSERT_EQ(serversEndOf(later), taken);
    letSlowGo();
    // Gives the late answer time to go astray. If it did, "/slow" would be the first reply on this
    // connection instead of "/later".
    std::this_thread::sleep_for(200ms);
    const std::string request = "GET /later HTTP/1.1\r\nHost: x\r\n\r\n";
    ::send(later.number(), request.data(), request.size(), MSG_NOSIGNAL);
    EXPECT_EQ(bodyOf(later), "/later");
}

TEST_F(ListenerTest, ACrowdOfBodiesHoldsNoMoreThanTheBudgetAndTheBiggestGoFirst) {
    listen({.request = {.headBytes = 1024, .bodyBytes = 4096}, .bufferedBytes = 10 * 1024});
    const std::string head = "POST /small HTTP/1.1\r\nHost: x\r\nContent-Length: 4\r\n\r\n";
    std::vector<Descriptor> small;
    // Each of these announces four bytes and sends two, so it stays unfinished and keeps its share
    // of the budget during the rush below.
    for (int count = 0; count < 4; ++count)
        small.push_back(sendRaw(url(), head + "ab"));
    std::vector<Descriptor> big;
    // Each sends 3000 of its 4096 bytes and never the rest, so none can finish and free its memory
    // that way.
    for (int count = 0; count < 6; ++count) {
        big.push_back(sendRaw(url(), "POST /big HTTP/1.1\r\nHost: x\r\nContent-Length: 4096\r\n\r\n" +
                                         std::string(3000, 'x')));
        std::this_thread::sleep_for(20ms);
    }
    // Two of them hold more than three quarters of the budget, so at most two stay.
    EXPECT_GE(std::ranges::count_if(big, [](const Descriptor& one) { return isDroppedWithin(one, 2s); }), 4);
    // The small ones came first and must have survived: with their last two bytes they are
    // answered in full.
    for (const Descriptor& one : small) {
        ::send(one.number(), "cd", 2, MSG_NOSIGNAL);
        EXPECT_EQ(bodyOf(one), "/smallabcd");
    }
}

TEST_F(ListenerTest, RequestsThatCameAndWentLeaveTheWholeBudgetToTheNext) {
    listen({.request = {.headBytes = 1024, .bodyBytes = 512}, .bufferedBytes = 4096});
    // One after the other, each read to its end. Memory still charged for finished requests would
    // add up over the forty and be missing for the big one.
    for (int count = 0; count < 40; ++count)
        EXPECT_EQ(bodyOf(sendRaw(url(), "GET /quick HTTP/1.1\r\nHost: x\r\n\r\n")), "/quick");
    const Descriptor big = sendRaw(url(), "POST /big HTTP/1.1\r\nHost: x\r\nContent-Length: 512\r\n\r\n" +
                                              std::string(300, 'x'));
    // With 300 of its 512 bytes sent, the request must be left waiting, not dropped for the
    // budget's sake; the 212 bytes after it complete it.
    EXPECT_FALSE(isDroppedWithin(big, 300ms));
    const std::string rest(212, 'y');
    ::send(big.number(), rest.data(), rest.size(), MSG_NOSIGNAL);
    EXPECT_EQ(bodyOf(big), "/big" + std::string(300, 'x') + rest);
}

// Blocks in the handler on a costly worker.
constexpr const char* slow = "GET /slow HTTP/1.1\r\nHost: x\r\n\r\n";
// Blocks in the same way, but on a cheap worker.
constexpr const char* slowCheap = "GET /slow?cheap HTTP/1.1\r\nHost: x\r\n\r\n";
// Is answered at once, if a cheap worker or a place in its queue is free.
constexpr const char* cheap = "GET /cheap HTTP/1.1\r\nHost: x\r\n\r\n";

TEST_F(ListenerTest, EachPoolHasABoundedQueueOfItsOwnAndAFullOneAnswersAtOnce) {
    // One request at work and one waiting fill the cheap pool; one at work and two waiting fill
    // the costly one.
    listen({.cheapWorkers = 1, .cheapWaiting = 1, .costlyWorkers = 1, .costlyWaiting = 2});
    std::vector<Descriptor> waiting;
    waiting.push_back(sendRaw(url(), slow));
    // The first request must have reached the worker, or it would still take one of the waiting
    // places.
    ASSERT_TRUE(becomes([&] { return slowRunning == 1; }));
    for (int count = 0; count < 2; ++count)
        waiting.push_back(sendRaw(url(), slow));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(bodyOf(sendRaw(url(), cheap)), "/cheap") << "no cheap request waits behind costly ones";
    // The fourth slow request finds one at work and two waiting, and is told so without waiting
    // itself.
    EXPECT_EQ(bodyOf(sendRaw(url(), slow)), "busy");

    waiting.push_back(sendRaw(url(), slowCheap));
    // The count reaches 2 only when the cheap worker is held too, as the one costly worker is
    // still blocked.
    ASSERT_TRUE(becomes([&] { return slowRunning == 2; }));
    waiting.push_back(sendRaw(url(), slowCheap));
    std::this_thread::sleep_for(100ms);
    // Now the cheap pool is full as well, by one at work and one waiting, so the request that
    // passed above is refused.
    EXPECT_EQ(bodyOf(sendRaw(url(), cheap)), "busy");
    letSlowGo();
    for (const Descriptor& one : waiting)
        EXPECT_EQ(bodyOf(one), "/slow");
}

TEST_F(ListenerTest, NoClientsRequestsFillAQueueThatAnotherNeeds) {
    listen({.costlyWorkers = 1, .costlyWaiting = 4});
    std::vector<Descriptor> crowd;
    crowd.push_back(sendRaw(url(), slow, "127.0.0.2"));
    ASSERT_TRUE(becomes([&] { return slowRunning == 1; }));
    for (int count = 0; count < 4; ++count) {
        crowd.push_back(sendRaw(url(), slow, "127.0.0.2"));
        // Sent with pauses, so that the requests arrive in the order of the vector and its last is
        // the newest.
        std::this_thread::sleep_for(20ms);
    }
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(bodyOf(sendRaw(url(), slow, "127.0.0.2")), "busy");

    // A neighbour on the same network takes the place of the crowd's newest, which is told at once.
    const Descriptor player = sendRaw(url(), slow, "127.0.0.3");
    EXPECT_EQ(bodyOf(crowd.back()), "busy");
    // The displaced request has had its "busy"; the others must all still get their answer.
    crowd.pop_back();
    letSlowGo();
    EXPECT_EQ(bodyOf(player), "/slow");
    for (const Descriptor& one : crowd)
        EXPECT_EQ(bodyOf(one), "/slow");
}

TEST_F(ListenerTest, AFileThatManyAskForIsMadeOnceAndTakesOnePlace) {
    listen({.makingWorkers = 1, .makingWaiting = 1});
    // Each client number gives an address in a /24 of its own, so the askers do not count as one
    // client or one network.
    const auto ask = [&](const char* name, int client) {
        return sendRaw(url(), fmt::format("GET /make?name={} HTTP/1.1\r\nHost: x\r\n\r\n", name),
                       fmt::format("127.0.{}.1", client).c_str());
    };
    std::vector<Descriptor> first;
    first.push_back(ask("a", 1));
    ASSERT_TRUE(becomes([&] { return slowRunning == 1; }));
    // Nine more ask for the file already being made. The one waiting place must still be free for
    // "b" after them.
    for (int client = 2; client <= 10; ++client)
        first.push_back(ask("a", client));
    // Takes the only waiting place, as the one worker is busy with "a".
    std::optional<Descriptor> leader = ask("b", 11);
    std::this_thread::sleep_for(50ms);
    std::vector<Descriptor> second;
    for (int client = 12; client <= 13; ++client)
        second.push_back(ask("b", client));
    std::this_thread::sleep_for(50ms);
    // The one who asked for "b" first goes, with a reset that the server sees; the others keep its place.
    const linger reset{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(leader->number(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    leader.reset();
    std::this_thread::sleep_for(50ms);
    // The place of "b" is still held although its first asker has gone, so a third file finds no
    // room.
    EXPECT_EQ(bodyOf(ask("c", 14)), "busy");
    letSlowGo();
    for (const Descriptor& one : first)
        EXPECT_EQ(bodyOf(one), "/make");
    for (const Descriptor& one : second)
        EXPECT_EQ(bodyOf(one), "/make");
    // Ten requests for "a" and two for "b" were answered by one run of the handler each.
    EXPECT_EQ(made, 2);
}

/// One reply off a connection that stays open: its head and as much body as its Content-Length says.
std::string nextReply(const Descriptor& connection) {
    std::string bytes;
    std::array<char, 4096> buffer{};
    pollfd readable{connection.number(), POLLIN, 0};
    while (::poll(&readable, 1, 5'000) == 1) {
        const ssize_t count = ::recv(connection.number(), buffer.data(), buffer.size(), 0);
        if (count <= 0)
            break;
        bytes.append(buffer.data(), count);
        const std::size_t end = bytes.find("\r\n\r\n");
        const std::size_t length = bytes.find("Content-Length: ");
        // The header must lie before the end of the head, or the text was found in a body or not
        // at all. 16 is the length of "Content-Length: ", after which the number begins.
        if (end != std::string::npos && length < end &&
            bytes.size() >= end + 4 + std::stoul(bytes.substr(length + 16)))
            break;
    }
    return bytes;
}

TEST_F(ListenerTest, AConnectionIsKeptOnlyForAClientThatAsksAndOnlySoLongAsAHeadMayTake) {
    listen({.deadlines = {.head = Deadlines::Seconds(0.5)}});
    const std::string kept = "GET /kept HTTP/1.1\r\nHost: x\r\nConnection: keep-alive\r\n\r\n";
    const Descriptor connection = sendRaw(url(), kept);
    // Each round reads a reply and sends the next request, so the three rounds leave a fourth
    // reply to be read after the loop, all on one connection.
    for (int count = 0; count < 3; ++count) {
        const std::string reply = nextReply(connection);
        EXPECT_THAT(reply, testing::HasSubstr("Connection: keep-alive\r\n")) << count;
        EXPECT_TRUE(reply.ends_with("\r\n\r\n/kept")) << count;
        ::send(connection.number(), kept.data(), kept.size(), MSG_NOSIGNAL);
    }
    EXPECT_TRUE(nextReply(connection).ends_with("/kept"));
    EXPECT_TRUE(isDroppedWithin(connection, 2s)) << "an idle connection goes when a head would be late";

    // Without asking, with a request sent ahead, or asking to close, the reply ends the connection.
    for (const std::string& request :
         {std::string("GET /plain HTTP/1.1\r\nHost: x\r\n\r\n"), kept + kept,
          std::string("GET /plain HTTP/1.1\r\nHost: x\r\nConnection: keep-alive, close\r\n\r\n")}) {
        // Two requests in one piece get one reply and a close, though both asked for keep-alive;
        // so does a request that names both keep-alive and close.
        const Descriptor once = sendRaw(url(), request);
        EXPECT_THAT(nextReply(once), testing::HasSubstr("Connection: close\r\n")) << request;
        EXPECT_TRUE(isDroppedWithin(once, 2s)) << request;
    }
}

TEST_F(ListenerTest, AReplyMustGoAtALeastRateHoweverOftenItsClientTakesAByte) {
    // At 2^30 bytes a second, 32 MB would be due in about 31 ms, so a client that takes single
    // bytes falls behind at once.
    listen({.deadlines = {.reply = Deadlines::Seconds(0.5), .leastBytesPerSecond = std::size_t{1} << 30}});
    const Descriptor reader = sendRaw(url(), "GET /huge HTTP/1.1\r\nHost: x\r\n\r\n");
    char byte = 0;
    // Fifteen bytes over a second and a half, three times the half second allowed. A deadline that
    // each byte taken put off would never strike here.
    for (int count = 0; count < 15; ++count) {
        std::this_thread::sleep_for(100ms);
        ASSERT_EQ(::recv(reader.number(), &byte, 1, 0), 1);
    }
    // What the server had handed to the system before it gave up still comes; the rest never does.
    const std::size_t rest = bodyOf(reader).size();
    EXPECT_LT(rest, std::size_t{32} << 20);
}

} // namespace
} // namespace sudoku::server
