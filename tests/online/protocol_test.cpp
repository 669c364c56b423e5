/*
 * Checks the functions that turn the player's data into requests and the server's replies into
 * rows, dates, puzzles and accounts, with no game or network running. The request tests compare
 * whole strings, because the order of fields, the spelling and the quoting are what the server
 * reads. The reply tests feed a status and a body straight to a parser, which answers with a
 * value, nothing, or a refusal that names a text key. Lists tolerate odd rows, whereas a date, a
 * puzzle or an account is taken whole or not at all.
 */
#include "driver/online_helpers.h"
#include "engine/data/text.h"
#include "online/daily/calendar_days.h"
#include "online/protocol/account_protocol.h"
#include "online/protocol/daily_protocol.h"
#include "online/protocol/dates.h"
#include "online/protocol/forum_protocol.h"
#include "online/protocol/ranking_protocol.h"

#include <gmock/gmock.h>

namespace sudoku::online {
namespace {

using testing::ElementsAre;

// The counts differ from one another, so two fields exchanged in a request would show.
const Progress progress{.score = 300,
                        .stage = 12,
                        .easy = 3,
                        .normal = 2,
                        .hard = 1,
                        .completed = "1 2 3 4 5 6",
                        .bestTimes = "7 0 0 0 0 0",
                        .averageTimes = "8 0 0 0 0 0"};

const std::string accountReply = R"({"status":"0","token":"t","name":"QWRh","head":"3","complete":"1",)"
                                 R"("besttime":"2","avgtime":"3","score":120,"easy":"9"})";

// Replaces only the first occurrence, which the callers rely on: replacing "0" in accountReply
// changes the status. The text must contain from, since replace throws when find comes back with
// npos.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

// "accepted" is not a text key, so a reply that unexpectedly passes fails the comparison with a
// readable word.
std::string_view refusalOf(const std::string& body, LoginSceneType form) {
    const auto answer = parseAccountReply({200, body}, form);
    return std::holds_alternative<Refusal>(answer) ? std::get<Refusal>(answer).textKey : "accepted";
}

// The stray "&" after the question mark is part of the expected text. An empty token leaves its
// parameter out altogether, as the first action shows against the second.
TEST(Requests, ListsAskInTheServersWords) {
    EXPECT_EQ(totalRankingAction(0, ""), "gettoalranking.action?&p=0&n=20");
    EXPECT_EQ(stageRankingAction(2, "T"), "getguankaranking.action?&p=2&n=20&token=T");
    // The level comes first and the page second: 2 becomes f=hard and 1 becomes p=1.
    EXPECT_EQ(trophyRankingAction(2, 1, "T"),
              "sdtrophyranking.action?&p=1&n=20&t=sdtrophyguanka&f=hard&token=T");
    EXPECT_EQ(pastDayRankingAction("20240314", 0, "T"),
              "getolddailyranking.action?&p=0&n=20&token=T&dailydate=20240314");
    // A pending result travels with the request for the list, its day and its seconds as separate
    // parameters; without one, both are left out.
    EXPECT_EQ(todaysRankingAction(0, "T", DailyResult{"20240315", "754"}),
              "getdailyranking.action?&p=0&n=20&token=T&dailydate=20240315&dailytime=754");
    EXPECT_EQ(todaysRankingAction(0, "T", std::nullopt), "getdailyranking.action?&p=0&n=20&token=T");
    EXPECT_EQ(topicListAction(1), "sddailyforumlist.action?&p=1&n=20");
    EXPECT_EQ(postListAction(20240315, 0), "sdpostlist.action?&p=0&n=20&postid=20240315");
    EXPECT_EQ(dailyPuzzleFile("20240315"), "everydaysd/2024/20240315.txt");
}

TEST(Requests, AccountsAndPostsAreSentInTheServersWords) {
    const PostRequest login = loginRequest({"Ada", "pw"}, progress);
    // The name and the password go into the body in base64, while the trophy counts go into the
    // query. Registration below uses the same counts in another order.
    EXPECT_EQ(login.action, "sdlogin.action?t=sdtrophyguanka&easy=3&normal=2&hard=1&r1=0&r2=0&r3=0&r4=0");
    EXPECT_EQ(login.body, R"({"name":"QWRh", "pwd":"cHc="})");

    const PostRequest registration = registrationRequest({"Ada", "pw"}, {}, progress);
    EXPECT_EQ(registration.action,
              "sdregister.action?easy=3&normal=2&hard=1&r1=0&r2=0&r3=0&r4=0&t=sdtrophyguanka");
    // Numbers are sent as strings here, and details that the player has not given go out as -1 or
    // empty.
    EXPECT_EQ(registration.body,
              R"({"name":"QWRh","pwd":"cHc=","head":"-1","nick":"","country":"-1","gender":"-1",)"
              R"("age":"-1","guanka":"12","score":"300","complete":"1 2 3 4 5 6",)"
              R"("besttime":"7 0 0 0 0 0","avgtime":"8 0 0 0 0 0"})");
    // This name is chosen because its base64 contains a plus and ends in equals signs. They must
    // be percent-encoded, since a bare plus in a query is commonly read as a space.
    EXPECT_EQ(nameCheckAction("~~~a"), "exist.action?username=fn5%2BYQ%3D%3D");
    // The token is escaped as JSON, so its quote cannot end the string early. The post is in
    // base64 and keeps its line break, and the two numbers stand without quotes.
    EXPECT_EQ(publishPostRequest(R"(a"b)", -1, "Hi\n", 20240315).body,
              R"({"token":"a\"b","senderHead":-1,"post":"SGkK", "postid":20240315})");
}

TEST(Replies, ABrokenOneFailsEverywhere) {
    // A body that reports success does not help when the HTTP status is 500 or 204, and a
    // truncated body fails even though its status field is complete.
    const std::vector<HttpReply> broken{{0, ""},
                                        {200, ""},
                                        {500, R"({"status":"0"})"},
                                        {204, R"({"status":"0"})"},
                                        {200, R"({"status":"0","data":[)"},
                                        {200, "\xff\xfe<html>"}};
    // These bodies are well-formed JSON that lacks the status string "0"; the number 0 does not
    // count as it.
    std::vector<HttpReply> withoutSuccess = broken;
    for (const char* body :
         {"[]", "{}", R"({"status":"3"})", R"({"status":"ok"})", R"({"status":""})", R"({"status":0})"})
        withoutSuccess.push_back({200, body});

    // Only the broken replies apply to these two parsers. A daily ranking may come without a
    // status, as "[]" does further down, and a name check answers an unknown status with a text.
    for (const HttpReply& reply : broken) {
        EXPECT_FALSE(parseDailyRanking(reply)) << reply.body;
        EXPECT_FALSE(parseNameCheck(reply)) << reply.body;
    }
    for (const HttpReply& reply : withoutSuccess) {
        // Several parsers share one expectation, so the trace names the body that got through.
        SCOPED_TRACE(reply.body);
        EXPECT_FALSE(parseTotalRanking(reply) || parseStageRanking(reply) || parseTrophyRanking(reply));
        EXPECT_FALSE(parseTopicList(reply) || parsePostList(reply) || isTextAccepted(reply));
        EXPECT_FALSE(parseServerDate(reply) || parseDailyPuzzle(reply));
        EXPECT_TRUE(std::holds_alternative<Refusal>(parseAccountReply(reply, LoginSceneType::Login)));
    }
}

TEST(Replies, ADateMustBeARealDay) {
    EXPECT_EQ(parseServerDate({200, R"({"data":"20240229"})"}), "20240229");
    // Two entries have eight characters and still are no date, which shows that the length alone
    // is not enough. It matters because the date becomes part of a file path, as in
    // dailyPuzzleFile. The last entry is a number instead of a string.
    for (const std::string data : {R"("20230229")", R"("20241301")", R"("2024031")", R"("202403150")",
                                   R"("-2024031")", R"("../../..")", R"("")", "20240315"})
        EXPECT_FALSE(parseServerDate({200, R"({"data":)" + data + "}"})) << data;
    // One topic with an impossible day fails the whole list, not just its own row.
    EXPECT_FALSE(
        parseTopicList({200, forumReply({topicEntry(20240315, 0, ""), topicEntry(2024, 0, "")}, false)}));
}

TEST(Replies, APuzzleMustAgreeWithAValidSolution) {
    const std::string game = dailyGame();
    // Whatever follows the 162 characters is ignored.
    EXPECT_EQ(parseDailyPuzzle({200, game + "\r\nand more"}), game);
    EXPECT_FALSE(parseDailyPuzzle({404, game}));
    // In turn: one character short, a given that contradicts the solution, a character that is no
    // digit, and a puzzle that agrees with its solution where the solution itself breaks the
    // rules.
    for (const std::string& body :
         {game.substr(0, 161), "9" + game.substr(1), "x" + game.substr(1), std::string(162, '1')})
        EXPECT_FALSE(parseDailyPuzzle({200, body})) << body;
}

TEST(Replies, RankingRowsSurviveOddEntries) {
    const auto page =
        parseTrophyRanking({200, rankingReply({rankingEntry(1, " A\r\nda \n", 7),
                                               R"({"rank":2,"name":"not base64!","pass":"x"})", "null"},
                                              true, rankingEntry(17, "Me", 42))});
    ASSERT_TRUE(page);
    const auto row = [](const char* rank, const char* name, const char* value, bool isOwn) {
        // The fourth field is left open, as these rows are not about it.
        return testing::FieldsAre(rank, name, value, testing::_, isOwn);
    };
    // The own row comes first although the server sends it apart. A name that is not base64 is
    // shown as it came, a count that is no number becomes 0, and a null entry still takes up a
    // row.
    EXPECT_THAT(page->rows, ElementsAre(row("17", "Me", "42", true), row("1", "Ada", "7", false),
                                        row("", "not base64!", "0", false), row("", "", "0", false)));
    // The own row is not counted, but the odd entries are.
    EXPECT_EQ(page->entryCount, 3);
    EXPECT_EQ(page->hasMore, true);

    // A space before the status is tolerated, an own entry without a name gives no row, and
    // hasMore stays unset because the reply does not mention it.
    const auto bare = parseTotalRanking({200, R"({"status":" 0","ranking":{"name":"","rank":"4"}})"});
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->rows.empty());
    EXPECT_FALSE(bare->hasMore.has_value());
}

TEST(Replies, DailyRowsAreThreeFieldsOrNone) {
    const auto page = parseDailyRanking(
        {200,
         R"({"ranking":"5:TWU=:600","data":["0:QWRh:3725","3::60","x:Qm8=:y",7,"2147483647:Qm8=:-5"]})"});
    ASSERT_TRUE(page);
    // The server counts ranks from 0, so 5 becomes 6, and 3725 seconds become 01:02:05. The entry
    // without a name and the bare 7 are dropped. An unreadable rank counts as 0 and an unreadable
    // or negative time as 00:00. The largest 32-bit rank must still go up by one without wrapping
    // round.
    EXPECT_THAT(page->rows,
                ElementsAre(RankingItem{"6", "Me", "10:00", 0, true}, RankingItem{"1", "Ada", "01:02:05"},
                            RankingItem{"1", "Bo", "00:00"}, RankingItem{"2147483648", "Bo", "00:00"}));
    // The two dropped entries are counted as well, so this is the number the server sent and not
    // the number of rows shown.
    EXPECT_EQ(page->entryCount, 5);
    EXPECT_TRUE(parseDailyRanking({200, "[]"}));
}

TEST(Replies, EndlessTextsAndPagesAreCutShort) {
    const std::string endless = "\xff" + std::string(100'000, 'x');
    const PostItem post =
        parsePostList({200, forumReply({postEntry(endless, endless)}, false)}).value().rows.at(0);
    EXPECT_TRUE(utf8::isValid(post.post));
    // The cut text is one character longer than the limit, counted in characters and not in bytes.
    EXPECT_EQ(utf8::length(post.post), maxPostCharacters + 1);
    EXPECT_LT(post.sender.size(), 200U);
    EXPECT_EQ(
        parsePostList({200, forumReply(std::vector(5000, postEntry("a", "b")), false)}).value().rows.size(),
        100U);
}

TEST(Replies, AnAccountComesWholeOrNotAtAll) {
    using enum LoginSceneType;
    const Account account = std::get<Account>(parseAccountReply({200, accountReply}, Login));
    EXPECT_EQ(account.progress.score, 120);
    // The reply gives easy as the string "9", and the account keeps 0, while the score, sent as a
    // number, is taken.
    EXPECT_EQ(account.progress.easy, 0);
    // In turn: an empty token, no token, a head that is a number, no average times, and a status
    // that is not "0". Any one of them refuses the account instead of leaving it half filled.
    for (const auto& [from, to] : {std::pair{R"("t")", R"("")"},
                                   {R"("token")", R"("other")"},
                                   {R"("head":"3")", R"("head":3)"},
                                   {R"("avgtime")", R"("other")"},
                                   {R"("0")", R"("ok")"}})
        EXPECT_EQ(refusalOf(replaced(accountReply, from, to), Login), "REGISTER_SCENE_FAILURE") << from;

    // The meaning of a status depends on the form: 1 is a wrong password only at login, and 2 is a
    // taken name only at registration.
    EXPECT_EQ(refusalOf(R"({"status":" 1"})", Login), "REGISTER_SCENE_USERNAME_PWD_WRONG");
    EXPECT_EQ(refusalOf(R"({"status":"2"})", Login), "REGISTER_SCENE_FAILURE");
    EXPECT_EQ(refusalOf(R"({"status":"1"})", Register), "REGISTER_SCENE_FAILURE");
    EXPECT_EQ(refusalOf(R"({"status":"2"})", Register), "REGISTER_SCENE_USERNAME_EXIST");
    EXPECT_EQ(parseNameCheck({200, R"({"status":"free"})"}).value().textKey, "REGISTER_SCENE_INVALID_TEXT");
}

TEST(SingleLine, DropsLineBreaksBeforeTrimming) {
    // Trimming first would stop at the line break and leave the space before it, giving "ab cd "
    // with a blank at the end. Only spaces are trimmed, so the tab below stays.
    EXPECT_EQ(singleLine("  ab cd \r\n"), "ab cd");
    EXPECT_EQ(singleLine("\ta\nb"), "\tab");
}

TEST(CalendarDays, RunBackInWeeksFromSundayToSaturday) {
    // The list starts with the day before the given one and runs back 30 days. The fields are the
    // date, the weekday with Sunday as 0, and the week, which goes up by one on stepping back from
    // Sunday 3 March to Saturday 2 March.
    const std::vector<CalItem> days = calendarDays("20240307");
    ASSERT_EQ(days.size(), 30U);
    EXPECT_THAT(days[0], testing::FieldsAre("20240306", 3, 0));
    EXPECT_THAT(days[3], testing::FieldsAre("20240303", 0, 0));
    EXPECT_THAT(days[4], testing::FieldsAre("20240302", 6, 1));
    EXPECT_THAT(days[6], testing::FieldsAre("20240229", 4, 1));
    EXPECT_THAT(days[29], testing::FieldsAre("20240206", 2, 4));
    EXPECT_EQ(daysBefore("20240101", 1), "20231231");
}

} // namespace
} // namespace sudoku::online
