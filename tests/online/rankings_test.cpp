/*
 * Opens the total, stage, trophy and daily rankings against a scripted server and checks rows,
 * messages, menus and the queries sent. The pages load further rows as the list is scrolled and
 * start anew when a login is announced, so several tests hold a reply back and let it arrive after
 * the page has moved on or gone. Results still owed to the server are set up through stored
 * values, and they have to be stored before the page opens if its request is to carry them.
 */
#include "engine/widgets/table_view.h"
#include "online/forum/sd_post_and_comment_list.h"
#include "online/online_fixture.h"
#include "services/notifications.h"
#include "ui/widgets/header_layer.h"

namespace sudoku::online {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The value falls as the rank rises, so player 1 has 599 and player 20 has 580. The own entry is
// separate from the twenty rows.
std::string pageOfPlayers(int firstRank, bool hasMore, const std::string& ownEntry = {}) {
    const auto entry = [](int rank) {
        return rankingEntry(rank, "Player " + std::to_string(rank), 600 - rank);
    };
    return rankingReply(entries(firstRank, 20, entry), hasMore, ownEntry);
}

class Rankings : public OnlinePage {
protected:
    // The login is stored before it is announced, because the pages reload on the notification and
    // take the token from the store.
    void logIn() {
        storeLogin(game, "Robin");
        runtime().notifications().post(KNotificationLoginSucceed);
    }
    // A larger value is higher on the screen. The text has to be showing, as value() throws when
    // nothing is found.
    float heightOf(std::string_view text) const { return game.screen().findText(text).value().frame.y; }
    // The result reads as the day, a colon and the seconds, such as "20240315:754". The second
    // value marks it as not yet taken by the server.
    void storePendingResult(std::string_view result) {
        game.store(KNewestDailyFightResult, result).store(KNewestDailyFightResultDirty, 1);
    }
    bool isResultPending() { return game.storedInteger(KNewestDailyFightResultDirty) != 0; }
};

TEST_F(Rankings, ShowTheOwnRowAboveTheServersOrder) {
    storeLogin(game, "Robin");
    game.http().reply("gettoalranking", 200, pageOfPlayers(1, true, rankingEntry(77, "Robin", 120)));
    openPage(pageRouter().totalRanking());

    EXPECT_THAT(queries("gettoalranking"), ElementsAre("&p=0&n=20&token=secret-token"));
    // Rank 77 stands above rank 1 because the own row is pinned to the top and not sorted in.
    EXPECT_GT(heightOf("Robin(Me)"), heightOf("Player 1"));
    EXPECT_GT(heightOf("Player 1"), heightOf("Player 2"));
    EXPECT_TRUE(game.showsText("Level 3"));
    // With a login stored, the total ranking has no menu button.
    EXPECT_FALSE(game.showsPicture("menu-btn.png"));
}

TEST_F(Rankings, LoadPageAfterPageUntilTheServerHasNoMore) {
    game.http().reply("&p=0", 200, pageOfPlayers(1, true));
    game.http().reply("&p=1", 200, pageOfPlayers(21, false));
    openPage(pageRouter().stageRanking());
    game.fling({700, 300}, {700, 2200}).wait(2s);

    // The list has moved on by 19.5 of the first page's 20 rows, which is 3900 at 200 a row, so
    // the new rows begin to show.
    EXPECT_FLOAT_EQ(game.find<TableView>()->offset(), -3900);
    EXPECT_GT(heightOf("Player 20"), heightOf("Player 21"));
    scrollToEnd(game);
    EXPECT_TRUE(game.showsText("Player 40"));
    // The second page said that there was no more, so scrolling to its end must not ask for page
    // 2.
    EXPECT_THAT(queries("getguankaranking"), ElementsAre("&p=0&n=20", "&p=1&n=20"));
}

TEST_F(Rankings, AFailedLaterPageIsReportedOnceAndAskedForAgain) {
    game.http().reply("&p=0", 200, pageOfPlayers(1, true));
    openPage(pageRouter().totalRanking());
    // Page 1 has no reply scripted and so fails. The wheel turns far beyond the end, yet the
    // failure must not set off one request after another.
    game.turnWheel({700, 1000}, -20).wait(1s);
    EXPECT_TRUE(shows(failureKey));
    EXPECT_TRUE(game.showsText("Player 20"));
    EXPECT_EQ(queries("&p=1").size(), 1U);

    game.http().reply("&p=1", 200, pageOfPlayers(21, false));
    // A new scroll to the end is what asks for the failed page again.
    scrollToEnd(game);
    EXPECT_TRUE(game.showsText("Player 21"));
}

TEST_F(Rankings, ALoginDropsThePageInFlightAndStartsAnew) {
    game.http().reply("&p=0", 200, pageOfPlayers(1, true));
    game.http().hold("&p=1");
    openPage(pageRouter().totalRanking());
    scrollToEnd(game);
    chooseFromMenu("LOGIN_SCENE_BTN_REGISTER");
    ASSERT_TRUE(shows("REGISTER_HEAD_SELECT_TEXT"));

    // Only a request that carries a token gets this reply, so the own row below proves that the
    // list was loaded anew after the login.
    game.http().reply("&token=", 200, pageOfPlayers(1, false, rankingEntry(77, "Robin", 0)));
    logIn();
    // This answer belongs to the list from before the login. It offers more pages, whereas the new
    // list has just one, so taking it would mix the two.
    ASSERT_TRUE(game.http().answer("&p=1", 200, pageOfPlayers(21, true)));
    settle(game.pressBack());
    EXPECT_TRUE(game.showsText("Robin(Me)"));
    EXPECT_FALSE(game.showsPicture("menu-btn.png"));
    scrollToEnd(game);
    EXPECT_TRUE(game.showsText("Player 20"));
}

TEST_F(Rankings, RequestsEndWithThePageHoweverItLeaves) {
    game.http().reply("&p=0", 200, pageOfPlayers(1, true));
    game.http().hold("&p=1");
    // The page can go by the player's back key or by a call on the scene stack, and either way
    // must end its open request.
    for (const bool byBackKey : {true, false}) {
        openPage(pageRouter().totalRanking());
        scrollToEnd(game);
        if (byBackKey)
            game.pressBack();
        else
            runtime().scenes().popToLevel(1);
        // One frame runs first, so that the page has gone when the failure arrives; no message may
        // then appear over the page beneath.
        ASSERT_TRUE(game.frame().http().answer("&p=1", 500, ""));
        EXPECT_FALSE(showsKey(game.wait(1s), failureKey));
    }
}

TEST_F(Rankings, EachTrophyTabKeepsItsOwnList) {
    // Only the middle level has a reply, so the tab that opens first fails while its neighbour has
    // a list.
    game.http().reply("f=normal", 200, rankingReply({rankingEntry(1, "Norma", 42)}, false));
    openPage(pageRouter().trophyRanking(2));
    EXPECT_TRUE(shows(failureKey));

    press("SETTING_LEVEL_VALUE_MEDIUM");
    EXPECT_TRUE(game.showsText("Norma") && game.showsText("42"));
    EXPECT_FALSE(shows(failureKey));
    // Three requests have gone out although only two tabs were looked at.
    EXPECT_EQ(queries("sdtrophyranking").size(), 3U);

    logIn();
    // The login empties the lists at once, but the new requests wait: none has gone out after 0.8
    // seconds, and the rows are back 0.4 seconds later.
    EXPECT_FALSE(game.wait(0.8s).showsText("Norma"));
    EXPECT_THAT(queries("&token="), IsEmpty());
    EXPECT_TRUE(game.wait(0.4s).showsText("Norma"));
    EXPECT_EQ(queries("&token=").size(), 3U);
}

TEST_F(Rankings, OpeningThemSendsWhatTheServerLacks) {
    storeLogin(game, "Robin");
    game.store(KSettingUserDataDirty, 1).store(KNewestTrophyFightResultDirty, 1);
    // The stage ranking leaves the owed data alone. The total ranking sends the player's status,
    // and the trophy ranking sends the trophies.
    openPage(pageRouter().stageRanking());
    EXPECT_THAT(queries("uploadstatus"), IsEmpty());
    openPage(pageRouter().totalRanking());
    EXPECT_EQ(queries("uploadstatus").size(), 1U);
    openPage(pageRouter().trophyRanking(0));
    EXPECT_EQ(queries("sdtrophyupdate").size(), 1U);
}

TEST_F(Rankings, ADailyResultStaysOwedUntilTheServerHasTakenIt) {
    storeLogin(game, "Robin");
    game.http().hold("getdailyranking");
    // ASSERT_TRUE may be used here because the lambda returns nothing. If it fails, it leaves only
    // the lambda and not the test.
    const auto answer = [this](const std::string& body) {
        ASSERT_TRUE(game.http().answer("getdailyranking", 200, body));
        game.frame();
    };

    openPage(pageRouter().dailyRanking(today, true));
    // Stored after the request has left, so the reply to that request says nothing about this
    // result.
    storePendingResult("20240314:60");
    answer("{}");
    EXPECT_TRUE(isResultPending()) << "the request did not carry it";

    openPage(pageRouter().dailyRanking(today, true));
    // This request did carry the result, but a reply that cannot be read does not confirm it.
    answer("<html>");
    EXPECT_TRUE(isResultPending()) << "the reply did not parse";

    openPage(pageRouter().dailyRanking(today, true));
    answer(R"({"status":"2","data":[]})");
    EXPECT_TRUE(isResultPending()) << "the server refused it";

    openPage(pageRouter().dailyRanking(today, true));
    // The open request still carries the result of 14 March. Clearing the mark on its reply would
    // lose the newer one, so what was sent has to be compared with what is stored now.
    storePendingResult("20240315:754");
    answer("{}");
    EXPECT_TRUE(isResultPending()) << "the request carried an older one";

    openPage(pageRouter().dailyRanking(today, true));
    // An empty object is enough as a confirmation, since a daily ranking needs no status.
    answer("{}");
    EXPECT_FALSE(isResultPending());
    EXPECT_THAT(queries("getdailyranking").back(), testing::EndsWith("&dailydate=20240315&dailytime=754"));
}

TEST_F(Rankings, TheDailyOneTellsEmptyFromFailedAndLeadsToYesterday) {
    game.http().reply("getdailyranking", 200, rankingReply({}, false));
    // The first of March in a leap year is chosen so that the day before is 29 February.
    openPage(pageRouter().dailyRanking("20240301", true));
    EXPECT_TRUE(shows("RANKING_SCENE_EMPTY_DATA"));

    game.http().fail("getdailyranking");
    // The login makes the open page load again, this time into the failure.
    logIn();
    EXPECT_TRUE(showsKey(game.frame(), failureKey));

    chooseFromMenu("RANKING_MENU_YESTERDAY");
    EXPECT_TRUE(game.showsText("Ranking (2024/02/29)"));
    // A past day has no menu, so the way back ends at yesterday.
    EXPECT_FALSE(game.showsPicture("menu-btn.png"));
    EXPECT_THAT(queries("getolddailyranking"),
                ElementsAre("&p=0&n=20&token=secret-token&dailydate=20240229"));
}

// The rankings' menus hang from the menu picture itself; the daily page's and the forum's from the bar.
TEST_F(Rankings, MenusHangFromTheirButtonsPictureOrTheBar) {
    scriptDailyChallenge(game);
    // The pages are kept as functions, so that each scene is made only when its turn comes.
    const std::pair<std::function<Ref<Scene>()>, bool> pages[] = {
        {[] { return pageRouter().totalRanking(); }, true},
        {[] { return pageRouter().stageRanking(); }, true},
        {[] { return pageRouter().trophyRanking(1); }, true},
        {[] { return pageRouter().dailyRanking(today, true); }, true},
        {[] { return pageRouter().dailyChallenge(); }, false},
        {SdPostAndCommentList::createDailyForumScene, false},
    };
    for (const auto& [makePage, hangsFromPicture] : pages) {
        open(game, makePage);
        game.tapPicture("menu-btn.png").wait(0.3s);
        const Rect picture = game.screen().findPicture("menu-btn.png").value().frame;
        const Rect arrow = game.screen().findPicture("menu-arrow.png").value().frame;
        // The lower edge of the header bar, as heights are measured from the bottom of the screen.
        const float barEdge = designHeight - HeaderLayer::barHeight;
        // The arrow is centred under the picture in both cases; only its height depends on the
        // page.
        EXPECT_NEAR(arrow.center().x, picture.center().x, 0.5) << game.screen().describe();
        EXPECT_NEAR(arrow.top(), hangsFromPicture ? picture.bottom() : barEdge, 0.5)
            << game.screen().describe();
        // Closes the menu before the next page opens.
        game.pressBack();
    }
}

} // namespace
} // namespace sudoku::online
