/*
 * Checks the ranking lists through the protocol, as the game asks for them: by total score, by
 * stage, by trophies and by daily time. Players are made with join, whose numbers are the figures
 * to rank by, and the token it returns tells the server whose own row to put under "ranking"
 * beside the page in "data". The tests then follow how pages fit together, how ties are broken and
 * how a place moves after later uploads. The daily lists depend on the fixture's date, which a
 * test can move on.
 */
#include "engine/data/base64.h"
#include "server/server_fixture.h"

#include <fmt/format.h>

namespace sudoku::server {
namespace {

using Rankings = ServerTest;

TEST_F(Rankings, EachOrdersByItsOwnFigureInTheGamesTypes) {
    // Each player leads on some list: Ann has the higher score, Bob the higher stage and the most
    // trophies. A list that used the wrong figure would come out in the wrong order.
    const std::string ann = client.join("Ann", 300, 1, 2);
    client.join("Bob", 100, 9, 5);

    const Answer total = client.get("gettoalranking.action?&p=0&n=20&token=" + ann);
    EXPECT_EQ(total.status(), "0");
    // The types are part of the check: rank and score are strings, while head and country are
    // numbers.
    EXPECT_EQ(total.json("/data"), R"([{"rank":"1","name":"QW5u","head":3,"country":44,"score":"300"},)"
                                   R"({"rank":"2","name":"Qm9i","head":3,"country":44,"score":"100"}])");
    EXPECT_EQ(total.json("/ranking"), total.json("/data/0"));

    const Answer stages = client.get("getguankaranking.action?&p=0&n=20&token=" + ann);
    EXPECT_EQ(stages.json("/data/0"), R"({"rank":"1","name":"Qm9i","head":3,"country":44,"guanka":"9"})");
    EXPECT_EQ(stages.json("/ranking"), R"({"rank":"2","name":"QW5u","head":3,"country":44,"guanka":"1"})");

    const std::string trophies = "sdtrophyranking.action?&p=0&n=20&t=sdtrophyguanka&f=";
    const Answer easy = client.get(trophies + "easy&token=" + ann);
    EXPECT_EQ(easy.json("/data/0"), R"({"rank":"1","name":"Qm9i","pass":5})");
    EXPECT_EQ(easy.json("/ranking"), R"({"rank":"2","name":"QW5u","pass":2})");
    EXPECT_EQ(client.get(trophies + "normal").json("/data/1/pass"), "2");
    EXPECT_EQ(client.get(trophies + "hard").json("/data/1/pass"), "1");
}

TEST_F(Rankings, PagesMeetWithoutGapsAndOnlyTheFirstHasTheOwnRow) {
    std::vector<std::string> tokens;
    // They join out of order, so the list cannot simply follow the order of joining. By score it
    // reads a, b, c, d; b and c tie at 20, and b joined first.
    for (const auto& [name, score] : {std::pair{"d", 5}, {"b", 20}, {"c", 20}, {"a", 30}})
        tokens.push_back(client.join(name, score));
    const auto page = [&](int number, const std::string& token) {
        return client.get(fmt::format("gettoalranking.action?&p={}&n=2&token={}", number, token));
    };

    const Answer first = page(0, tokens[2]);
    const Answer second = page(1, tokens[2]);
    EXPECT_EQ(first.rowCount(), 2U);
    EXPECT_EQ(first.text("/hasmore"), "1");
    EXPECT_EQ(first.text("/data/1/name"), base64::encode("b"));
    EXPECT_EQ(second.text("/data/0/name"), base64::encode("c"));
    EXPECT_EQ(second.text("/data/0/rank"), "3");
    // The last page is full, yet nothing follows it. Counting the rows of a page would not tell
    // these two cases apart.
    EXPECT_EQ(second.text("/hasmore"), "0");
    EXPECT_EQ(page(2, tokens[2]).json("/data"), "[]");

    // The token belongs to c, who is third and so not on the first page. His own row there has to
    // equal the one that the second page lists.
    EXPECT_EQ(first.json("/ranking"), second.json("/data/0"));
    EXPECT_EQ(second.json("/ranking"), "");
    // An unknown token is no error: the list is the same and just the own row is missing.
    const Answer stranger = page(0, "stale");
    EXPECT_EQ(stranger.json("/data"), first.json("/data"));
    EXPECT_EQ(stranger.json("/ranking"), "");
}

TEST_F(Rankings, ADayCountsFromZeroAndKeepsEachPlayersFirstResult) {
    const std::string ann = client.join("Ann");
    const std::string bob = client.join("Bob");
    const std::string todays = "getdailyranking.action?&p=0&n=20&token=";
    EXPECT_EQ(client.uploadDaily(bob, yesterday, 40).status(), "0");
    // Yesterday's result does not count today, and without a result the answer has no "ranking" at
    // all.
    EXPECT_EQ(client.get(todays + bob).body, R"({"hasmore":"0","data":[],"status":"0"})");

    EXPECT_EQ(client.uploadDaily(ann, today, 754).status(), "0");
    // The second result is faster and is answered with success, but the first one, 754, stays.
    EXPECT_EQ(client.uploadDaily(ann, today, 30).status(), "0");
    // A request for the list can carry the player's own result. It is stored before the list is
    // made, so Bob's 75 is already in the answer. A row reads place, name and time, with places
    // from 0.
    const Answer withResult = client.get(todays + bob + "&dailydate=20240301&dailytime=75");
    EXPECT_EQ(withResult.json("/data"), R"(["0:Qm9i:75","1:QW5u:754"])");
    EXPECT_EQ(withResult.text("/ranking"), "0:Qm9i:75");
    EXPECT_EQ(client.get(todays + ann).text("/ranking"), "1:QW5u:754");

    EXPECT_EQ(client.get("getolddailyranking.action?&p=0&n=20&token=" + bob + "&dailydate=20240229").body,
              R"({"hasmore":"0","data":["0:Qm9i:40"],"ranking":"0:Qm9i:40"})");
    // The date is a plain number, so adding one is right only within a month; here it gives
    // 20240302.
    date = today + 1;
    EXPECT_EQ(client.get("clock.action").text("/data"), "20240302");
    EXPECT_EQ(client.get(todays + ann).json("/data"), "[]");
}

TEST_F(Rankings, APlaceFollowsEveryWriteAfterItWasFirstAskedFor) {
    const std::string ann = client.join("Ann", 50, 1, 3);
    const std::string bob = client.join("Bob", 100, 2, 2);
    // One row a page keeps most players off the page, so their place has to be worked out
    // separately from the list.
    const auto place = [&](const std::string& action, const std::string& token) {
        return client.get(action + "?&p=0&n=1&t=sdtrophyguanka&f=easy&token=" + token).json("/ranking/rank");
    };
    // These places are asked for before the uploads below, so an order that the server keeps from
    // now on must follow each of them.
    ASSERT_EQ(place("gettoalranking.action", ann), R"("2")");
    ASSERT_EQ(place("sdtrophyranking.action", bob), R"("2")");
    ASSERT_EQ(client.get("getdailyranking.action?&p=0&n=1&token=" + ann).json("/ranking"), "");

    EXPECT_EQ(client.uploadStatus(ann, 150, 1).status(), "0");
    const std::string cat = client.join("Cat", 120, 1, 9);
    // The scores are now 150, 120 and 100 for Ann, Cat and Bob. With trophies of 3, 9 and 2, Bob
    // is third on that list too.
    EXPECT_EQ(place("gettoalranking.action", ann), R"("1")");
    EXPECT_EQ(place("gettoalranking.action", cat), R"("2")");
    EXPECT_EQ(place("gettoalranking.action", bob), R"("3")");
    EXPECT_EQ(place("sdtrophyranking.action", bob), R"("3")");
    // A lower score that comes late takes nothing away.
    EXPECT_EQ(client.uploadStatus(ann, 10, 1).status(), "0");
    EXPECT_EQ(place("gettoalranking.action", ann), R"("1")");

    client.uploadDaily(bob, today, 90);
    EXPECT_EQ(client.get("getdailyranking.action?&p=0&n=1&token=" + bob).text("/ranking"), "0:Qm9i:90");
    client.uploadDaily(ann, today, 60);
    client.uploadDaily(cat, today, 90);
    // Ann's 60 moves Bob from 0 to 1. Cat ties with him at 90 and comes after him, having both
    // joined and uploaded later.
    EXPECT_EQ(client.get("getdailyranking.action?&p=0&n=1&token=" + bob).text("/ranking"), "1:Qm9i:90");
    EXPECT_EQ(client.get("getdailyranking.action?&p=0&n=1&token=" + cat).text("/ranking"), "2:Q2F0:90");
}

TEST_F(Rankings, ARefusedDailyResultDoesNotKeepThePlayerFromTheList) {
    const std::string ann = client.join("Ann");
    client.uploadDaily(client.join("Bob"), today, 75);
    // A negative time, the date of tomorrow and an unknown token, each sent along with the request
    // for the list. The list still comes, and holds Bob's result alone.
    for (const std::string& rest :
         {ann + "&dailydate=20240301&dailytime=-5", ann + "&dailydate=20240302&dailytime=5",
          std::string("stale&dailydate=20240301&dailytime=5")})
        EXPECT_EQ(client.get("getdailyranking.action?&p=0&n=20&token=" + rest).json("/data"),
                  R"(["0:Qm9i:75"])");
}

} // namespace
} // namespace sudoku::server
