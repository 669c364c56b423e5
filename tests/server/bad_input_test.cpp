/*
 * Spoils sound requests one piece at a time and checks that the server refuses each variant and
 * writes nothing. A Sample holds the sound request with its faults; check() sends the spoiled
 * variants first, compares the database's version, and sends the sound request last to show that
 * the fault alone was the cause. The closing test damages the database instead and looks at the
 * reply, the log and what remains stored.
 */
#include "engine/data/base64.h"
#include "engine/data/log.h"
#include "server/server_fixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace sudoku::server {
namespace {

/// A request that succeeds, and ways to spoil it.
struct Sample {
    // One replacement and the status it must cause. It is applied to the action and to the body
    // alike, wherever the piece occurs first.
    struct Fault {
        std::string sound;
        std::string spoiled;
        std::string status = "2";
    };

    std::string action;
    /// Empty for a GET.
    std::string body;
    std::vector<Fault> faults;
};

// Changes the first occurrence only. Text without the piece comes back as it was, which check()
// relies on: "easy=4", for one, is in the action and not in the body.
std::string replaced(std::string text, const std::string& piece, const std::string& replacement) {
    const std::size_t at = text.find(piece);
    return at == std::string::npos ? text : text.replace(at, piece.size(), replacement);
}

class BadRequests : public ServerTest {
protected:
    /// Every fault gets its status and writes nothing; the request without it is accepted.
    void check(const Sample& sample) {
        // SQLite changes this version on a connection when another one has written to the file. So
        // this connection must stay open for the whole comparison and may only read.
        SQLite::Database database(databasePath());
        const auto version = [&] { return database.execAndGet("PRAGMA data_version").getInt(); };
        const int before = version();
        for (const auto& [sound, spoiled, status] : sample.faults)
            EXPECT_EQ(send(replaced(sample.action, sound, spoiled), replaced(sample.body, sound, spoiled)),
                      status)
                << sample.action << " with " << spoiled.substr(0, 40) << " for " << sound;
        EXPECT_EQ(version(), before) << sample.action;
        // The sound request has to come last: it may write, which would move the version, and a
        // registration would take the name that the faults are tried with.
        EXPECT_EQ(send(sample.action, sample.body), "0") << sample.action;
    }

    std::string send(const std::string& action, const std::string& body) const {
        // The token is filled in after the fault was applied, so a fault can still replace the
        // placeholder, as staleToken does.
        const std::string url = replaced(action, "TOKEN", token_);
        return (body.empty() ? client.get(url) : client.post(url, replaced(body, "TOKEN", token_))).status();
    }

    const Sample::Fault staleToken{"TOKEN", "0123abcd", "1"};

private:
    // The base class, and with it the client, is already built when this runs. The account is
    // Ann's, so the samples register another name, the Base64 of "Bob".
    std::string token_ = client.join("Ann");
};

TEST_F(BadRequests, Accounts) {
    // Here a refusal is "1", not the usual "2". The faults include JSON that is never closed, a
    // character outside Base64, a password of 257 bytes, and a number where the protocol has a
    // string.
    check({"sdregister.action?easy=4&normal=0&hard=0",
           R"({"name":"Qm9i","pwd":"cHdk","head":"-1","country":"-1","gender":"1","age":"-1","guanka":"0",)"
           R"("score":"50","complete":"0 0 0 0 0 0","besttime":"0 0 0 0 0 0","avgtime":"0 0 0 0 0 0"})",
           {{"}", "", "1"},
            {"Qm9i", "Q*9i", "1"},
            {"cHdk", "", "1"},
            {"cHdk", base64::encode(std::string(257, 'p')), "1"},
            {R"("gender":"1")", R"("gender":"2")", "1"},
            {R"("50")", "50", "1"},
            {"easy=4", "easy=-4", "1"}}});
    // Logs in to the account that the sample above created, so the order matters. The last fault
    // opens 50,000 nested arrays, which must end in a status like other bad JSON.
    check({"sdlogin.action?easy=4&normal=0&hard=0",
           R"({"name":"Qm9i", "pwd":"cHdk"})",
           {{R"("pwd")", R"("pw")"},
            {R"("cHdk")", "null"},
            {"easy=4", "easy=x"},
            {"{", std::string(50'000, '[')}}});
    check({"updatehead.action?head=4&token=TOKEN", "", {staleToken, {"=4", "=12"}, {"&token=TOKEN", ""}}});
}

TEST_F(BadRequests, Uploads) {
    // 2147483648 is one more than a signed 32-bit number holds, and the twenty nines do not fit 64
    // bits either. The lists must have six entries, none of them negative.
    check({"uploadstatus.action",
           R"({"token":"TOKEN","guanka":"7","score":"50","complete":"1 2 3 4 5 6","besttime":"0 0 0 0 0 0",)"
           R"("avgtime":"0 0 0 0 0 0"})",
           {staleToken,
            {R"("50")", R"("-50")"},
            {R"("50")", R"("50x")"},
            {R"("50")", R"("2147483648")"},
            {R"("7")", R"("99999999999999999999")"},
            {"1 2 3 4 5 6", "1 2 3 4 5"},
            {"1 2 3 4 5 6", "1 2 3 4 5 -6"}}});
    // Trophies are the other way round from the upload above: plain whole numbers, where a quoted
    // 9 is refused.
    check({"sdtrophyupdate.action",
           R"({"token":"TOKEN","easy":9,"normal":0,"hard":0})",
           {staleToken, {":9", R"(:"9")"}, {":9", ":9.5"}, {":9", ":-9"}, {":9", ":9000000"}}});
    // 20240230 is no day at all, while 20240302 is a real one and refused all the same: a date
    // that exists is not enough.
    check({"uploaddaily.action",
           R"({"token":"TOKEN","dailydate":"20240301","dailytime":"75"})",
           {staleToken,
            {"20240301", "20240230"},
            {"20240301", "20240302"},
            {"75", "-75"},
            {"75", "999999999"}}});
}

TEST_F(BadRequests, PostsAndFeedback) {
    // "////" is sound Base64 but decodes to three 0xFF bytes, which are not UTF-8. The body of
    // 100,000 letters is turned away by HTTP itself, before the action can give a status of its
    // own. A head of -1 is allowed, -2 is not.
    check({"sdpublishpost.action",
           R"({"token":"TOKEN","senderHead":-1,"post":"SGk=", "postid":20240301})",
           {staleToken,
            {"SGk=", ""},
            {"SGk=", "////"},
            {"SGk=", base64::encode(std::string(2'001, 'a'))},
            {"SGk=", std::string(100'000, 'a'), "HTTP 413"},
            {":-1", ":-2"},
            {"20240301", "20241301"},
            {"20240301", "20240302"}}});
    check({"submitfeedback.action?userid=user_1_2",
           "Fine",
           {{"user_1_2", ""}, {"Fine", "\xFF"}, {"Fine", std::string(10'001, 'a')}}});
}

TEST_F(BadRequests, Lists) {
    // The largest 64-bit page times 20 rows would overflow. The sort field must be one of the
    // known ones, so "password_hash" gets a status and no list.
    check({"sdtrophyranking.action?&p=0&n=20&f=easy",
           "",
           {{"p=0", "p=-1"},
            {"p=0", "p=9223372036854775807"},
            {"n=20", "n=0"},
            {"n=20", "n=100000"},
            {"easy", "password_hash"},
            {"sdtrophyranking", "admin", "HTTP 404"},
            {"sdtrophyranking", "sdlogin", "HTTP 405"}}});
    check({"sdpostlist.action?&p=0&n=20&postid=20240301", "", {{"20240301", "1"}, {"&n=20", ""}}});
    check({"getdailyranking.action?&p=0&n=20&token=TOKEN&dailydate=20240301&dailytime=75",
           "",
           {staleToken, {"p=0", "p=x", "HTTP 400"}, {"&dailytime=75", ""}}});
    // 2023 was no leap year, so its 29 February is refused.
    EXPECT_EQ(client.get("getolddailyranking.action?&p=0&n=20&dailydate=20230229").code, 400);
}

TEST_F(ServerTest, AFailedWriteIsUndoneAndLoggedWithoutSecrets) {
    ASSERT_EQ(server->findProblem(), std::nullopt);
    // Taking the table away behind the running server makes the registration fail inside the
    // database.
    SQLite::Database(databasePath(), SQLite::OPEN_READWRITE).exec("DROP TABLE tokens");
    std::vector<std::string> lines;
    // The sink refers to the local `lines`, so it has to be taken off again before the test
    // returns.
    setLogSink([&](LogLevel, std::string_view, std::string_view text) { lines.emplace_back(text); });
    EXPECT_EQ(client.registerAs("Ann").code, 500);
    setLogSink(nullptr);
    // Exactly one line is expected, naming the action and the database's error but neither the
    // name nor the password that was sent.
    EXPECT_THAT(lines, testing::ElementsAre("sdregister.action failed: no such table: tokens"));
    // The name must still be free, so the failed registration left no account behind.
    EXPECT_EQ(client.checkName("Ann").status(), "0");
}

} // namespace
} // namespace sudoku::server
