/*
 * Checks how the game server starts, answers and stops, both as an object inside the test process
 * and as a program of its own. Tests of the object use the fixture's server and client, or send
 * hand-written bytes over a raw socket where a proper client could not produce the request. Tests
 * of the program learn its address from the first line it prints, then end it with a signal or
 * wait for it to fail. Both kinds work in the fixture's folder, so a test can look at the database
 * file that either one leaves there.
 */
#include "engine/data/descriptor.h"
#include "engine/data/files.h"
#include "engine/data/text.h"
#include "server/content/trophy_packs.h"
#include "server/server_fixture.h"
#include "server/store/turns.h"
#include "support/program.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/socket.h>

#include <csignal>

namespace sudoku::server {
namespace {

using testing::MatchesRegex;
using testing::StartsWith;
using Lifecycle = ServerTest;

std::string portOf(const std::string& baseUrl) {
    return splitText(baseUrl, ":/").at(2);
}

// Port "0" lets the system pick a free port, so a caller who passes it has to read the real one
// from the greeting.
Program serverProgram(const std::string& dataFolder, const std::string& port,
                      const std::vector<std::string>& more = {}) {
    std::vector<std::string> words{builtProgram("sudoku-server"), "--data-dir", dataFolder, "--port", port};
    words.insert(words.end(), more.begin(), more.end());
    return Program(words);
}

TEST_F(Lifecycle, TheGamesFirstRequestsTouchNoFile) {
    EXPECT_THAT(server->baseUrl(), MatchesRegex(R"(http://127\.0\.0\.1:[0-9]+/myweb/)"));
    EXPECT_EQ(client.download("config/sudoku/android/config.dat").code, 200);
    // The database is opened when a request first needs it, not at the start. The damaged database
    // test below relies on this too.
    EXPECT_FALSE(files::isFile(databasePath()));
}

TEST_F(Lifecycle, AnIpv6AddressIsBracketedInTheAddressThatPlayersAreGiven) {
    Options chosen = options();
    chosen.address = "::1";
    const GameServer other(chosen);
    // An empty base URL is how a server that could not listen shows itself.
    if (other.baseUrl().empty())
        GTEST_SKIP() << "this machine has no IPv6 loopback";
    EXPECT_THAT(other.baseUrl(), MatchesRegex(R"(http://\[::1\]:[0-9]+/myweb/)"));
    EXPECT_EQ(ProtocolClient(other.baseUrl()).get("clock.action").text("/data"), "20240301");
}

TEST_F(Lifecycle, ServesFiftyClientsAtOnce) {
    runTogether(50, [&](int index) {
        // Each from an address of its own, as players are.
        const ProtocolClient client = this->client.from("127.0.1." + std::to_string(index + 1));
        const std::string token = client.join("Player " + std::to_string(index));
        EXPECT_EQ(client.uploadDaily(token, today, 100 + index).status(), "0");
        EXPECT_EQ(client.download("everydaysd/2024/20240301.txt").code, 200);
    });
    // Room for 100 rows is asked for, so a result stored twice would show as well as a lost one.
    EXPECT_EQ(client.get("getdailyranking.action?&p=0&n=100").rowCount(), 50U);
}

TEST_F(Lifecycle, AStalledClientHoldsUpNobodyAndIsDroppedAtTheStop) {
    const Descriptor stalled =
        sendRaw(server->baseUrl(), "POST /myweb/sdlogin.action HTTP/1.1\r\nHost: x\r\n"
                                   "Content-Length: 10\r\nExpect: 100-continue\r\n\r\n");
    // From here on the server waits for a body that never comes.
    ASSERT_EQ(readLine(stalled), "HTTP/1.1 100 Continue\r");
    // The blank line ends the interim answer. It has to be read here, or the recv below would find
    // it and not an idle connection.
    ASSERT_EQ(readLine(stalled), "\r");

    EXPECT_EQ(client.get("clock.action").code, 200);
    char byte = 0;
    // With MSG_DONTWAIT, -1 means that nothing has arrived; a connection already closed by the
    // server would give 0.
    EXPECT_EQ(::recv(stalled.number(), &byte, 1, MSG_DONTWAIT), -1) << "it should still be waiting";
    server.reset();
    // POLLRDHUP reports that the other side has closed, so the poll returns 1 as soon as the stop
    // drops the stalled client and 0 if five seconds pass first.
    pollfd hangUp{stalled.number(), POLLRDHUP, 0};
    EXPECT_EQ(::poll(&hangUp, 1, 5000), 1);
    // Code 0 stands for no answer at all, as nothing listens there any more.
    EXPECT_EQ(client.get("clock.action").code, 0);
}

TEST_F(Lifecycle, StoppingAbandonsAPack) {
    const std::stop_source stop;
    // The stop is requested before the work begins, so the outcome does not depend on timing.
    stop.request_stop();
    EXPECT_THROW(makeTrophyPack(trophyShelves[2], 1, stop.get_token()), Stopping);
}

TEST_F(Lifecycle, ARequestIsBoundedHoweverItIsCut) {
    std::string headers;
    for (int count = 0; count < 20'000; ++count)
        headers += "Padding: 1\r\n";
    // The chunk size is hexadecimal: 30000 announces 0x30000, which is 196,608 bytes.
    const std::string chunk = "30000\r\n" + std::string(0x30000, 'a') + "\r\n0\r\n\r\n";
    // Each entry is large or malformed in another place: 240,000 bytes of header lines, one long
    // header value, a chunked body, a long path, and bytes that form no request line. The server
    // has to answer with a 4xx status, as a connection closed in silence gives no line to match.
    // The last entry is wrapped in std::string because all elements of the list must have one
    // type.
    for (const std::string& request :
         {"GET /myweb/clock.action HTTP/1.1\r\n" + headers + "\r\n",
          "GET /myweb/clock.action HTTP/1.1\r\nRange: bytes=" + std::string(8000, '0') + "-\r\n\r\n",
          "POST /myweb/sdlogin.action HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + chunk,
          "GET /" + std::string(20'000, 'a') + " HTTP/1.1\r\n\r\n", std::string("\x16\x03\x01\r\n\r\n")})
        EXPECT_THAT(readLine(sendRaw(server->baseUrl(), request)),
                    testing::Optional(StartsWith("HTTP/1.1 4")))
            << request.substr(0, 30);
}

// The four bytes "Fine" are neither valid multipart nor valid gzip, so a server that tried to
// decode the body would fail here.
TEST_F(Lifecycle, ABodyIsTakenAsItIsWhateverItClaimsToBe) {
    for (const std::string claim :
         {"Content-Type: multipart/form-data; boundary=x", "Content-Encoding: gzip"})
        EXPECT_EQ(readLine(sendRaw(server->baseUrl(),
                                   "POST /myweb/submitfeedback.action?userid=u HTTP/1.1\r\nHost: x\r\n" +
                                       claim + "\r\nContent-Length: 4\r\n\r\nFine")),
                  "HTTP/1.1 200 OK\r")
            << claim;
}

TEST_F(Lifecycle, ABodyOfUncertainLengthIsRefused) {
    // Each text continues the head after its Host line and brings its own blank line and body.
    // Only the last case is accepted: its length is given twice, but both values agree.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Content-Length: 4\r\nContent-Length: 5\r\n\r\nFine!", "400"},
        {"Content-Length: 5\r\ncontent-length: 4\r\n\r\nFine!", "400"},
        {"Transfer-Encoding: chunked\r\nContent-Length: 4\r\n\r\n4\r\nFine\r\n0\r\n\r\n", "400"},
        {"Transfer-Encoding: gzip\r\n\r\nFine", "400"},
        {"Content-Length: +4\r\n\r\nFine", "400"},
        // Shapes that one reader could frame otherwise than another: each has a body after its head.
        {"Transfer-Encoding : chunked\r\n\r\n4\r\nFine\r\n0\r\n\r\n", "400"},
        {"X-Note: a\r\n Transfer-Encoding: chunked\r\n\r\n4\r\nFine\r\n0\r\n\r\n", "400"},
        {"Content-Length : 4\r\n\r\nFine", "400"},
        {"Content-Length: 4\r\nX-Note: a\x01b\r\n\r\nFine", "400"},
        {"Content-Length: 4\nX-Note: a\r\n\r\nFine", "400"},
        {"Content-Length: 4\r\nX-Note: a\rb\r\n\r\nFine", "400"},
        {"Content-Length: 4\r\nContent-Length: 4\r\n\r\nFine", "200"}};
    for (const auto& [framing, code] : cases)
        EXPECT_THAT(
            readLine(sendRaw(server->baseUrl(),
                             "POST /myweb/submitfeedback.action?userid=u HTTP/1.1\r\nHost: x\r\n" + framing)),
            testing::Optional(StartsWith("HTTP/1.1 " + code)))
            << framing;
    // Reads all the stored feedback at once. If a refused request had been stored as well, the
    // texts would come back joined by a comma.
    EXPECT_EQ(
        SQLite::Database(databasePath()).execAndGet("SELECT group_concat(text) FROM feedback").getString(),
        "Fine");
}

TEST_F(Lifecycle, AHeadNamesOneHostAndAPathWithNoEscapedSlash) {
    // Header names are compared without regard to case, so "Host" with "host" counts as two hosts
    // even when the values agree, while a single "hOST" is enough. %2F and %2f are refused alike
    // in the path.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"GET /myweb/clock.action HTTP/1.1\r\n\r\n", "400"},
        {"GET /myweb/clock.action HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", "400"},
        {"GET /myweb/clock.action HTTP/1.1\r\nHost: a\r\nhost: a\r\n\r\n", "400"},
        {"GET /myweb/clock.action HTTP/1.0\r\n\r\n", "400"},
        {"GET /myweb/upload%2Fget.action?name=sdtrophy/trophylist.txt HTTP/1.1\r\nHost: a\r\n\r\n", "400"},
        {"GET /myweb%2fclock.action HTTP/1.1\r\nHost: a\r\n\r\n", "400"},
        // Escaped slashes in the query are only text, and other escapes in the path are read.
        {"GET /myweb/upload/get.action?name=sdtrophy%2Ftrophylist.txt HTTP/1.1\r\nHost: a\r\n\r\n", "200"},
        {"GET /myweb/clock%2Eaction HTTP/1.1\r\nhOST: a\r\n\r\n", "200"}};
    for (const auto& [request, code] : cases)
        EXPECT_THAT(readLine(sendRaw(server->baseUrl(), request)),
                    testing::Optional(StartsWith("HTTP/1.1 " + code)))
            << request;
}

TEST_F(Lifecycle, TheProgramTakesForAProxyOnlyAnAddressOrARange) {
    // The first is a name and not an address; the second has a prefix longer than the 32 bits of
    // an IPv4 address.
    for (const char* proxy : {"localhost", "10.0.0.0/33"}) {
        Program program = serverProgram(folder.path(), "0", {"--proxy", proxy});
        EXPECT_THAT(program.nextLine(), testing::HasSubstr(proxy));
        // No signal is sent with 0, so the program has to end by itself.
        EXPECT_NE(program.end(0), 0);
    }
    Program ranged = serverProgram(folder.path(), "0", {"--proxy", "10.0.0.0/8", "--proxy", "::1"});
    EXPECT_THAT(ranged.nextLine(), StartsWith("Serving "));
    EXPECT_EQ(ranged.end(SIGTERM), 0);
}

TEST_F(Lifecycle, ADamagedDatabaseIsMovedAsideOnlyInsideTheGame) {
    const std::string damaged(4096, 'x');
    ASSERT_TRUE(files::write(databasePath(), damaged));
    // The program has to run before the game's server touches the file, which would move it away.
    // It exits with 1 and leaves every byte in place.
    EXPECT_EQ(serverProgram(folder.path(), "0").end(0), 1);
    EXPECT_EQ(files::read(databasePath()), damaged);

    // The fixture's server has been running all along, but this is its first use of the database.
    // It puts the damaged file aside and registers Ann in a new one.
    EXPECT_EQ(client.registerAs("Ann").status(), "0");
    EXPECT_EQ(files::read(databasePath() + ".damaged"), damaged);
}

TEST_F(Lifecycle, AnAnsweredWriteSurvivesAKillAndTheProgramStopsCleanly) {
    Program first = serverProgram(folder.path(), "0");
    const std::string greeting = first.nextLine();
    // The address is the second word of the greeting.
    const std::string url = splitText(greeting, " ").at(1);
    const ProtocolClient player(url);
    ASSERT_EQ(player.uploadStatus(player.join("Ann"), 777, 1).status(), "0");
    // SIGKILL leaves the program no chance to save anything, so the score must have been stored by
    // the time its upload was answered.
    first.end(SIGKILL);

    // The same port keeps the player's address valid and makes the second greeting equal to the
    // first.
    Program second = serverProgram(folder.path(), portOf(url));
    ASSERT_EQ(second.nextLine(), greeting);
    EXPECT_EQ(player.logIn("Ann").json("/score"), "777");
    EXPECT_EQ(second.end(SIGTERM), 0);
    EXPECT_EQ(second.nextLine(), "");
}

TEST_F(Lifecycle, TheProgramSaysInOneLineWhyItCannotStart) {
    const std::string file = folder.path() + "/file";
    ASSERT_TRUE(files::write(file, "in the way"));
    // The first case asks for the port that the fixture's server holds. The second wants a folder
    // below a regular file, which cannot be created.
    const std::vector<std::array<std::string, 3>> cases{
        {folder.path(), portOf(server->baseUrl()),
         "sudoku-server: cannot listen on .*: Address already in use"},
        {file + "/data", "0", "sudoku-server: cannot keep the database in .*/file/data: .*"}};
    for (const auto& [dataFolder, port, line] : cases) {
        Program program = serverProgram(dataFolder, port);
        ASSERT_THAT(program.nextLine(), MatchesRegex(line));
        // An empty line from nextLine means that the output has ended, so the reason took one
        // line.
        EXPECT_EQ(program.nextLine(), "");
        EXPECT_EQ(program.end(0), 1);
    }
}

} // namespace
} // namespace sudoku::server
