#include "engine/data/base64.h"
#include "engine/data/text.h"
#include "server/game_server.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace sudoku::server {
namespace {

/// The inodes of the TCP sockets on this machine that listen.
std::set<std::string> listeningInodes() {
    std::set<std::string> inodes;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream lines(table);
        for (std::string line; std::getline(lines, line);) {
            const auto fields = splitText(line, " ");
            if (fields.size() > 9 && fields[3] == "0A")
                inodes.insert(fields[9]);
        }
    }
    return inodes;
}

/// How many sockets of any kind this process holds, and how many of them listen on TCP.
std::pair<int, int> ownSockets() {
    const std::set<std::string> listening = listeningInodes();
    std::pair<int, int> counts;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code unreadable;
        const std::string target = std::filesystem::read_symlink(entry.path(), unreadable).string();
        if (target.starts_with("socket:[")) {
            ++counts.first;
            counts.second += listening.contains(target.substr(8, target.size() - 9));
        }
    }
    return counts;
}

TEST(InProcess, AServerThatDoesNotListenIsReachedOnlyFromItsOwnProcess) {
    const TemporaryFolder folder;
    const std::pair<int, int> before = ownSockets();
    std::optional<GameServer> server(
        Options{.dataFolder = folder.path() + "/server", .listens = false, .hashCost = HashCost::cheapest()});

    EXPECT_EQ(server->baseUrl(), "http://localhost/myweb/");
    EXPECT_EQ(server->findProblem(), std::nullopt);
    const Reply clock = server->answer({.path = "/myweb/clock.action"});
    EXPECT_EQ(clock.code, HttpCode::Ok);
    EXPECT_TRUE(clock.body.starts_with(R"({"status":"0","data":")")) << clock.body;
    const Reply name = server->answer({.path = "/myweb/exist.action", .query = {{"username", "QW5u"}}});
    EXPECT_EQ(name.body, R"({"status":"0"})");
    EXPECT_EQ(server->answer({.method = Method::Post, .path = "/myweb/clock.action"}).code,
              HttpCode::WrongMethod);
    EXPECT_EQ(ownSockets(), before);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
        EXPECT_FALSE(entry.is_socket()) << entry.path();
    server.reset();
}

Reply post(GameServer& server, const std::string& path, std::string body) {
    return server.answer({.method = Method::Post,
                          .path = "/myweb/" + path,
                          .query = {{"easy", "0"}, {"normal", "0"}, {"hard", "0"}},
                          .body = std::move(body)});
}

Reply logIn(GameServer& server, const char* password) {
    return post(server, "sdlogin.action",
                fmt::format(R"({{"name":"QW5u","pwd":"{}"}})", base64::encode(password)));
}

TEST(InProcess, TheGamesOwnPlayerIsRationedByNothing) {
    const TemporaryFolder folder;
    GameServer server({.dataFolder = folder.path(), .listens = false, .hashCost = HashCost::cheapest()});
    for (int count = 0; count < 12; ++count) {
        const Reply registered =
            post(server, "sdregister.action",
                 fmt::format(R"({{"name":"{}","pwd":"{}","head":"3","country":"44","gender":"-1","age":"-1",)"
                             R"("guanka":"0","score":"0","complete":"0 0 0 0 0 0","besttime":"0 0 0 0 0 0",)"
                             R"("avgtime":"0 0 0 0 0 0"}})",
                             base64::encode(count == 0 ? "Ann" : fmt::format("Ann {}", count)),
                             base64::encode("right")));
        ASSERT_TRUE(registered.body.starts_with(R"({"status":"0")")) << count << registered.body;
    }
    for (int count = 0; count < 12; ++count)
        ASSERT_EQ(logIn(server, "mistyped").body, R"({"status":"1"})") << count;
    EXPECT_TRUE(logIn(server, "right").body.starts_with(R"({"status":"0")"));
}

} // namespace
} // namespace sudoku::server
