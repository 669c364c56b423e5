/*
 * Drives the profile, registration and login pages by taps and typed text, and checks what the
 * screen shows, what the device's statistics hold and what the server is asked. A scripted reply
 * lets a request finish by itself, while a held one waits until the test answers it, so that the
 * player can act in between. Pages are reached as a player reaches them: registration from the
 * profile, login from registration. Where a test needs statistics or a stored login, it sets them
 * before the page opens.
 */
#include "engine/widgets/edit_box.h"
#include "online/online_fixture.h"
#include "online/views/page_parts.h"
#include "services/account.h"
#include "services/net/json.h"
#include "services/stats/score_utility.h"
#include "services/text/localizable_util.h"
#include "ui/widgets/buttons.h"

namespace sudoku::online {
namespace {

using testing::ElementsAre;

// A whole account to set against the device's figures. The first level's best time of 61 seconds
// is what the profile shows as 01:01.
const std::string accountReply =
    R"({"status":"0","token":"T","name":"QWRh","head":"3","complete":"9 0 0 0 0 0","besttime":"61 0 0 0 0 0",)"
    R"("avgtime":"99 0 0 0 0 0","score":120,"guanka":40,"easy":1,"normal":5})";

class AccountPages : public OnlinePage {
protected:
    void openRegistration() {
        openPage(pageRouter().profile());
        press("ME_SCENE_LOGIN_TITLE");
    }
    void openLogin() {
        openRegistration();
        press("LOGIN_SCENE_TITLE");
    }
    /// The title has the same text as the button.
    void submit() { game.tap(*game.find<Image9SpriteButton>()); }
    void pick(std::string_view picture, std::string_view text) {
        settle(game.tapPicture(picture));
        settle(game.tapText(text));
    }

    // One shared instance: what a test sets here is what the pages show and what a login changes.
    ScoreUtility& statistics = *ScoreUtility::getInstance();
};

// Score and indexes are merged one by one: the score stays 300 against 120 and easy stays 4
// against 1, while normal becomes the account's 5. The levels' times are not compared: the
// device's better 30 seconds give way to the account's 61.
TEST_F(AccountPages, ALoginKeepsWhatTheDeviceIsAheadIn) {
    statistics.updateUserStatus(GameLevelType::Beginner, 2, 30, 40, 300);
    statistics.setEasyIndex(4);
    game.http().reply("sdlogin", 200, accountReply);
    openLogin();
    fillIn(game, {"Ada", "pw"});
    submit();
    settle(game.frame());

    EXPECT_TRUE(game.showsText("Ada") && game.showsText("300 points") && game.showsPicture("p3.png"));
    EXPECT_TRUE(game.showsText("01:01")) << "the levels' statistics are the account's";
    EXPECT_EQ(statistics.getGuankaIndex(), 40);
    EXPECT_EQ(statistics.getEasyIndex(), 4);
    EXPECT_EQ(statistics.getNormalIndex(), 5);
    EXPECT_EQ(queries("uploadstatus").size(), 1U);
    EXPECT_EQ(queries("sdtrophyupdate").size(), 1U);
}

TEST_F(AccountPages, HalfAnAccountStoresNothing) {
    statistics.updateUserStatus(GameLevelType::Beginner, 2, 30, 40, 10);
    // The name, the head and the levels' figures are absent, so the login fails despite status 0,
    // and the score of 5000 must not be taken over before that is noticed.
    game.http().reply("sdlogin", 200, R"({"status":"0","token":"T","score":5000})");
    openLogin();
    fillIn(game, {"Ada", "pw"});
    submit();
    EXPECT_TRUE(showsKey(game.frame(), failureKey));
    EXPECT_FALSE(isLoggedIn());
    statistics.updateAllData();
    EXPECT_EQ(statistics.getCurScore(), 10);
    EXPECT_EQ(statistics.getCompletedForLevel(GameLevelType::Beginner), 2);
}

TEST_F(AccountPages, BlankFieldsAndSecondTapsAreRefused) {
    game.http().hold("sdlogin");
    openLogin();
    fillIn(game, {"   ", "secret"});
    EXPECT_FALSE(game.showsTextContaining("secret"));
    game.takeSounds();
    submit();
    fillIn(game, {"Ada"});
    submit();
    submit();
    // The blank name gives the first "invalid", the accepted tap "btn", and the tap during the
    // held request the second "invalid", without another request.
    EXPECT_THAT(game.takeSounds(), ElementsAre("invalid", "btn", "invalid"));
    EXPECT_EQ(queries("sdlogin").size(), 1U);
}

TEST_F(AccountPages, TheChoicesShowAndGoIntoTheRegistration) {
    openRegistration();
    settle(game.tapPicture("default-head.png"));
    settle(game.tapPicture("p4.png"));
    pick("country.png", "Albania");
    pick("gender.png", "Female");
    // A picker left with Back chooses nothing, so the page still shows its prompt for the age.
    settle(game.tapPicture("age.png"));
    settle(game.pressBack());
    EXPECT_TRUE(game.showsPicture("p4.png") && game.showsText("Albania") && game.showsText("Age(optional)"));

    pick("age.png", "25–34");
    fillIn(game, {"Ada", "pw"});
    submit();
    const Json body = Json::parse(game.http().requests("sdregister").at(0).body).value();
    // The body carries numbers, not the texts shown: p4.png goes as 4, Albania as 8, Female as 1
    // and 25–34 as 2.
    EXPECT_THAT(
        (std::array{body["head"].text(), body["country"].text(), body["gender"].text(), body["age"].text()}),
        ElementsAre("4", "8", "1", "2"));
}

TEST_F(AccountPages, TheAnswerAboutAnOlderNameNeverShows) {
    game.http().hold("exist.action");
    openRegistration();
    fillIn(game, {"Ada", "pw"});
    fillIn(game, {"Bo"});
    ASSERT_TRUE(game.http().answer("username=QWRh", 200, R"({"status":"1"})"));
    EXPECT_FALSE(showsKey(game.frame(), "REGISTER_SCENE_USERNAME_EXIST"));

    // The same status now does show, which proves that the silence before was due to the older
    // name and not to the reply.
    game.pressKey(EditKey::Enter);
    ASSERT_TRUE(game.http().answer("username=Qm8", 200, R"({"status":"1"})"));
    EXPECT_TRUE(showsKey(game.frame(), "REGISTER_SCENE_USERNAME_EXIST"));
}

TEST_F(AccountPages, OpeningAPickerCancelsTheRegistration) {
    game.http().hold("sdregister");
    openRegistration();
    fillIn(game, {"Ada", "pw"});
    submit();
    // The picker opens while the request is held. The account that arrives later must neither log
    // the player in nor take the picker away, where Female still stands.
    game.tapPicture("gender.png");
    ASSERT_TRUE(game.http().answer("sdregister", 200, accountReply));
    EXPECT_TRUE(game.wait(1s).showsText("Female"));
    EXPECT_FALSE(isLoggedIn());
}

TEST_F(AccountPages, LeavingJustAfterRegisteringClosesOnlyThatPage) {
    game.http().reply("sdregister", 200, accountReply);
    openRegistration();
    fillIn(game, {"Ada", "pw"});
    submit();
    // Back comes one frame after the successful reply, when the page may be closing by itself. If
    // both closed a page, the profile with its 120 points would be gone too.
    game.frame().pressBack().wait(1s);
    EXPECT_TRUE(game.showsText("120 points"));
}

TEST_F(AccountPages, OnlyAnotherHeadIsStoredAndSent) {
    storeLogin(game, "Robin", 12);
    openPage(pageRouter().profile());
    settle(game.tapPicture("default-head.png"));
    settle(game.tapPicture("p5.png"));
    EXPECT_EQ(game.storedInteger(KHeadIndex), 5);

    // The first tap opens the choice from the profile and the second picks the head already in
    // use, so no second updatehead goes out.
    settle(game.tapPicture("p5.png"));
    settle(game.tapPicture("p5.png"));
    EXPECT_TRUE(game.showsText("Robin") && game.showsText("Points to next level: 50"));
    EXPECT_THAT(queries("updatehead"), ElementsAre("head=5&token=secret-token"));
}

TEST_F(AccountPages, TheProfilesBadgesHoldTheirTextsAndTheNameReachesAlmostToTheEdge) {
    std::string longName = "Robin";
    while (longName.size() < 120)
        longName += " Robin";
    storeLogin(game, longName);
    openPage(pageRouter().profile());
    const Screen screen = game.screen();
    const auto roomAround = [&](std::string_view picture, std::string_view text) {
        // A stretched picture is drawn in pieces.
        Point low(1e6, 1e6);
        // The corners start inside out, so the first matching piece replaces both and later ones
        // widen the frame around them all.
        Point high(-1e6, -1e6);
        for (const Shown& piece : screen.pictures) {
            if (piece.content.ends_with("/" + std::string(picture))) {
                low = {std::min(low.x, piece.frame.left()), std::min(low.y, piece.frame.bottom())};
                high = {std::max(high.x, piece.frame.right()), std::max(high.y, piece.frame.top())};
            }
        }
        const Rect badge(low, Size(high.x - low.x, high.y - low.y));
        const Rect label = screen.findText(text).value().frame;
        EXPECT_LT(distance(badge.center(), label.center()), 1) << text;
        // This is the room on both sides together: 16 across means 8 left and 8 right, as the
        // centres agree.
        return Point(badge.width - label.width, badge.height - label.height);
    };
    EXPECT_LT(distance(roomAround("me-page-level.png", playerLevelText(0)), {16, 16}), 1.5);
    EXPECT_LT(distance(roomAround("fast.png", getGameLevelStrBy(GameLevelType::Fast)), {20, 20}), 1.5);

    const auto name = std::ranges::find_if(
        screen.texts, [](const Shown& text) { return text.content.starts_with("Robin"); });
    ASSERT_NE(name, screen.texts.end());
    EXPECT_NEAR(name->frame.right(), visibleSize().width - 6, 1);
}

TEST_F(AccountPages, AResetClearsOneLevelOnceConfirmed) {
    statistics.updateUserStatus(GameLevelType::Fast, 7, 125, 130);
    statistics.updateUserStatus(GameLevelType::Beginner, 8, 3725, 4000);
    openPage(pageRouter().profile());
    // The buttons are told apart by order alone. The reference is used again after the dialog is
    // dismissed, so the page must keep this button alive.
    const Node& resetBeginner = *game.findAll<TextButton>().at(1);
    game.tap(resetBeginner).pressBack();
    EXPECT_TRUE(game.showsText("01:02:05"));

    game.tap(resetBeginner);
    EXPECT_TRUE(game.showsTextContaining("“Beginner”"));
    press("ME_SCENE_RESET_BTN_TITLE");
    EXPECT_FALSE(game.showsText("01:02:05"));
    // Fast's 125 seconds remain, while Beginner's 3725 (1 hour, 2 minutes, 5 seconds) are gone.
    EXPECT_TRUE(game.showsText("02:05"));
    EXPECT_EQ(statistics.getCompletedForLevel(GameLevelType::Beginner), 0);
}

} // namespace
} // namespace sudoku::online
