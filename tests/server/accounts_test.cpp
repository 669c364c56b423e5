/*
 * Drives registration, login, name checks and token use over HTTP against a running server and
 * compares status texts or whole bodies. The tests share the fixture's client, its server and a
 * clock counted in seconds, which they push forward to cross limits of an hour or of months
 * without waiting. The same status means different things to different actions: a taken name is
 * "1" to a name check but "2" to a registration. A test that needs another sender copies the
 * client onto another loopback address.
 */
#include "engine/data/base64.h"
#include "engine/data/files.h"
#include "server/server_fixture.h"

#include <fmt/format.h>

#include <filesystem>

namespace sudoku::server {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using Accounts = ServerTest;

TEST_F(Accounts, RegistrationAndLoginHandBackTheProgressInTheGamesTypes) {
    const Answer registered = client.registerAs("Ann", 300, 12, 4);
    // The first answer below was given before this call and the login's comes after it, so the
    // loop demands the same progress from both sides of the restart.
    restart();
    for (const Answer& answer : {registered, client.logIn("Ann")}) {
        const std::string token = answer.text("/token");
        EXPECT_THAT(token, MatchesRegex("[0-9a-f]{64}"));
        // Both bodies must match to the byte. The client sent score and guanka as strings, yet
        // they come back as numbers. The login itself reports 0 trophies of each kind, and the
        // account's 4, 2 and 1 still stand.
        EXPECT_EQ(answer.body, R"({"status":"0","token":")" + token +
                                   R"(","name":"QW5u","head":"3","complete":"1 2 3 4 5 6",)"
                                   R"("besttime":"10 20 30 40 50 60","avgtime":"11 21 31 41 51 61",)"
                                   R"("score":300,"guanka":12,"easy":4,"normal":2,"hard":1})");
    }
}

TEST_F(Accounts, OneAddressMakesTenAccountsAnHourAndOthersStillRegister) {
    for (int count = 0; count < 10; ++count)
        ASSERT_EQ(client.registerAs(fmt::format("Player {}", count)).status(), "0");
    EXPECT_EQ(client.registerAs("One more").status(), "3");
    EXPECT_EQ(client.from("127.0.0.2").registerAs("Newcomer").status(), "0");
    // After the hour the name refused above is accepted, so the refusal had not taken it.
    clock += 3600;
    EXPECT_EQ(client.registerAs("One more").status(), "0");
}

TEST_F(Accounts, GuessingPasswordsStopsForAQuarterOfAnHourButNeverLocksTheOwnerOut) {
    client.join("Ann");
    client.join("Bob");
    const ProtocolClient guesser = client.from("127.0.0.2");
    for (int count = 0; count < 10; ++count)
        ASSERT_EQ(guesser.logIn("Ann", fmt::format("guess {}", count)).status(), "1");
    // The guesser waits, for every account, and so does its network for Ann's; her owner elsewhere does not.
    EXPECT_EQ(guesser.logIn("Ann").status(), "3");
    // Even the right password gives "3" by now: the ten wrong guesses are held against the sender,
    // not just against the account that it tried.
    EXPECT_EQ(guesser.logIn("Bob").status(), "3");
    EXPECT_EQ(client.from("127.0.0.3").logIn("Ann").status(), "3");
    EXPECT_EQ(client.from("127.0.0.3").logIn("Bob").status(), "0");
    EXPECT_EQ(client.from("127.0.9.1").logIn("Ann").status(), "0");
    clock += 900;
    EXPECT_EQ(guesser.logIn("Ann").status(), "0");
}

TEST_F(Accounts, RefusedWorkSpendsNoAllowance) {
    client.join("Ann");
    // Twelve rounds are more than the ten registrations or ten guesses that the tests above allow,
    // so a refusal that was counted would turn a later round into "3".
    for (int count = 0; count < 12; ++count) {
        ASSERT_EQ(client.registerAs("Ann").status(), "2") << count;
        ASSERT_EQ(client.logIn("Ann").status(), "0") << count;
        // A name no account can have is never counted, however long.
        ASSERT_EQ(client.logIn(std::string(4096, 'x'), "guess").status(), "1") << count;
    }
    // Ann's own registration used one of the ten places, so exactly nine more must fit.
    for (int count = 0; count < 9; ++count)
        ASSERT_EQ(client.registerAs(fmt::format("Player {}", count)).status(), "0");
    EXPECT_EQ(client.logIn("Ann", "a guess").status(), "1");
}

TEST_F(Accounts, AnAccountKeepsTheTokensOfItsNewestDevicesWhileTheyAreUsed) {
    std::vector<std::string> tokens{client.join("Ann")};
    for (int device = 1; device < 9; ++device) {
        // The minute between logins gives each token an age of its own, so that it is clear which
        // is the oldest.
        clock += 60;
        tokens.push_back(client.logIn("Ann").text("/token"));
    }
    // Nine tokens were handed out, one by joining and eight by logging in. The first has made way
    // and the other eight work.
    EXPECT_EQ(client.uploadStatus(tokens[0], 10, 1).status(), "1");
    for (std::size_t device = 1; device < tokens.size(); ++device)
        EXPECT_EQ(client.uploadStatus(tokens[device], 10, 1).status(), "0") << device;

    // Each use keeps a token alive; one left unused for half a year expires.
    const std::int64_t day = 24 * 3600;
    // Seven steps of 30 days make 210 days. The second token is used at every step and lives on;
    // the third was last used before the loop and is past its half year.
    for (int month = 0; month < 7; ++month) {
        clock += 30 * day;
        EXPECT_EQ(client.uploadStatus(tokens[1], 10, 1).status(), "0") << month;
    }
    EXPECT_EQ(client.uploadStatus(tokens[2], 10, 1).status(), "1");
}

TEST_F(Accounts, ANameIsFreeOnlyOnce) {
    // Their Base64 has "+", "/" and "="; the last would end an SQL string.
    for (const std::string name : {"数独 ~>~?", "ab?ab>a", "x'); DROP TABLE accounts;--"}) {
        EXPECT_EQ(client.checkName(name).status(), "0") << name;
        // The name goes to the name check percent-encoded but comes back here as plain Base64.
        EXPECT_EQ(client.registerAs(name, 10).text("/name"), base64::encode(name));
        EXPECT_EQ(client.checkName(name).status(), "1") << name;
        // This refused attempt carries a score of 99; the 10 read back below shows that it did not
        // touch the account.
        EXPECT_EQ(client.registerAs(name, 99).status(), "2") << name;
        EXPECT_EQ(client.logIn(name).json("/score"), "10") << name;
    }
}

TEST_F(Accounts, UnfitNamesAreRefused) {
    // The name with a zero byte needs its length given, or the literal would end at that byte and
    // be the acceptable name "A".
    for (const std::string& name :
         std::vector<std::string>{"", " Ann", "A\nnn", {"A\0n", 3}, "\xFF\xFE", std::string(41, 'a')}) {
        EXPECT_EQ(client.checkName(name).status(), "2") << name;
        EXPECT_EQ(client.registerAs(name).status(), "1") << name;
        EXPECT_EQ(client.logIn(name).status(), "1") << name;
    }
    std::string longest;
    // Forty characters of three bytes each are 120 bytes and pass, while 41 letters failed above:
    // the limit counts characters, not bytes.
    for (int count = 0; count < 40; ++count)
        longest += "数";
    EXPECT_EQ(client.registerAs(longest).status(), "0");
}

TEST_F(Accounts, AWrongLoginGetsNothingAndChangesNothing) {
    client.join("Ann");
    // The password is wrong only in the case of its last letter. The bare status is also what an
    // unknown name gets below, so the reply does not tell which names exist.
    EXPECT_EQ(client.logIn("Ann", "open sesamE", 9).body, R"({"status":"1"})");
    EXPECT_EQ(client.logIn("Bob").body, R"({"status":"1"})");
    // The failed login brought 9 easy trophies, which must not have been stored.
    EXPECT_EQ(client.logIn("Ann").json("/easy"), "0");
}

TEST_F(Accounts, TwoDevicesStayLoggedInAndNeitherTakesProgressAway) {
    const std::string first = client.join("Ann");
    const std::string second = client.logIn("Ann", ProtocolClient::usualPassword, 7).text("/token");
    ASSERT_NE(first, second);

    EXPECT_EQ(client.uploadStatus(first, 500, 3).status(), "0");
    EXPECT_EQ(client.uploadStatus(second, 120, 8).status(), "0");
    EXPECT_EQ(client.get("updatehead.action?head=11&token=" + first).status(), "0");
    const std::string trophies = fmt::format(
        R"({{"token":"{}","tname":"sdtrophyguanka","easy":1,"normal":5,"hard":6,"r1":0,"r2":0,"r3":0,"r4":0}})",
        first);
    EXPECT_EQ(client.post("sdtrophyupdate.action", trophies).status(), "0");

    // Numbers keep the best of each source: score 500 from the first device, guanka 8 from the
    // second, easy 7 from the login over the 1 uploaded later. The lists are taken whole from an
    // upload, not merged entry by entry: the registration's "1 2 3 4 5 6" is gone.
    EXPECT_THAT(
        client.logIn("Ann").body,
        HasSubstr(R"("head":"11","complete":"0 0 0 0 0 7","besttime":"0 0 0 0 0 8","avgtime":"0 0 0 0 0 9",)"
                  R"("score":500,"guanka":8,"easy":7,"normal":5,"hard":6})"));
}

TEST_F(Accounts, RacingRegistrationsOfOneNameGiveOneAccount) {
    std::vector<std::string> statuses(8);
    // Each thread writes just the element of its own index, so the vector needs no lock. Eight
    // attempts also stay below the ten that one address may make.
    runTogether(8, [&](int index) { statuses[index] = client.registerAs("Ann").status(); });
    EXPECT_THAT(statuses, testing::UnorderedElementsAre("0", "2", "2", "2", "2", "2", "2", "2"));
    EXPECT_EQ(client.get("gettoalranking.action?&p=0&n=20").rowCount(), 1U);
}

TEST_F(Accounts, TheDatabaseHoldsNoSecretInTheClear) {
    // Only the data folder is set here, so the hash looked for below is made at the default cost.
    server.emplace(Options{.dataFolder = folder.path()});
    const std::string token = ProtocolClient(server->baseUrl()).join("Ann");
    // An empty token is part of any string and would make the search below fail for the wrong
    // reason.
    ASSERT_FALSE(token.empty());
    // The server ends first, so that nothing is still writing when the file is read.
    server.reset();

    const std::string stored = files::read(databasePath()).value();
    EXPECT_THAT(stored, HasSubstr("$argon2id$v=19$m=7168,t=5"));
    const std::string password = ProtocolClient::usualPassword;
    for (const std::string& secret : {token, password, base64::encode(password)})
        EXPECT_THAT(stored, Not(HasSubstr(secret)));
    using std::filesystem::perms;
    // The comparison is exact: one more permission bit, for the group or for others, fails it.
    EXPECT_EQ(std::filesystem::status(databasePath()).permissions(), perms::owner_read | perms::owner_write);
}

} // namespace
} // namespace sudoku::server
