/*
 * Photographs the pages that ask a server: rankings, the daily challenge, the forum, accounts and
 * the profile. Each visit gives driver.http() rules for the requests to come, replies or holds,
 * then opens a page and shoots it. Rules and stored data have to be in place before the page that
 * needs them is opened. Several failure pictures rely on a request that has no reply scripted, so
 * adding one can change them.
 */
#include "driver/online_helpers.h"
#include "gallery/gallery.h"
#include "online/account/login_scene.h"
#include "online/daily/old_challenge_scene.h"
#include "online/forum/sd_post_and_comment_list.h"
#include "play/files/game_dictionary.h"
#include "play/files/game_files.h"
#include "play/files/won_days.h"
#include "services/stats/score_utility.h"
#include "services/text/localizable_util.h"
#include "ui/lists/table_cell.h"
#include "ui/page_router.h"

#include <array>

using namespace sudoku;
using namespace sudoku::online;

namespace {

// The number wraps round the eight names: 6 is the longest one, 8 is Ada again.
const char* playerNamed(int number) {
    constexpr std::array names{"Ada",
                               "Björn Lindqvist",
                               "数独の達人",
                               "pencil_marks",
                               "Екатерина",
                               "Mateo",
                               "The longest name that a player can have!",
                               "Zoë"};
    return names[number % names.size()];
}

void scriptRankings(Driver& driver) {
    const auto ranking = [](int top) {
        // Whole-number division makes the scores fall with the rank: with 128400 at the top, rank
        // 3 has 42800. Ranks must start at 1, as 0 would divide by zero.
        const auto entry = [top](int rank) { return rankingEntry(rank, playerNamed(rank), top / rank); };
        return rankingReply(entries(1, 20, entry), true, rankingEntry(1234, "Robin", top / 40));
    };
    driver.http().reply("gettoalranking", 200, ranking(128'400));
    driver.http().reply("getguankaranking", 200, ranking(9000));
    driver.http().reply("sdtrophyranking", 200, ranking(100));
    const auto time = [](int rank) {
        // Times grow with the square of the rank: 185 for rank 1, 320 for rank 2, 545 for rank 3.
        return dailyRankingEntry(rank, playerNamed(rank), 140 + 45 * rank * rank);
    };
    driver.http().reply("getdailyranking", 200,
                        rankingReply(entries(1, 20, time), true, dailyRankingEntry(37, "Robin", 754)));
    driver.http().reply("getolddailyranking", 200, rankingReply({}, false));
}

void scriptForum(Driver& driver) {
    const auto topic = [](int age) {
        // Ages 2, 6, 10 and 14 give a topic with a count of 0 and no name; age 3 gives 3 + 9 = 12
        // and a name.
        return age % 4 == 2 ? topicEntry(20240315 - age, 0, "")
                            : topicEntry(20240315 - age, 3 + age * age, playerNamed(age));
    };
    driver.http().reply("sddailyforumlist", 200, forumReply(entries(0, 15, topic), false));
    driver.http().reply(
        "sdpostlist", 200,
        forumReply({postEntry("Ada", "The sevens in the middle box opened it all up for me."),
                    postEntry(playerNamed(6), "Tough one!\nTwelve minutes."),
                    postEntry(playerNamed(2), "今日の問題は楽しかったです。"), postEntry("Zoë", "Thanks")},
                   false));
}

} // namespace

GALLERY(Rankings) {
    Driver driver(gallery.options());
    // No rankings are scripted yet, which makes this first page fail, so scriptRankings has to
    // stay below it.
    open(driver, [] { return pageRouter().totalRanking(); });
    driver.tapPicture("menu-btn.png").wait(0.5s);
    gallery.shoot(driver, "ranking-failed-with-menu");

    scriptRankings(driver);
    open(driver, [] { return pageRouter().totalRanking(); });
    gallery.shoot(driver, "ranking-total");
    // Held before the scroll, so that the request for more is still open when the picture is
    // taken.
    driver.http().hold("&p=1");
    scrollToEnd(driver);
    gallery.shoot(driver, "ranking-loading-more");
    open(driver, [] { return pageRouter().stageRanking(); });
    gallery.shoot(driver, "ranking-stage");
    open(driver, [] { return pageRouter().trophyRanking(1); });
    gallery.shoot(driver, "ranking-trophy");
    open(driver, [] { return pageRouter().dailyRanking(today, true); });
    gallery.shoot(driver, "ranking-daily");
    open(driver, [] { return pageRouter().dailyRanking("20240314", false); });
    gallery.shoot(driver, "ranking-daily-empty");
}

GALLERY(DailyChallenge) {
    Driver driver(gallery.options());
    // The held clock request keeps the page waiting for its first picture.
    driver.http().hold("clock.action");
    open(driver, [] { return pageRouter().dailyChallenge(); });
    gallery.shoot(driver, "daily-waiting");
    scriptDailyChallenge(driver);
    open(driver, [] { return pageRouter().dailyChallenge(); });
    gallery.shoot(driver, "daily");

    WonDays won;
    for (const char* date : {"20240312", "20240311", "20240302", "20240220"})
        won.add(date);
    won.save();
    // value() throws if there is no game to take, which ends the visit as failed. The date below
    // is one that is not among the won days.
    GameDictionary unfinished = GameDictionary::fresh(dailyGame()).value();
    unfinished.dailyDate = "20240310";
    unfinished.save(game_files::unfinishedPastDaily());
    open(driver, OldChallengeScene::createScene);
    gallery.shoot(driver, "calendar-resume");
    driver.pressBack();
    gallery.shoot(driver, "calendar");
    driver.http().hold("everydaysd/");
    driver.tapPicture("old-fight-win.png");
    tapKey(driver, "PLAY");
    gallery.shoot(driver, "calendar-fetching");
    // A status of 500 for the clock makes the calendar that is opened next the failed one.
    driver.http().reply("clock.action", 500, "");
    open(driver, OldChallengeScene::createScene);
    gallery.shoot(driver, "calendar-failed");
}

GALLERY(Forum) {
    Driver driver(gallery.options());
    scriptDailyChallenge(driver);
    scriptForum(driver);
    open(driver, SdPostAndCommentList::createDailyForumScene);
    gallery.shoot(driver, "forum-topics");
    settle(driver.tapText("2024/03/15"));
    gallery.shoot(driver, "forum-posts");
    // Publishing asks for a login while none is stored, so this picture has to come before
    // storeLogin.
    tapKey(driver, "SD_FORUM_PUBLISH_BTN");
    gallery.shoot(driver, "forum-login-prompt");

    storeLogin(driver, "Robin");
    // From here the post list is empty, in place of the four posts from scriptForum.
    driver.http().reply("sdpostlist", 200, forumReply({}, false));
    open(driver, [] { return SdPostAndCommentList::createPostListScene(20240313, false); });
    gallery.shoot(driver, "forum-posts-empty");
    tapKey(driver, "SD_FORUM_PUBLISH_BTN");
    settle(driver);
    driver.http().hold("sdpublishpost");
    fillIn(driver, {"I was stuck for ages, until I saw the pair in the last row.\nWhat a puzzle!"});
    tapKey(driver, "FEEDBACK_BTN_SUBMIT");
    gallery.shoot(driver, "forum-post-editor");

    open(driver, [] { return pageRouter().feedback(); });
    fillIn(driver, {"More trophies, please."});
    tapKey(driver, "FEEDBACK_BTN_SUBMIT");
    gallery.shoot(driver.wait(0.8s), "feedback-failed");
}

GALLERY(Account) {
    Driver driver(gallery.options());
    open(driver, [] { return LoginScene::createScene(LoginSceneType::Register); });
    gallery.shoot(driver, "register");
    settle(driver.tapPicture("default-head.png"));
    gallery.shoot(driver, "register-heads");
    settle(driver.tapPicture("p7.png"));
    // Each choice names both the picture to tap and the file to write. front() needs the opened
    // list to have at least one cell.
    for (const std::string choice : {"country", "gender", "age"}) {
        settle(driver.tapPicture(choice + ".png"));
        gallery.shoot(driver, "register-" + choice);
        settle(driver.tap(*driver.findAll<TableCell>().front()));
    }
    // The name check gets a reply that says the name is taken; the later login has none scripted
    // and fails.
    driver.http().reply("exist.action", 200, R"({"status":"1"})");
    fillIn(driver, {"Robin", "open sesame"});
    gallery.shoot(driver.frame(), "register-name-taken");

    // This tap leads from registering to the login page, where the fields are filled again; the
    // second tap on the same key sends them.
    tapKey(driver, "LOGIN_SCENE_TITLE");
    settle(driver);
    fillIn(driver, {"Robin", "open sesame"});
    tapKey(driver, "LOGIN_SCENE_TITLE");
    gallery.shoot(driver.frame(), "login-failed");
}

GALLERY(Profile) {
    Driver driver(gallery.options());
    open(driver, [] { return pageRouter().profile(); });
    gallery.shoot(driver, "profile-logged-out");

    // Stored after the logged-out picture; the page is then opened again to show the scores.
    ScoreUtility::getInstance()->updateUserStatus(GameLevelType::Fast, 128, 41, 75, 4210);
    ScoreUtility::getInstance()->updateUserStatus(GameLevelType::SuperLarge, 2, 3725, 5120);
    storeLogin(driver, "Robin");
    open(driver, [] { return pageRouter().profile(); });
    gallery.shoot(driver, "profile");
    tapKey(driver, "ME_SCENE_RESET_BTN_TITLE");
    gallery.shoot(driver, "profile-reset");

    storeLogin(driver, playerNamed(6), 9);
    open(driver, [] { return pageRouter().profile(); });
    scrollToEnd(driver);
    gallery.shoot(driver, "profile-long-name");
}
