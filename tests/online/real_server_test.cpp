/*
 * Plays whole stories through the game's own pages against a companion server running in the test,
 * with no scripted replies. Games made by newDevice share that server, and a protocol client
 * stands in for the other players, so what one side uploads must appear on the other. A test
 * usually registers through the form, since the server has to know the token before it takes a
 * result or a post. The server's day is fixed, which keeps the dates and the calendar the same on
 * any day the tests run.
 */
#include "engine/widgets/edit_box.h"
#include "online/forum/sd_post_and_comment_list.h"
#include "online/forum/text_form_scene.h"
#include "online/online_fixture.h"
#include "server/client/protocol_client.h"
#include "server/game_server.h"
#include "services/account.h"
#include "services/stats/score_utility.h"
#include "support/temporary_folder.h"
#include "ui/widgets/buttons.h"

namespace sudoku::online {
namespace {

constexpr int todayId = 20240315;

/// Players on devices of their own, with the companion server between them.
class RealServer : public testing::Test {
protected:
    // A new game starts from the sample state and shares nothing with another device but the
    // server.
    Game newDevice() const { return Game::leftWith(Game::sample(), {.serverUrl = server.baseUrl()}); }

    static void press(Game& game, std::string_view key) {
        tapKey(game, key);
        settle(game);
    }
    static void submit(Game& game, const std::vector<std::string>& texts) {
        fillIn(game, texts);
        // The button is found by its type and not by its text, so the same helper serves the
        // login, post and feedback forms.
        game.tap(*game.find<Image9SpriteButton>()).wait(0.3s);
        settle(game);
    }
    /// Ends on the profile page.
    static void registerAs(Game& game, const std::string& name) {
        // The password is the same for any name, so a later login can use it.
        open(game, [] { return pageRouter().profile(); });
        press(game, "ME_SCENE_LOGIN_TITLE");
        submit(game, {name, "open sesame"});
    }

    // The order of these members matters: the server needs the folder for as long as it runs, and
    // the client needs the server's address. Members are built from top to bottom and destroyed
    // the other way round.
    TemporaryFolder folder;
    server::GameServer server{{.dataFolder = folder.path(),
                               .hashCost = server::HashCost::cheapest(),
                               .today = [] { return todayId; }}};
    server::ProtocolClient others{server.baseUrl()};
};

TEST_F(RealServer, AnAccountFollowsThePlayerToAnotherDevice) {
    {
        Game first = newDevice();
        first.showBlankPage();
        // The 125 seconds and the 640 points come back on the second device as "02:05" and "640
        // points".
        ScoreUtility::getInstance()->updateUserStatus(GameLevelType::Beginner, 3, 125, 200, 640);
        // The blanks around the name are dropped, while the quotes and the characters outside
        // ASCII have to survive the whole way there and back.
        registerAs(first, " Zoë \"数\" ");
        ASSERT_TRUE(first.showsText("Zoë \"数\""));
        settle(first.tapPicture("default-head.png"));
        settle(first.tapPicture("p9.png"));
    }
    Game second = newDevice();
    // The name without blanks is already taken, which shows that it was trimmed before it was
    // stored.
    registerAs(second, "Zoë \"数\"");
    EXPECT_TRUE(showsKey(second, "REGISTER_SCENE_USERNAME_EXIST"));

    press(second, "LOGIN_SCENE_TITLE");
    submit(second, {"Zoë \"数\"", "a guess"});
    EXPECT_TRUE(showsKey(second, "REGISTER_SCENE_USERNAME_PWD_WRONG"));
    submit(second, {"Zoë \"数\"", "open sesame"});
    EXPECT_TRUE(second.showsText("640 points") && second.showsText("02:05") && second.showsPicture("p9.png"));
    const std::string token = userToken();
    // An empty token would be found in any line of the log, so the check below needs a real one.
    ASSERT_FALSE(token.empty());
    EXPECT_THAT(second.log(), testing::Each(testing::Not(testing::AnyOf(testing::HasSubstr("open sesame"),
                                                                        testing::HasSubstr(token)))));
}

TEST_F(RealServer, TodaysWinShowsInTheRankings) {
    // Ada's 500, 7 and 2 are the values looked for in the total, stage and trophy rankings, and
    // her 3000 seconds read as 50:00 in the daily one.
    others.uploadDaily(others.join("Ada", 500, 7, 2), todayId, 3000);
    Game game = newDevice();
    registerAs(game, "Robin");
    open(game, [] { return pageRouter().dailyChallenge(); });
    press(game, "DAILY_SUDOKU_DIALOG_BTN_PLAY");
    game.waitForBoard().win();

    // Opened again after the win, the daily page offers the ranking instead of the start.
    open(game, [] { return pageRouter().dailyChallenge(); });
    press(game, "RESULT_DIALOG_BTN_DAILY_RANKING");
    EXPECT_TRUE(game.showsText("Robin(Me)") && game.showsText("Ada") && game.showsText("50:00"));
    open(game, [] { return pageRouter().totalRanking(); });
    EXPECT_TRUE(game.showsText("Robin(Me)") && game.showsText("80") && game.showsText("500"));
    open(game, [] { return pageRouter().stageRanking(); });
    EXPECT_TRUE(game.showsText("Ada") && game.showsText("7"));
    open(game, [] { return pageRouter().trophyRanking(0); });
    EXPECT_TRUE(game.showsText("Ada") && game.showsText("2"));
}

TEST_F(RealServer, AResultSentWithAStaleTokenIsKeptForTheNextLogin) {
    others.uploadDaily(others.join("Ada"), todayId, 3000);
    Game game = newDevice();
    game.showBlankPage();
    // This login is only stored on the device, so the server does not know its token. It still
    // sends the list, but does not take the result.
    storeLogin(game, "Robin");
    game.store(KNewestDailyFightResult, "20240315:754").store(KNewestDailyFightResultDirty, 1);
    open(game, [] { return pageRouter().dailyRanking(today, true); });
    EXPECT_TRUE(game.showsText("Ada"));

    // Without a token the profile page offers the login again, which registerAs needs.
    game.store(KUserToken, "");
    registerAs(game, "Robin");
    open(game, [] { return pageRouter().dailyRanking(today, true); });
    // The 754 seconds arrive with the new token as 12:34, and only then is the mark cleared.
    EXPECT_TRUE(game.showsText("Robin(Me)") && game.showsText("12:34"));
    EXPECT_EQ(game.storedInteger(KNewestDailyFightResultDirty), 0);
}

TEST_F(RealServer, APastDayIsPlayedFromTheCalendarAndMarked) {
    // The day is 8 March, a week before the server's today, and 75 seconds read as 01:15.
    others.uploadDaily(others.join("Ada"), 20240308, 75);
    Game game = newDevice();
    open(game, [] { return pageRouter().dailyChallenge(); });
    press(game, "DAILY_SUDOKU_SCENE_Old_CHALLENGE_BTN");
    game.tapText("8");
    press(game, "OLD_DAILY_CHALLENGE_RANKING_BTN_TITLE");
    EXPECT_TRUE(game.showsText("Ada") && game.showsText("01:15"));

    settle(game.pressBack());
    press(game, "PLAY");
    game.waitForBoard().win();
    settle(game.pressBack());
    EXPECT_TRUE(game.showsPicture("old-fight-win.png"));
    // The picture for a win takes the place of the day's number.
    EXPECT_FALSE(game.showsText("8"));
}

TEST_F(RealServer, PostsAreReadAndWrittenAndFeedbackArrives) {
    others.publish(others.join("Ada"), todayId, "First!");
    Game game = newDevice();
    registerAs(game, "Robin");
    open(game, SdPostAndCommentList::createDailyForumScene);
    // 14 February is 30 days before today and so the 31st topic. At twenty topics a page it lies
    // on the second page, which the first scroll loads and the second reaches the end of.
    scrollToEnd(game);
    scrollToEnd(game);
    EXPECT_TRUE(game.showsText("2024/02/14"));

    // Back at the top, the name of the last poster is tapped to open today's topic.
    settle(game.turnWheel({700, 1000}, 40).wait(0.3s).tapText("Ada"));
    press(game, "SD_FORUM_PUBLISH_BTN");
    submit(game, {"Two\n\"lines\""});
    EXPECT_TRUE(game.showsText("Two\n\"lines\"") && game.showsText("First!"));
    EXPECT_TRUE(showsKey(game, "HELP_SCENE_START"));

    open(game, [] { return pageRouter().feedback(); });
    submit(game, {"Thank you"});
    EXPECT_TRUE(showsKey(game, "Done"));
}

TEST_F(RealServer, RefusesAnEndlessNameAndTakesTheLongestTextsThatTheFormsAllow) {
    const std::string endless(20'000, 'a');
    Game game = newDevice();
    registerAs(game, endless);
    EXPECT_FALSE(isLoggedIn()) << "the form takes any name, and the server refuses this one";
    EXPECT_GT(game.findAll<EditBox>().front()->text().size(), 40U)
        << "the name field stops only at the box's own end";
    // Forty characters are still accepted as a name.
    registerAs(game, std::string(40, 'a'));
    ASSERT_TRUE(isLoggedIn());

    open(game, [] { return PostEditScene::createScene(todayId); });
    submit(game, {endless});
    // The long text went through the editor, and the server is asked directly whether the post was
    // stored.
    EXPECT_EQ(others.get("sdpostlist.action?&p=0&n=20&postid=20240315").rowCount(), 1U);
    open(game, FeedbackScene::createScene);
    submit(game, {endless});
    EXPECT_TRUE(showsKey(game, "Done"));
}

} // namespace
} // namespace sudoku::online
