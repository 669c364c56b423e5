/*
 * Measures the game server under load: its request rate and spread of reply times beside nginx
 * serving the same bodies, the time to close a transport, and the memory that a flood of logins
 * costs. The rate and spread figures go through compare, which fills one server and starts one
 * nginx on first use, has hammer load them in turn, and keeps the result for the next figure with
 * the same page and crowd. The login flood is enrolled as a trial under a name and run by that
 * name, because a process's peak memory covers everything it has done so far.
 */
#include "budget.h"
#include "engine/data/base64.h"
#include "server/built_in_transport.h"
#include "server/client/protocol_client.h"
#include "server/game_server.h"
#include "support/program.h"
#include "support/temporary_folder.h"

#include <SQLiteCpp/Database.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <ranges>
#include <thread>

namespace sudoku::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The digit separators leave the plain number 20240301. The rows that BusyServer inserts spell the
// same day out in SQL, so the two must change together.
constexpr int today = 2024'03'01;
// Odd, so that index runs / 2 of the sorted runs is the true median: 5 / 2 = 2, the third of five.
constexpr int runs = 5;
constexpr auto runLength = 1s;
constexpr const char* dayRanking = "/myweb/getdailyranking.action?&p=0&n=20";
constexpr const char* forumPage = "/myweb/sddailyforumlist.action?&p=0&n=20";

/// What a crowd saw of one reply that it asked for again and again.
struct Rate {
    double perSecond = 0;
    double p50 = 0;
    double p99 = 0;
};

/// One request for each connection, as the game makes them: `connections` clients at once from 16
/// addresses, each asking again as soon as its reply has come whole.
Rate hammer(int port, const std::string& path, int connections) {
    // With "Connection: close" the server hangs up after its reply, and that ends the receiving
    // loop below.
    const std::string request =
        fmt::format("GET {} HTTP/1.1\r\nHost: bench\r\nConnection: close\r\n\r\n", path);
    const std::string url = fmt::format("http://127.0.0.1:{}/", port);
    // Fixed before the clients start, so they share one deadline. It is checked only between
    // requests: one already begun is finished and counted.
    const Clock::time_point end = Clock::now() + runLength;
    std::mutex mutex;
    std::vector<double> times;
    std::atomic<int> failures = 0;
    std::string firstFailure;
    runTogether(connections, [&](int index) {
        const std::string from = fmt::format("127.0.4.{}", 1 + index % 16);
        // Each client collects its own times and merges them once at the end, so no lock is taken
        // between successful requests.
        std::vector<double> own;
        std::array<char, 16384> bytes{};
        while (Clock::now() < end) {
            // Taken before connecting, so a time covers the connection, the request and the whole
            // reply.
            const auto start = Clock::now();
            const Descriptor connection = sendRaw(url, request, from.c_str());
            std::string reply;
            for (ssize_t count = 0; (count = ::recv(connection.number(), bytes.data(), bytes.size(), 0)) > 0;)
                reply.append(bytes.data(), count);
            // Only the client that moves the counter from 0 keeps its status line; later failures
            // are just counted.
            if (!reply.starts_with("HTTP/1.1 200") && failures++ == 0) {
                const std::scoped_lock lock(mutex);
                firstFailure = reply.substr(0, reply.find('\r'));
            }
            own.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        const std::scoped_lock lock(mutex);
        times.insert(times.end(), own.begin(), own.end());
    });
    // One bad reply voids the run, since quick error pages would flatter the rate. The check for
    // no times also protects the indexing below.
    if (failures > 0 || times.empty())
        throw std::runtime_error(
            fmt::format("{} requests failed, the first with \"{}\"", failures.load(), firstFailure));
    std::ranges::sort(times);
    // With 2,000 times in the one second, the rate is 2,000, p50 is times[1000] and p99 is
    // times[1980]. The last index stays below the size for any count above zero.
    return {static_cast<double>(times.size()) / std::chrono::duration<double>(runLength).count(),
            times[times.size() / 2], times[times.size() * 99 / 100]};
}

/// 100,000 accounts, all of which solved today's puzzle and wrote a post in the last three weeks.
struct BusyServer {
    BusyServer() {
        // Checked before the database is opened below: OPEN_READWRITE does not create a missing
        // file, so the server must have made it and its tables already.
        if (const auto problem = server->findProblem())
            throw std::runtime_error(*problem);
        // The order matters: results and posts take their ids from the accounts, and forum_days
        // sums up the posts. Seconds run from 60 to 3059, as % applies to the whole product: id 1
        // gives 60 + 7919 % 3000 = 1979. Posts go back id % 21 days, so from March 1 to February
        // 10.
        SQLite::Database(folder.path() + "/server.db", SQLite::OPEN_READWRITE).exec(R"(
            WITH RECURSIVE numbers (n) AS (VALUES (1) UNION ALL SELECT n + 1 FROM numbers WHERE n < 100000)
            INSERT INTO accounts (name, password_hash, score) SELECT 'Player ' || n, hex(zeroblob(48)), n FROM numbers;
            INSERT INTO daily_results (day, account, seconds)
            SELECT 20240301, id, 60 + id * 7919 % 3000 FROM accounts;
            INSERT INTO posts (day, account, head, time, text)
            SELECT CAST(strftime('%Y%m%d', '2024-03-01', '-' || (id % 21) || ' days') AS INTEGER), id, 3,
                   1709290000 + id, 'A post of about forty bytes, number ' || id FROM accounts;
            INSERT INTO forum_days (day, posts, last_post) SELECT day, count(*), max(id) FROM posts GROUP BY day;)");
    }

    // Takes what follows the last colon of the base URL; stoi stops at the first character that is
    // no digit.
    int port() const { return std::stoi(server->baseUrl().substr(server->baseUrl().rfind(':') + 1)); }
    // Skips the seven characters of "/myweb/", with which both page constants begin, because the
    // client gets a path relative to the base URL. A path passed here must have that prefix.
    std::string fetch(const char* path) const { return ProtocolClient(server->baseUrl()).get(path + 7).body; }

    // Declared before the server, which needs its path when constructed, and therefore removed
    // only after the server is gone.
    TemporaryFolder folder;
    std::optional<GameServer> server{Options{.dataFolder = folder.path(), .today = [] { return today; }}};
};

// The first of the usual places that holds the program, or an empty string, which makes compare
// return null and the figures skip.
std::string nginxProgram() {
    for (const char* path : {"/usr/sbin/nginx", "/usr/bin/nginx", "/usr/local/sbin/nginx"})
        if (files::isFile(path))
            return path;
    return "";
}

/// A port that nobody listens on now.
int freePort() {
    const Descriptor probe(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // Port 0 asks the kernel to choose a free port; getsockname then tells which one it chose, in
    // network byte order.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (::bind(probe.number(), reinterpret_cast<const sockaddr*>(&address), size) != 0 ||
        ::getsockname(probe.number(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("no port is free");
    return ntohs(address.sin_port);
}

/// nginx on this machine, answering each page with a fixed copy of ours, one request per connection.
class Nginx {
public:
    Nginx(const std::string& program, const std::map<std::string, std::string>& pages) : port_(freePort()) {
        // Its workers run as another user, who reads the pages.
        namespace fs = std::filesystem;
        // Execute permission on a folder lets others open a file in it by name without letting
        // them list it. Each page gets its read permission separately below.
        fs::permissions(folder_.path(), fs::perms::others_exec, fs::perm_options::add);
        // The names become files directly under nginx's root, so the page "day" is served at
        // "/day". They have no extension, so the configuration's default type applies.
        for (const auto& [name, body] : pages) {
            if (!files::write(folder_.path() + "/" + name, body))
                throw std::runtime_error("nginx's pages cannot be written");
            fs::permissions(folder_.path() + "/" + name, fs::perms::others_read, fs::perm_options::add);
        }
        // The temporary stream is closed at the end of this statement, so the configuration is
        // complete on disk before nginx starts. Doubled braces come out as single ones.
        std::ofstream(folder_.path() + "/nginx.conf")
            << fmt::format("worker_processes auto; pid {0}/nginx.pid; error_log {0}/error.log;\n"
                           "events {{ worker_connections 4096; }}\n"
                           "http {{ access_log off; keepalive_timeout 0; default_type application/json;\n"
                           "  server {{ listen 127.0.0.1:{1}; root {0}; }} }}\n",
                           folder_.path(), port_);
        // With "daemon off" nginx stays in the foreground, so the process started here is the one
        // that the destructor signals.
        program_.emplace(std::vector<std::string>{program, "-p", folder_.path(), "-c",
                                                  folder_.path() + "/nginx.conf", "-g", "daemon off;"});
        // Tries to connect up to 100 times with 20 ms between, so it waits about two seconds at
        // least before giving up.
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (sendRaw(fmt::format("http://127.0.0.1:{}/", port_), "").isOpen())
                return;
            std::this_thread::sleep_for(20ms);
        }
        throw std::runtime_error("nginx does not start: " + program_->nextLine());
    }
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;
    // Its workers go with it only when it is asked to stop.
    ~Nginx() { program_->end(SIGTERM); }

    int port() const { return port_; }

private:
    // Members are destroyed in reverse order, so the folder with the pages and the configuration
    // outlasts the program that uses them.
    TemporaryFolder folder_;
    int port_;
    std::optional<Program> program_;
};

/// Ours against nginx's, the median of several runs side by side.
struct Comparison {
    // Our rate divided by nginx's: 0.25 means a quarter of its requests a second.
    double ratio;
    // Our p99 divided by our p50; nginx's times play no part in it.
    double spread;
};

/// Each page at each crowd is measured once, for all the figures that show it.
const Comparison* compare(const char* path, int connections) {
    static const std::string program = nginxProgram();
    // Returns before the statics below are built, so a machine without nginx does not spend time
    // filling a database.
    if (program.empty())
        return nullptr;
    // A map's entries stay in place when others are added, so the pointers handed out remain
    // valid. No lock guards it: call compare from one thread at a time.
    static std::map<std::pair<std::string, int>, Comparison> measured;
    const auto key = std::pair<std::string, int>(path, connections);
    if (const auto found = measured.find(key); found != measured.end())
        return &found->second;
    // Built at the first measurement and shared by the later ones. It must precede nginx, whose
    // pages are fetched from it.
    static const BusyServer busy;
    static const Nginx nginx(program, {{"day", busy.fetch(dayRanking)}, {"forum", busy.fetch(forumPage)}});
    std::vector<double> ratios, spreads;
    std::array<std::vector<double>, 4> shown; // Our rate, p50 and p99, and nginx's rate.
    for (int run = 0; run < runs; ++run) {
        // Both servers are loaded one right after the other in each run, so a slow spell of the
        // machine tends to hit both and cancel out in the ratio. The path is compared as text, and
        // any other than the day's ranking gets the forum page.
        const Rate theirs =
            hammer(nginx.port(), std::string_view(path) == dayRanking ? "/day" : "/forum", connections);
        const Rate ours = hammer(busy.port(), path, connections);
        ratios.push_back(ours.perSecond / theirs.perSecond);
        spreads.push_back(ours.p99 / ours.p50);
        const std::array figures{ours.perSecond, ours.p50, ours.p99, theirs.perSecond};
        for (std::size_t index = 0; index < figures.size(); ++index)
            shown[index].push_back(figures[index]);
    }
    // Ratios and spreads are sorted apart, so the two medians may come from different runs.
    std::ranges::sort(ratios);
    std::ranges::sort(spreads);
    // What the ratios stand on, min/median/max of the runs.
    for (std::vector<double>& figures : shown)
        std::ranges::sort(figures);
    const auto spread = [](const std::vector<double>& figures) {
        return fmt::format("{:.5g}/{:.5g}/{:.5g}", figures.front(), figures[runs / 2], figures.back());
    };
    fmt::print("  {} at {}: ours {} a second, p50 {} ms, p99 {} ms; nginx {} a second\n", path, connections,
               spread(shown[0]), spread(shown[1]), spread(shown[2]), spread(shown[3]));
    return &measured.emplace(key, Comparison{ratios[runs / 2], spreads[runs / 2]}).first->second;
}

double ratioOf(const char* path, int connections) {
    const Comparison* comparison = compare(path, connections);
    return comparison ? comparison->ratio : skipped("nginx is not installed");
}

double spreadOf(const char* path, int connections) {
    const Comparison* comparison = compare(path, connections);
    return comparison ? comparison->spread : skipped("nginx is not installed");
}

// Shares its measurement with the spread figure for the same page and crowd; whichever runs first
// does the work.
FIGURE(DayRankingAt16, "server: the day's ranking's rate beside nginx's, 16 connections",
       atLeast(0.25, "x nginx")) {
    return ratioOf(dayRanking, 16);
}

FIGURE(DayRankingAt64, "server: the day's ranking's rate beside nginx's, 64 connections",
       atLeast(0.25, "x nginx")) {
    return ratioOf(dayRanking, 64);
}

FIGURE(ForumPageAt16, "server: the forum's first page's rate beside nginx's, 16 connections",
       atLeast(0.25, "x nginx")) {
    return ratioOf(forumPage, 16);
}

FIGURE(ForumPageAt64, "server: the forum's first page's rate beside nginx's, 64 connections",
       atLeast(0.25, "x nginx")) {
    return ratioOf(forumPage, 64);
}

// A ratio rather than a time, so it depends less on the machine's speed: a p50 of 2 ms allows a
// p99 of 20 ms.
FIGURE(DayRankingSpreadAt16, "server: the day's ranking's p99 over its p50, 16 connections",
       atMost(10, "x")) {
    return spreadOf(dayRanking, 16);
}

FIGURE(DayRankingSpreadAt64, "server: the day's ranking's p99 over its p50, 64 connections",
       atMost(10, "x")) {
    return spreadOf(dayRanking, 64);
}

FIGURE(ForumPageSpreadAt16, "server: the forum's first page's p99 over its p50, 16 connections",
       atMost(10, "x")) {
    return spreadOf(forumPage, 16);
}

FIGURE(ForumPageSpreadAt64, "server: the forum's first page's p99 over its p50, 64 connections",
       atMost(10, "x")) {
    return spreadOf(forumPage, 64);
}

/// Nothing leaves the machine here.
struct NoNetwork : HttpTransport {
    // Completes with an empty response before send returns, so a request that gets this far is not
    // left waiting.
    void send(HttpRequest, std::stop_token, Completion completion) override { completion({}); }
};

FIGURE(GameClose, "server: closing the game's transport with two packs in flight", atMost(100, "ms")) {
    const TemporaryFolder folder;
    GameServer server(Options{.dataFolder = folder.path(), .listens = false});
    NoNetwork network;
    // Held in an optional so that reset() runs the destructor inside the timed call. It is
    // declared after the server and the network that it is given, so it also goes before them.
    std::optional<BuiltInTransport> transport(std::in_place, server, network);
    for (const char* pack : {"expert%2F1", "expert%2F2"})
        transport->send({.url = server.baseUrl() + "upload/get.action?name=moresudoku%2F" + pack + ".sd.zip"},
                        {}, [](const HttpResponse&) {});
    // Gives the two requests time to get under way, so that the close meets work in progress.
    std::this_thread::sleep_for(40ms);
    return millisecondsOf([&] { transport.reset(); });
}

constexpr const char* nameFloodTrial = "server-name-flood";

/// Megabytes of the process at its peak.
double peakMegabytes() {
    // The value follows the six characters of "VmHWM:" in kB, and stod skips the blanks before it:
    // 51200 kB gives 50.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    // Without the line there is no reading, and infinity fails any upper limit instead of passing
    // as a small number.
    return INFINITY;
}

/// Failed logins with 48 KB names from 2,000 IPv6 /64s behind a named proxy, three from each. Run in a
/// process of its own, whose peak is the server's and the crowd's together.
[[maybe_unused]] const bool isNameFloodEnrolled = enrolTrial(nameFloodTrial, [] {
    const TemporaryFolder folder;
    const GameServer server(Options{.dataFolder = folder.path(), .proxies = {"127.0.0.1"}});
    const std::string name(48'000, 'n');
    std::atomic<int> failures = 0;
    runTogether(16, [&](int index) {
        std::array<char, 512> bytes{};
        // Each client takes every 16th network from its own index, so client 3 has 3, 19, 35 and
        // so on. Together they cover each network once and send 6,000 requests.
        for (int network = index; network < 2'000; network += 16)
            for (int round = 0; round < 3; ++round) {
                // The prefix makes each of the 6,000 names different, so none can share storage
                // with another as an equal key. Cutting back to 48,000 bytes keeps the sizes
                // equal; base64 turns them into 64,000 characters.
                std::string spelled = fmt::format("{}-{}-", network, round) + name;
                spelled.resize(name.size());
                const std::string body = R"({"name":")" + base64::encode(spelled) + R"(","pwd":"Z3Vlc3M="})";
                const Descriptor connection = sendRaw(
                    server.baseUrl(),
                    fmt::format(
                        "POST /myweb/sdlogin.action?easy=0&normal=0&hard=0 HTTP/1.1\r\nHost: bench\r\n"
                        "X-Forwarded-For: 2001:db8:1:{:x}::1\r\nContent-Length: {}\r\n\r\n{}",
                        network, body.size(), body));
                std::string reply;
                for (ssize_t count = 0;
                     (count = ::recv(connection.number(), bytes.data(), bytes.size(), 0)) > 0;)
                    reply.append(bytes.data(), count);
                // The refusal is the expected answer here, so any other ending counts as a
                // failure.
                failures += reply.ends_with(R"({"status":"1"})") ? 0 : 1;
            }
    });
    // Memory counts only if every login was answered as expected; a server that dropped requests
    // would otherwise look thrifty.
    return failures > 0 ? INFINITY : peakMegabytes();
});

FIGURE(NameFlood, "server: peak memory with 48 KB names from 2,000 /64s", atMost(64, "MB")) {
    return runTrial(nameFloodTrial);
}

} // namespace
} // namespace sudoku::server
