#include "engine/data/base64.h"
#include "server/server_fixture.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sys/socket.h>

#include <array>
#include <filesystem>
#include <map>

namespace sudoku::server {
namespace {

using Forum = ServerTest;

TEST_F(Forum, HasTopicsForThirtyOneDaysAndForOlderDaysWithPosts) {
    const std::string ann = client.join("Ann");
    for (const int day : {2024'01'31, 2024'01'30, 2023'12'24, 2023'12'24, 2022'05'05})
        ASSERT_EQ(client.publish(ann, day, "Hard!").status(), "0");

    const Answer first = client.get("sddailyforumlist.action?&p=0&n=20");
    EXPECT_EQ(first.rowCount(), 20U);
    EXPECT_EQ(first.json("/hasmore"), "1");
    EXPECT_EQ(first.json("/data/0"),
              R"({"id":20240301,"postnum":0,"lastsender":"","lastsenderhead":-1,"lasttime":0})");
    EXPECT_EQ(first.json("/data/1/id"), "20240229");

    const Answer second = client.get("sddailyforumlist.action?&p=1&n=20");
    EXPECT_EQ(second.rowCount(), 14U);
    EXPECT_EQ(second.json("/hasmore"), "0");
    EXPECT_EQ(second.json("/data/10/id"), "20240131");
    EXPECT_EQ(second.json("/data/11/id"), "20240130");
    EXPECT_EQ(second.json("/data/12/postnum"), "2");

    const Answer onlyOlderDays = client.get("sddailyforumlist.action?&p=2&n=16");
    EXPECT_EQ(onlyOlderDays.json("/data/0/id"), "20231224");
    EXPECT_EQ(onlyOlderDays.rowCount(), 2U);
}

TEST_F(Forum, ShowsADaysPostsNewestFirst) {
    const std::string text = "Two lines,\n\"quoted\" 数独";
    client.publish(client.join("Ann"), today, "First");
    const std::string bob = client.join("Bob");
    client.publish(bob, today, text);
    client.publish(bob, yesterday, "Elsewhere");

    EXPECT_EQ(client.get("sdpostlist.action?&p=0&n=1&postid=20240301").body,
              R"({"status":"0","hasmore":1,"data":[{"postid":2,"sender":"Qm9i","senderhead":5,"post":")" +
                  base64::encode(text) + R"(","comment":0,"time":1709290000}]})");
    const Answer last = client.get("sdpostlist.action?&p=1&n=1&postid=20240301");
    EXPECT_EQ(last.text("/data/0/post"), base64::encode("First"));
    EXPECT_EQ(last.json("/hasmore"), "0");
    EXPECT_EQ(client.get("sddailyforumlist.action?&p=0&n=20").json("/data/0"),
              R"({"id":20240301,"postnum":2,"lastsender":"Qm9i","lastsenderhead":5,"lasttime":1709290000})");
}

TEST_F(Forum, FeedbackIsKeptAsTypedWithoutAnAccount) {
    const std::string text = "Not {JSON,\n100% a=b&c 数独";
    EXPECT_EQ(client.post("submitfeedback.action?userid=user_1700000000_7", text).status(), "0");
    EXPECT_EQ(
        SQLite::Database(databasePath()).execAndGet("SELECT device || ' ' || text FROM feedback").getString(),
        "user_1700000000_7 " + text);
}

TEST_F(Forum, AFloodOfFeedbackOrPostsFromOneAddressIsHeldBack) {
    const std::string ann = client.join("Ann");
    const std::string bob = client.join("Bob");
    const auto storedBytes = [&] {
        std::uintmax_t bytes = 0;
        for (const char* part : {"", "-wal", "-shm"})
            bytes += std::filesystem::exists(databasePath() + part)
                         ? std::filesystem::file_size(databasePath() + part)
                         : 0;
        return bytes;
    };
    std::string longest;
    for (int count = 0; count < 10'000; ++count)
        longest += "\xF0\x9F\x98\x80";
    const std::vector<std::pair<std::function<Answer(int)>, int>> floods{
        {[&](int index) {
             return client.post(fmt::format("submitfeedback.action?userid=user_{}_1", index), longest);
         },
         5},
        {[&](int index) { return client.publish(index % 2 ? ann : bob, today, longest.substr(0, 8'000)); },
         20}};
    for (const auto& [send, taken] : floods) {
        const auto before = storedBytes();
        std::map<std::string, int> statuses;
        for (int index = 0; index < 500; ++index)
            ++statuses[send(index).status()];
        EXPECT_EQ(statuses, (std::map<std::string, int>{{"0", taken}, {"3", 500 - taken}}));
        EXPECT_LT(storedBytes() - before, 1U << 20);
    }
    clock += 3600;
    EXPECT_EQ(client.post("submitfeedback.action?userid=user_1_1", "Later").status(), "0");
    EXPECT_EQ(client.publish(ann, today, "Later").status(), "0");
}

/// Sends feedback from a device of its own, with the given X-Forwarded-For lines, and gives the reply's body.
std::string sendFeedback(const std::string& baseUrl, const char* from,
                         const std::vector<std::string>& forwarded) {
    static int devices = 0;
    std::string head =
        fmt::format("POST /myweb/submitfeedback.action?userid=user_{}_1 HTTP/1.1\r\nHost: x\r\n", ++devices);
    for (const std::string& line : forwarded)
        head += "X-Forwarded-For: " + line + "\r\n";
    const Descriptor connection = sendRaw(baseUrl, head + "Content-Length: 4\r\n\r\nFine", from);
    std::string reply;
    std::array<char, 512> bytes{};
    for (ssize_t count = 0; (count = ::recv(connection.number(), bytes.data(), bytes.size(), 0)) > 0;)
        reply.append(bytes.data(), count);
    return reply.substr(reply.find("\r\n\r\n") + 4);
}

constexpr const char* taken = R"({"status":"0"})";
constexpr const char* refused = R"({"status":"3"})";

TEST_F(Forum, BehindANamedProxyEachPlayerHasAnAllowanceOfHisOwn) {
    Options chosen = options();
    chosen.proxies = {"127.0.0.1"};
    const GameServer proxied(chosen);
    const std::string& url = proxied.baseUrl();
    for (int count = 0; count < 5; ++count)
        ASSERT_EQ(sendFeedback(url, "127.0.0.1", {"10.0.0.9, 203.0.113.1"}), taken);
    EXPECT_EQ(sendFeedback(url, "127.0.0.1", {"203.0.113.1"}), refused);
    EXPECT_EQ(sendFeedback(url, "127.0.0.1", {"203.0.113.1, 203.0.113.2"}), taken);
    // The proxy adds its client last, after whatever the client itself claimed.
    EXPECT_EQ(sendFeedback(url, "127.0.0.1", {"203.0.113.9", "203.0.113.1"}), refused);
    // Anybody else could claim to be anybody.
    for (int count = 0; count < 5; ++count)
        ASSERT_EQ(sendFeedback(url, "127.0.0.2", {std::to_string(count)}), taken);
    EXPECT_EQ(sendFeedback(url, "127.0.0.2", {"5"}), refused);
}

TEST_F(Forum, ANetworkOfManyAddressesSpendsItsShareAndNoNewcomersElsewhere) {
    Options chosen = options();
    chosen.proxies = {"127.0.0.1"};
    const GameServer proxied(chosen);
    const std::string& url = proxied.baseUrl();
    // Twenty /64s of one /48, five each, spend their network's day.
    for (int host = 0; host < 20; ++host)
        for (int count = 0; count < 5; ++count)
            ASSERT_EQ(sendFeedback(url, "127.0.0.1", {fmt::format("2001:db8:7:{:x}::1", host)}), taken)
                << host;
    EXPECT_EQ(sendFeedback(url, "127.0.0.1", {"2001:db8:7:ff::1"}), refused);
    EXPECT_EQ(sendFeedback(url, "127.0.0.1", {"2001:db8:8::1"}), taken);
    EXPECT_EQ(sendFeedback(url, "127.0.0.1", {"198.51.100.1"}), taken);
    clock += 24 * 3600;
    EXPECT_EQ(sendFeedback(url, "127.0.0.1", {"2001:db8:7:ff::1"}), taken);
}

TEST_F(Forum, ADatabaseOfTheFirstVersionKeepsItsPostsAndCountsThemOnce) {
    const std::string ann = client.join("Ann");
    client.publish(ann, yesterday, "Old post");
    server.reset();
    {
        // As the first version left it: no tally of the days, tokens that never expire.
        SQLite::Database database(databasePath(), SQLite::OPEN_READWRITE);
        database.exec(
            "DROP TABLE forum_days; DROP INDEX tokens_by_account; ALTER TABLE tokens DROP COLUMN used;"
            "PRAGMA user_version = 1");
    }
    restart();
    EXPECT_EQ(client.publish(ann, yesterday, "New post").status(), "0");
    EXPECT_EQ(client.get("sddailyforumlist.action?&p=0&n=2").json("/data/1/postnum"), "2");
    EXPECT_EQ(client.get("sdpostlist.action?&p=0&n=5&postid=20240229").rowCount(), 2U);
}

TEST_F(Forum, AClaimedAddressFromAnUnnamedProxyBuysNoMoreAllowance) {
    // This machine's own address is no proxy unless it is named: any account here can connect from it.
    for (int count = 0; count < 5; ++count)
        ASSERT_EQ(sendFeedback(server->baseUrl(), "127.0.0.1", {fmt::format("198.51.100.{}", count)}), taken);
    for (int count = 5; count < 50; ++count)
        ASSERT_EQ(sendFeedback(server->baseUrl(), "127.0.0.1", {fmt::format("198.51.100.{}", count)}),
                  refused);
    EXPECT_EQ(sendFeedback(server->baseUrl(), "127.0.0.3", {}), taken) << "a newcomer is still taken";
}

} // namespace
} // namespace sudoku::server
