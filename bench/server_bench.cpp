#include "budget.h"
#include "server/client/protocol_client.h"
#include "server/game_server.h"
#include "support/temporary_folder.h"

#include <SQLiteCpp/Database.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

namespace sudoku::server {
namespace {

using namespace std::chrono_literals;

constexpr int today = 2024'03'01;
constexpr const char* slowestPack = "moresudoku/expert/1.sd.zip";

struct EmptyServer {
    TemporaryFolder folder;
    std::optional<GameServer> server{Options{.dataFolder = folder.path(), .today = [] { return today; }}};
    ProtocolClient client{server->baseUrl()};
};

/// So many accounts, and one more, that all solved today's puzzle. The one whose token we hold is last in
/// every ranking, which makes the own row as dear as it gets.
struct CrowdedServer : EmptyServer {
    explicit CrowdedServer(int others = 99'999) {
        if (const auto problem = server->findProblem())
            throw std::runtime_error(*problem);
        SQLite::Database(folder.path() + "/server.db", SQLite::OPEN_READWRITE)
            .exec(fmt::format(R"(
            WITH RECURSIVE numbers (n) AS (VALUES (1) UNION ALL SELECT n + 1 FROM numbers WHERE n < {})
            INSERT INTO accounts (name, password_hash, score, stage, easy)
            SELECT 'Player ' || n, hex(zeroblob(48)), n * 7919 % 50000, n * 31 % 9000, n % 41 FROM numbers;
            INSERT INTO daily_results (day, account, seconds)
            SELECT 20240301, id, 60 + id * 7919 % 3000 FROM accounts;)",
                              others));
        token = client.join("Last");
        client.uploadDaily(token, today, 9999);
    }

    std::string token;
};

/// Times a ranking page, which must hold `expected`, a JSON pointer.
void timeRanking(benchmark::State& state, const std::string& action, const char* expected) {
    static const CrowdedServer crowded;
    for ([[maybe_unused]] auto pass : state) {
        const Answer answer = crowded.client.get(action + "&n=20&token=" + crowded.token);
        if (answer.rowCount() != 20 || answer.json(expected).empty()) {
            state.SkipWithError("rows are missing");
            break;
        }
    }
}

/// The slowest of the rankings that show a player's own place, each the median of several requests once its
/// order is in memory.
FIGURE(OwnPlaceAtAMillion, "server: slowest ranking with own row, 1,000,000 accounts", atMost(1, "ms")) {
    const CrowdedServer crowded(999'999);
    double slowest = 0;
    for (const char* action :
         {"gettoalranking.action?&p=0", "getguankaranking.action?&p=0",
          "sdtrophyranking.action?&p=0&t=sdtrophyguanka&f=easy", "getdailyranking.action?&p=0"}) {
        const std::string path = fmt::format("{}&n=20&token={}", action, crowded.token);
        crowded.client.get(path);
        std::vector<double> times;
        for (int pass = 0; pass < 21; ++pass)
            times.push_back(millisecondsOf([&] {
                if (crowded.client.get(path).rowCount() != 20)
                    throw std::runtime_error("rows are missing");
            }));
        std::ranges::nth_element(times, times.begin() + times.size() / 2);
        slowest = std::max(slowest, times[times.size() / 2]);
    }
    return slowest;
}

void downloadPack(const ProtocolClient& client) {
    if (client.download(slowestPack).code != 200)
        throw std::runtime_error("the pack was not served");
}

TIMING(TotalRanking, "server: total ranking with own row, 100,000 accounts", atMost(20, "ms")) {
    timeRanking(state, "gettoalranking.action?&p=0", "/ranking");
}

TIMING(LastRankingPage, "server: last page of the stage ranking, 100,000 accounts", atMost(20, "ms")) {
    timeRanking(state, "getguankaranking.action?&p=4999", "/data/19");
}

TIMING(TrophyRanking, "server: trophy ranking with own row, 100,000 accounts", atMost(20, "ms")) {
    timeRanking(state, "sdtrophyranking.action?&p=0&t=sdtrophyguanka&f=easy", "/ranking");
}

TIMING(DailyRanking, "server: daily ranking with own row, 100,000 results", atMost(20, "ms")) {
    timeRanking(state, "getdailyranking.action?&p=0", "/ranking");
}

FIGURE(FirstPack, "server: first request of an expert pack", atMost(3000, "ms")) {
    const EmptyServer empty;
    return millisecondsOf([&] { downloadPack(empty.client); });
}

TIMING(KeptPack, "server: later requests of a pack", atMost(20, "ms")) {
    const EmptyServer empty;
    downloadPack(empty.client);
    for ([[maybe_unused]] auto pass : state)
        downloadPack(empty.client);
}

FIGURE(Crowd, "server: failed requests of 50 clients at once", atMost(0, "requests")) {
    const EmptyServer empty;
    std::atomic<int> failures = 0;
    const auto count = [&](bool succeeded) { failures += succeeded ? 0 : 1; };
    runTogether(50, [&](int index) {
        // Each from an address of its own, as players are.
        const ProtocolClient client = empty.client.from(fmt::format("127.0.1.{}", index + 1));
        const std::string token = client.join("Player " + std::to_string(index));
        count(!token.empty());
        for (int round = 0; round < 10; ++round) {
            count(client.uploadStatus(token, round, round).status() == "0");
            count(client.get("gettoalranking.action?&p=0&n=20&token=" + token).status() == "0");
            count(client.publish(token, today, "Solved it").status() == "0");
            count(client.download(slowestPack).code == 200);
        }
    });
    return failures;
}

void allowAllDescriptors() {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

/// 1,000 idle connections and 200 that drip their heads, each from an address of its own, so that no limit
/// for one address turns them away.
FIGURE(HeldOff, "server: answer beside 1,000 idle and 200 dripping connections", atMost(1000, "ms")) {
    allowAllDescriptors();
    const EmptyServer empty;
    const auto addressOf = [](int index) {
        return fmt::format("127.0.{}.{}", 1 + index / 250, 2 + index % 250);
    };
    std::vector<Descriptor> idle;
    for (int index = 0; index < 1'000; ++index)
        idle.push_back(sendRaw(empty.server->baseUrl(), "", addressOf(index).c_str()));
    std::vector<Descriptor> dripping;
    for (int index = 1'000; index < 1'200; ++index)
        dripping.push_back(sendRaw(empty.server->baseUrl(), "GET /myweb/clock.action HTTP/1.1\r\n",
                                   addressOf(index).c_str()));
    const std::jthread drip([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const Descriptor& connection : dripping)
                ::send(connection.number(), "X", 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(100ms);
        }
    });
    const auto isOpen = [](const Descriptor& connection) { return connection.isOpen(); };
    if (!std::ranges::all_of(idle, isOpen) || !std::ranges::all_of(dripping, isOpen))
        throw std::runtime_error("the crowd could not connect");
    Answer answer;
    const double milliseconds = millisecondsOf([&] { answer = empty.client.get("clock.action"); });
    if (answer.code != 200)
        throw std::runtime_error("the player was not answered");
    return milliseconds;
}

/// Sends the request on `count` connections, each from the address that `addressOf` gives its index, and
/// sends it again on a new one as soon as the server answers or drops it, until told to stop.
void keepComing(const std::string& url, const std::string& request, int count,
                const std::function<std::string(int)>& addressOf, const std::stop_token& stop) {
    std::vector<std::optional<Descriptor>> crowd;
    for (int index = 0; index < count; ++index)
        crowd.emplace_back(sendRaw(url, request, addressOf(index).c_str()));
    while (!stop.stop_requested()) {
        for (std::size_t index = 0; index < crowd.size() && !stop.stop_requested(); ++index) {
            pollfd hangUp{crowd[index]->number(), POLLRDHUP, 0};
            if (::poll(&hangUp, 1, 0) != 0)
                crowd[index].emplace(sendRaw(url, request, addressOf(static_cast<int>(index)).c_str()));
        }
        std::this_thread::sleep_for(10ms);
    }
}

/// The slowest of all but the slowest hundredth of a player's clock requests, asked one after another while
/// `crowd` runs beside them.
double playersP99(const ProtocolClient& player, const std::function<void(const std::stop_token&)>& crowd) {
    const std::jthread others(crowd);
    std::this_thread::sleep_for(500ms);
    std::vector<double> times;
    for (int round = 0; round < 200; ++round) {
        Answer answer;
        times.push_back(millisecondsOf([&] { answer = player.get("clock.action"); }));
        if (answer.code != 200)
            throw std::runtime_error("the player was not answered");
        std::this_thread::sleep_for(5ms);
    }
    std::ranges::sort(times);
    return times[times.size() * 99 / 100];
}

/// 64 addresses with 64 connections each, every one a 14 KB head that promises 64 KB of body and sends all
/// but its last 16 bytes, and comes again as soon as the server drops it.
FIGURE(BodyCrowd, "server: a player's p99 beside 4,096 unfinished 64 KB bodies", atMost(1000, "ms")) {
    allowAllDescriptors();
    const EmptyServer empty;
    std::string head = "POST /myweb/submitfeedback.action?userid=u HTTP/1.1\r\nHost: x\r\n";
    for (int line = 0; line < 15; ++line)
        head += fmt::format("X-Pad-{}: {}\r\n", line, std::string(900, 'p'));
    const std::string request = head + "Content-Length: 65536\r\n\r\n" + std::string(65536 - 16, 'b');
    const auto addressOf = [](int index) { return fmt::format("127.0.2.{}", 1 + index / 64); };
    return playersP99(empty.client.from("127.0.0.9"), [&](const std::stop_token& stop) {
        keepComing(empty.server->baseUrl(), request, 64 * 64, addressOf, stop);
    });
}

/// 50 first requests for expert packs from one address, and then 40 addresses with 64 connections each,
/// every one a whole 64 KB body that comes again as soon as it is answered or dropped.
FIGURE(PackCrowd, "server: a player's p99 beside 50 packs being made and 2,560 whole 64 KB bodies",
       atMost(1000, "ms")) {
    allowAllDescriptors();
    const EmptyServer empty;
    const std::string request =
        "POST /myweb/uploadstatus.action HTTP/1.1\r\nHost: x\r\nContent-Length: 65536\r\n\r\n" +
        std::string(65536, 'b');
    const auto addressOf = [](int index) { return fmt::format("127.0.3.{}", 1 + index / 64); };
    std::vector<Descriptor> packs;
    for (int number = 1; number <= 50; ++number)
        packs.push_back(sendRaw(empty.server->baseUrl(),
                                fmt::format("GET /myweb/upload/get.action?name=moresudoku/expert/{}.sd.zip "
                                            "HTTP/1.1\r\nHost: x\r\n\r\n",
                                            number),
                                "127.0.4.1"));
    return playersP99(empty.client.from("127.0.0.9"), [&](const std::stop_token& stop) {
        keepComing(empty.server->baseUrl(), request, 40 * 64, addressOf, stop);
    });
}

/// 200 clients on one address, each registering one account after another.
FIGURE(RegistrationFlood, "server: a player's p99 beside a flood of registrations", atMost(1000, "ms")) {
    const EmptyServer empty;
    std::atomic<int> made = 0;
    const double p99 = playersP99(empty.client.from("127.0.0.9"), [&](const std::stop_token& stop) {
        std::vector<std::jthread> flood;
        for (int index = 0; index < 200; ++index)
            flood.emplace_back([&, index] {
                for (int round = 0; !stop.stop_requested(); ++round)
                    made += empty.client.registerAs(fmt::format("Flood {} {}", index, round)).status() == "0";
            });
    });
    if (made > 10)
        throw std::runtime_error("one address made more accounts than its allowance");
    return p99;
}

constexpr const char* outOfDescriptorsTrial = "server-out-of-descriptors";

/// The server's CPU time for each second that clients wait while it has no descriptor left to accept them
/// with. It gets a process of its own, whose limit of open files it lowers.
[[maybe_unused]] const bool isOutOfDescriptorsEnrolled = enrolTrial(outOfDescriptorsTrial, [] {
    const EmptyServer empty;
    const int port = std::stoi(empty.server->baseUrl().substr(empty.server->baseUrl().rfind(':') + 1));
    std::vector<Descriptor> waiting;
    for (int count = 0; count < 30; ++count)
        waiting.emplace_back(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // Room for two more descriptors, and no more.
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(waiting.back().number()) + 3;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    for (const Descriptor& client : waiting) {
        if (::connect(client.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("a client could not connect");
    }
    std::this_thread::sleep_for(200ms);
    const auto cpuSeconds = [] {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const double before = cpuSeconds();
    std::this_thread::sleep_for(2s);
    return (cpuSeconds() - before) / 2;
});

FIGURE(OutOfDescriptors, "server: CPU while out of descriptors", atMost(0.1, "s a second")) {
    return runTrial(outOfDescriptorsTrial);
}

FIGURE(ServerStart, "server: start, on the game's thread", atMost(10, "ms")) {
    const TemporaryFolder folder;
    std::optional<GameServer> server;
    return millisecondsOf([&] { server.emplace(Options{.dataFolder = folder.path()}); });
}

FIGURE(ServerStop, "server: stop while a pack is being made", atMost(500, "ms")) {
    EmptyServer empty;
    const std::jthread player([&] { empty.client.download(slowestPack); });
    std::this_thread::sleep_for(40ms);
    return millisecondsOf([&] { empty.server.reset(); });
}

} // namespace
} // namespace sudoku::server
