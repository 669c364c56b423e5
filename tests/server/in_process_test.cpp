#include "engine/data/files.h"
#include "engine/data/text.h"
#include "server/client/protocol_client.h"
#include "server/game_server.h"
#include "support/temporary_folder.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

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

bool listensOnTcp() {
    const std::set<std::string> listening = listeningInodes();
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code unreadable;
        const std::string target = std::filesystem::read_symlink(entry.path(), unreadable).string();
        if (target.starts_with("socket:[") && listening.contains(target.substr(8, target.size() - 9)))
            return true;
    }
    return false;
}

/// Whether a process of the user "nobody" can connect to the socket at `path`.
bool nobodyCanConnect(const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        const int connection = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool isSomebodyElse = ::setgroups(0, nullptr) == 0 &&
                                    ::setresgid(nobody, nobody, nobody) == 0 &&
                                    ::setresuid(nobody, nobody, nobody) == 0;
        const bool connected =
            ::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::_exit(!isSomebodyElse ? 2 : connected ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not become nobody";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(LocalSocket, OnlyItsOwnUserReachesTheServer) {
    const TemporaryFolder folder;
    const std::string socket = folder.path() + "/server/server.sock";
    // What a killed game left behind.
    ASSERT_TRUE(files::makeFolders(folder.path() + "/server") && files::write(socket, "stale"));
    std::optional<GameServer> server(Options{
        .dataFolder = folder.path() + "/server", .localSocket = socket, .hashCost = HashCost::cheapest()});

    EXPECT_EQ(server->baseUrl(), "http://localhost/myweb/");
    EXPECT_EQ(ProtocolClient(server->baseUrl(), socket).checkName("Ann").status(), "0");
    EXPECT_FALSE(listensOnTcp());
    struct stat status{};
    ASSERT_EQ(::stat(socket.c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0600U);
    if (::geteuid() == 0) {
        // Opened up, the folders would let anybody through: the socket alone must turn others away.
        for (const std::string& opened : {folder.path(), folder.path() + "/server"})
            ::chmod(opened.c_str(), 0711);
        EXPECT_FALSE(nobodyCanConnect(socket));
    }
    server.reset();
    EXPECT_FALSE(std::filesystem::exists(socket));
}

TEST(LocalSocket, ADataFolderDeeperThanASocketsNameAllowsIsServedAllTheSame) {
    const TemporaryFolder folder;
    const std::string deep = folder.path() + "/" + std::string(120, 's');
    const std::string socket = deep + "/server.sock";
    std::optional<GameServer> server(
        Options{.dataFolder = deep, .localSocket = socket, .hashCost = HashCost::cheapest()});

    ASSERT_EQ(server->findProblem(), std::nullopt);
    EXPECT_LT(server->localSocket().size(), sizeof sockaddr_un::sun_path);
    EXPECT_EQ(ProtocolClient(server->baseUrl(), server->localSocket()).checkName("Ann").status(), "0");
    struct stat status{};
    ASSERT_EQ(::stat(socket.c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0600U);
    server.reset();
    EXPECT_FALSE(std::filesystem::exists(socket));
}

} // namespace
} // namespace sudoku::server
