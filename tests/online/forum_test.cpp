/*
 * Drives the forum, its post editor and the feedback form against a scripted server, then checks
 * what the player sees and which requests went out. The fixture scripts a daily puzzle and a full
 * first page of posts before a test body runs, and a reply scripted later takes over for the
 * requests it matches. A reply must therefore be in place, or held back, before the step that
 * sends its request. Request counts run from the start of the game, so a test that opens a page
 * twice counts both visits.
 */
#include "engine/widgets/edit_box.h"
#include "engine/widgets/table_view.h"
#include "online/forum/sd_post_and_comment_list.h"
#include "online/online_fixture.h"
#include "play/hello_world.h"
#include "services/text/localizable_util.h"
#include "ui/widgets/indicators.h"

namespace sudoku::online {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Numbers run on from first, so page 0 starts at 1 and ends with "Post 20", and page 1 starts at
// 21. The tail goes behind the number and can make the rows taller.
std::string pageOfPosts(int first, bool hasMore, const std::string& tail = {}) {
    const auto entry = [&](int number) { return postEntry("Ada", "Post " + std::to_string(number) + tail); };
    return forumReply(entries(first, 20, entry), hasMore);
}

class Forum : public OnlinePage {
protected:
    Forum() {
        scriptDailyChallenge(game);
        game.http().reply("sdpostlist", 200, pageOfPosts(1, true));
    }

    void openPosts() { openPage(SdPostAndCommentList::createPostListScene(20240315, true)); }
    // The login has to be stored first, since without an account the publish button brings a
    // notice instead of the editor. The text is left in the editor, unsent.
    void writePost(const std::string& text) {
        storeLogin(game, "Robin");
        openPosts();
        press("SD_FORUM_PUBLISH_BTN");
        fillIn(game, {text});
    }
};

TEST_F(Forum, OnlyTheTopTopicIsTodaysChallenge) {
    storeLogin(game, "Robin");
    game.http().reply("sddailyforumlist", 200,
                      forumReply({topicEntry(20240315, 3, "Ada"), topicEntry(20240314, 0, "")}, false));
    // Both topics go through the same steps, and only the day decides the outcome. Neither action
    // name contains the other, so a count of one for each ranking also shows that the second topic
    // did not ask for today's list.
    for (const auto& [title, mode, ranking] :
         {std::tuple{"2024/03/15", PlayMode::DailyFight, "getdailyranking"},
          {"2024/03/14", PlayMode::Fight, "getolddailyranking"}}) {
        openPage(SdPostAndCommentList::createDailyForumScene());
        settle(game.tapText(title));
        press("SD_FORUM_RANKING_BTN_TITLE");
        EXPECT_EQ(queries(ranking).size(), 1U);
        settle(game.pressBack());
        press("HELP_SCENE_START");
        ASSERT_TRUE(game.find<HelloWorld>());
        EXPECT_EQ(game.find<HelloWorld>()->playMode(), mode);
    }
}

TEST_F(Forum, ATopicShowsItsLastPosterOnlyWhenThereIsOne) {
    // Both topics carry a head, but the second has no sender. Head 12 is drawn with the default
    // picture, while head 3 would bring p3.png if the head alone decided.
    game.http().reply("sddailyforumlist", 200,
                      forumReply({R"({"id":20240315,"postnum":2,"lastsender":"QWRh","lastsenderhead":12,)"
                                  R"("lasttime":1710500000})",
                                  R"({"id":20240314,"postnum":0,"lastsender":"","lastsenderhead":3,)"
                                  R"("lasttime":1710400000})"},
                                 false));
    openPage(SdPostAndCommentList::createDailyForumScene());
    EXPECT_TRUE(game.showsText("Ada") && game.showsPicture("default-head.png"));
    EXPECT_TRUE(game.showsText("2024/03/14"));
    EXPECT_FALSE(game.showsPicture("p3.png"));
}

TEST_F(Forum, WritingAndPlayingAskForAnAccount) {
    openPosts();
    press("HELP_SCENE_START");
    EXPECT_TRUE(shows("DAILY_SUDOKU_SCENE_NO_LOGIN_WARING"));
    // The login warning has to go before the publish button can be pressed.
    game.pressBack();
    press("SD_FORUM_PUBLISH_BTN");
    EXPECT_TRUE(shows("SD_FORUM_EDIT_TEXT_NO_REGISTER"));
    press("OK");
    EXPECT_TRUE(shows("REGISTER_HEAD_SELECT_TEXT"));
}

TEST_F(Forum, AnUnsoundPuzzleLeavesJustThePosts) {
    // The length is right, 81 cells of puzzle and 81 of solution, but a grid of ones is no
    // solution. The posts must not depend on the puzzle, so only the start button is missing.
    game.http().reply("everydaysd/", 200, std::string(162, '1'));
    openPosts();
    EXPECT_TRUE(game.showsText("Post 1"));
    EXPECT_FALSE(shows("HELP_SCENE_START"));
}

TEST_F(Forum, ARefusedPageIsAFailureAndNotAnEmptyForum) {
    openPosts();
    // The first page is already in, so this refusal meets the request for the second page, and the
    // twenty posts must stay.
    game.http().reply("sdpostlist", 200, R"({"status":"1"})");
    scrollToEnd(game);
    EXPECT_TRUE(showsKey(game.wait(1s), failureKey));
    EXPECT_TRUE(game.showsText("Post 20"));

    game.wait(2s);
    chooseFromMenu("SD_FORUM_LIST_REFRESH_BTN");
    EXPECT_TRUE(shows(failureKey));

    // An accepted reply with no rows is a different case from a refusal: it replaces the failure
    // with the message for an empty day.
    game.http().reply("sdpostlist", 200, forumReply({}, false));
    chooseFromMenu("SD_FORUM_LIST_REFRESH_BTN");
    EXPECT_TRUE(shows("SD_FORUM_LIST_EMPTY"));
    EXPECT_FALSE(shows(failureKey));
}

TEST_F(Forum, ADayWithoutPostsSaysSoInTheMiddleOfThePageAndAFailureInTheMiddleOfTheList) {
    game.http().reply("sdpostlist", 200, forumReply({}, false));
    openPosts();
    ASSERT_TRUE(shows("SD_FORUM_LIST_EMPTY"));
    EXPECT_NEAR(game.shown<ErrorLayer>().worldFrame().center().y, visibleSize().height / 2, 1);
    // Measured while the empty list is on show, then used for the second visit, which has the same
    // layout.
    const float listMiddle = game.shown<TableView>().worldFrame().center().y;
    // Were the two middles close together, the checks on either side could not tell one position
    // from the other.
    ASSERT_GT(std::abs(listMiddle - visibleSize().height / 2), 100);

    game.http().reply("sdpostlist", 500, "");
    openPosts();
    ASSERT_TRUE(shows(failureKey));
    EXPECT_NEAR(game.shown<ErrorLayer>().worldFrame().center().y, listMiddle, 1);
}

// Unlike the rankings' messages, the forum's never wrap, and a long one shrinks rather than leave the screen.
TEST(ForumMessages, StandInOneLineWithinTheScreen) {
    for (const auto& [locale, width] :
         {std::pair{"en", 1080.0F}, {"de", 1440.0F}, {"ru", 1080.0F}, {"ja", 1080.0F}, {"ja", 1440.0F}}) {
        Game game = Game::leftWith(Game::sample(), {.visibleWidth = width, .locale = locale});
        game.showBlankPage();
        scriptDailyChallenge(game);
        for (const auto& [status, body, key] : {std::tuple{200, forumReply({}, false), "SD_FORUM_LIST_EMPTY"},
                                                {500, std::string(), failureKey}}) {
            game.http().reply("sdpostlist", status, body);
            open(game, [] { return SdPostAndCommentList::createPostListScene(20240315, true); });
            const std::optional<Shown> message = game.screen().findText(getLocalString(key));
            ASSERT_TRUE(message) << locale << " " << key;
            const auto where = ::testing::Message() << locale << " " << width << " " << key;
            // At most one line high means that the text did not wrap, and more than half a line
            // means that it did not shrink beyond reading.
            EXPECT_LE(message->frame.height, Typesetter::lineHeight(64)) << where;
            EXPECT_GT(message->frame.height, Typesetter::lineHeight(64) / 2) << where;
            EXPECT_GE(message->frame.left(), 0) << where;
            EXPECT_LE(message->frame.right(), width) << where;
        }
    }
}

TEST_F(Forum, ARefreshDropsThePageInFlight) {
    game.http().hold("&p=1");
    openPosts();
    // Reaching the end sends the request for page 1, which stays open across the refresh.
    scrollToEnd(game);
    chooseFromMenu("SD_FORUM_LIST_REFRESH_BTN");
    ASSERT_TRUE(game.http().answer("&p=1", 200, pageOfPosts(21, false)));
    // Had the late answer been taken, posts 21 to 40 would have joined or replaced the refreshed
    // list.
    EXPECT_TRUE(game.frame().showsText("Post 1"));
    // One request comes from the opening and one from the refresh. The puzzle is asked for only
    // once, because a refresh reloads just the posts.
    EXPECT_EQ(queries("&p=0").size(), 2U);
    EXPECT_EQ(queries("everydaysd/").size(), 1U);
}

TEST_F(Forum, ANewPageMovesOnByTheFirstPagesRowsAndAnEmptyOneStillCounts) {
    game.http().reply("&p=1", 200, pageOfPosts(21, true, "\n\n\n\n\n\nlong"));
    // No rows, yet the server promises more. Page 3 has no reply of its own and gets the one from
    // the constructor.
    game.http().reply("&p=2", 200, forumReply({}, true));
    openPosts();
    const float firstPageHeight = game.find<TableView>()->contentSize().height;
    scrollToEnd(game);
    // The first page has 20 rows, so a height of 4000 would make a row 200 and the offset -3900.
    EXPECT_FLOAT_EQ(game.find<TableView>()->offset(), -19.5F * firstPageHeight / 20)
        << "half a new row on, reckoned at the first page's rows, however tall the new ones";

    // The first scroll asks for page 2 and the second for page 3. If the empty page did not count,
    // page 2 would be asked for twice.
    scrollToEnd(game);
    scrollToEnd(game);
    EXPECT_EQ(queries("&p=2").size(), 1U);
    EXPECT_EQ(queries("&p=3").size(), 1U);
}

TEST_F(Forum, DrawsTheTallestAndTheMostBrokenPosts) {
    // The byte c3 opens a two-byte character, but 28 is a plain "(" and cannot finish it, so the
    // name shows a replacement character and then the bracket. The tags in the second post must
    // appear as typed and not act as markup.
    game.http().reply("sdpostlist", 200,
                      forumReply({postEntry("\xc3\x28", "a" + std::string(50'000, '\n')),
                                  postEntry(std::string(9000, 'W'), "<b>\xff</b>")},
                                 false));
    openPosts();
    game.render();
    EXPECT_TRUE(game.showsText("\uFFFD("));
    scrollToEnd(game);
    game.render();
    EXPECT_TRUE(game.showsText("<b>\uFFFD</b>"));
}

TEST_F(Forum, AFailedPostKeepsItsTextAndIsSentOnlyOnceAtATime) {
    game.http().hold("sdpublishpost");
    writePost("Hello");
    press("FEEDBACK_BTN_SUBMIT");
    // The first request is still open, so this press must send nothing.
    press("FEEDBACK_BTN_SUBMIT");
    ASSERT_EQ(queries("sdpublishpost").size(), 1U);

    // Success is the exact text "0", so "00" is a failure although it also reads as zero.
    game.http().answer("sdpublishpost", 200, R"({"status":"00"})");
    EXPECT_TRUE(showsKey(game.wait(1s), failureKey));
    EXPECT_EQ(game.find<EditBox>()->text(), "Hello");
    // Only the opening has loaded the list; a failed post does not reload it.
    EXPECT_EQ(queries("sdpostlist").size(), 1U);
}

TEST_F(Forum, LeavingJustAfterAPostClosesOnlyTheEditor) {
    game.http().reply("sdpublishpost", 200, R"({"status":"0"})");
    writePost("Hello");
    // Tapped without settling, so that the back key arrives while the editor is still about to
    // close by itself. If both closed a page, the forum would go too.
    tapKey(game, "FEEDBACK_BTN_SUBMIT");
    game.frame().pressBack().wait(1s);
    EXPECT_TRUE(game.showsText("Post 1"));
    // The second request is the reload that shows the new post.
    EXPECT_EQ(queries("sdpostlist").size(), 2U);
}

TEST_F(Forum, FeedbackNamesTheDeviceAndSendsTheTextAsTyped) {
    // Without a stored id, sending must make one up and keep it, as the pattern and the query
    // check below.
    game.store(KAppDeviceId, "");
    game.http().reply("submitfeedback", 200, R"({"status":"0"})");
    openPage(pageRouter().feedback());
    const Rect box = game.find<EditBox>()->worldFrame();
    // The y is set to 0 on both sides, so only the left edge and the size are compared.
    EXPECT_EQ(Rect(box.x, 0, box.width, box.height), Rect(40, 0, 1360, 600)) << "the whole of its background";
    // The box is still empty, and an empty text is not sent.
    press("FEEDBACK_BTN_SUBMIT");
    EXPECT_THAT(queries("submitfeedback"), IsEmpty());

    fillIn(game, {"Say \"hi\"\nplease"});
    press("FEEDBACK_BTN_SUBMIT");
    EXPECT_THAT(game.storedText(KAppDeviceId), testing::MatchesRegex("user_[0-9]+_[0-9]+"));
    ASSERT_THAT(queries("submitfeedback"), ElementsAre("userid=" + game.storedText(KAppDeviceId)));
    // The body is the bare text and not JSON, so neither the quotes nor the line break are
    // escaped.
    EXPECT_EQ(game.http().requests("submitfeedback")[0].body, "Say \"hi\"\nplease");
    EXPECT_TRUE(shows("Done"));
    EXPECT_EQ(game.find<EditBox>()->text(), "");
}

} // namespace
} // namespace sudoku::online
