/*
 * Plays whole games through the Game driver and checks when banners, full-page ads, the other-app
 * offer and the rating prompt reach the player. Most effects are read from the recorded host
 * calls. Taking those calls also empties the record, so an expectation covers only what came after
 * the previous take. Counters and prompt state are planted under their storage keys, and the test
 * clock is stepped by hand, so no test waits real days.
 */
#include "play/play_fixtures.h"
#include "play/promotion/ads_policy.h"
#include "play/promotion/prompt_schedules.h"
#include "services/stats/score_utility.h"

namespace sudoku {
namespace {

constexpr double twoDays = 2 * 24 * 60 * 60;

TEST(Ads, TheBannerShowsOnlyWhileThePlayPageIsInFullView) {
    Game game = Game::leftWith(Game::sample());
    EXPECT_THAT(game.launch().takeHostCalls(), ElementsAre("showAds()"));
    game.choose("MAIN_PAGE_BTN_NEW_GAME").tap({700, 2550}).wait(0.4s);
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("hideAds()", "showAds()"));
    pushPage(make<Scene>());
    game.frame();
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("hideAds()"));
    // The old page is still fading out half a second after the pop, so no call may come yet. The
    // banner returns only when the transition has finished.
    runtime().scenes().pop(transitions::fade);
    game.wait(0.5s);
    EXPECT_THAT(game.takeHostCalls(), IsEmpty());
    game.finishTransition();
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("showAds()"));
}

TEST(Ads, ANewPuzzleAsksForOneFromTheSixthWinOn) {
    Game game = resuming(Game::sample(), {{KAllGameWinNumberKey, 5}});
    game.play(HelloWorld::createTempFightScene(smallPuzzle()));
    EXPECT_THAT(game.takeHostCalls(), ElementsAre("hideAds()", "showAds()"));
    // The fifth win is planted, so this one is the sixth. Taking the calls here drops those of the
    // win and of leaving the page, which leaves only the next puzzle's calls to check.
    game.win().choose("RESULT_DIALOG_BTN_CLOSE").leavePlayPage().takeHostCalls();
    game.play(HelloWorld::createTempFightScene(smallPuzzle()));
    EXPECT_THAT(game.takeHostCalls(), Contains("showFullAds(1)"));
}

TEST(Ads, ProgressThatCameWithAnAccountSetsTheWinFlagToo) {
    Game game = resuming();
    ScoreUtility& scores = *ScoreUtility::getInstance();
    scores.setGuankaIndex(3);
    scores.updateUserStatus(GameLevelType::Large, 2, 10, 10);
    EXPECT_EQ(ads::getWinFlag(), 0);
    // Stage index 3 keeps the flag clear and 4 sets it. Below, the stage index goes back to 0, so
    // there the hard index alone has to set it.
    scores.setGuankaIndex(4);
    EXPECT_EQ(ads::getWinFlag(), 1);
    scores.setGuankaIndex(0);
    scores.setHardIndex(1);
    EXPECT_EQ(ads::getWinFlag(), 1);
}

TEST(Ads, TheWinFlagStaysClearBeforeTheFirstDayWithAds) {
    constexpr std::int64_t october20th2021 = 1'634'731'200;
    Game game = Game::leftWith(Game::sample(), {.unixTime = october20th2021});
    game.store(KAllGameWinNumberKey, 20).launch();
    EXPECT_EQ(ads::getWinFlag(), 0);
    // Twenty wins are stored from the start, so only the date can hold the flag back. The step is
    // four days, from 20 to 24 October.
    game.clock().step(2 * twoDays);
    EXPECT_EQ(ads::getWinFlag(), 1);
}

TEST(Ads, FollowAutomaticNotesByTheConfiguredChance) {
    // Each row gives the chance in percent and the bounds for 50 tries. At 40 percent about 20
    // calls are expected, and 10 to 30 leaves room for luck; 100 and -1 must be exact.
    for (const auto& [chance, least, most] :
         {std::tuple(100, 50, 50), std::tuple(40, 10, 30), std::tuple(-1, 0, 0)}) {
        Game game = resuming(Game::sample(GameLevelType::Fast), {{"KCheckAdsFreq", chance}});
        for (int time = 0; time < 50; ++time)
            game.find<HelloWorld>()->menuAutoNotes();
        EXPECT_GE(std::ssize(game.host().calls), least);
        EXPECT_LE(std::ssize(game.host().calls), most);
    }
}

TEST(MoreApp, HeadsTheLevelMenuOnceTheServerNamesOne) {
    Game game = Game::leftWith(Game::sample());
    // A number as the app id is refused, so the stored name alone must not bring up the entry.
    game.store("KMoreAppEnDesc", "Kakuro").http().reply("moreapp.dat", 200, R"({"appid": 7, "en": null})");
    EXPECT_FALSE(game.launch().choose("MAIN_PAGE_BTN_NEW_GAME").showsTextContaining("More games"));

    // The id is now a usable text, while the name is a number and leaves the stored "Kakuro" in
    // place. Coming back to the foreground fetches the reply.
    game.http().reply("moreapp.dat", 200, R"({"appid": "org.example.kakuro", "en": 5})");
    game.pressBack().enterBackground().enterForeground().frame();
    game.choose("MAIN_PAGE_BTN_NEW_GAME").tapText("More games - Kakuro").wait(0.4s);
    EXPECT_THAT(game.takeHostCalls(), Contains("moreAppRecommend(org.example.kakuro)"));
}

// Moves the clock between two runs, so the prompt must work from what was stored, and says whether
// the new run asks.
bool asksForARatingAfter(Game& game, double seconds) {
    game.quit().clock().step(seconds);
    game.launch().wait(0.5s);
    return game.showsLocal("REQ_COMMENT_TITLE");
}

TEST(RatingPrompt, AsksThreeTimesAtMostTwoDaysApart) {
    Game game = Game::leftWith(Game::sample());
    EXPECT_FALSE(asksForARatingAfter(game, 0));
    for (int time = 0; time < 3; ++time) {
        // One minute short of two days stays quiet, and the 60 seconds of the next call complete
        // the 172800.
        EXPECT_FALSE(asksForARatingAfter(game, twoDays - 60));
        ASSERT_TRUE(asksForARatingAfter(game, 60));
        game.choose("REQ_COMMENT_CANCEL");
    }
    EXPECT_FALSE(asksForARatingAfter(game, 10 * twoDays));
}

TEST(RatingPrompt, ReturnsAfterTheBackKeyButNotAfterARating) {
    Game game = Game::leftWith(Game::sample());
    ASSERT_TRUE(asksForARatingAfter(game.store("KWakeUserCommentKey", "1000:0"), 0));
    game.pressBack();
    // The back key does not count as an answer, so the very next launch asks again with no time
    // passed.
    ASSERT_TRUE(asksForARatingAfter(game, 0));
    EXPECT_THAT(game.choose("REQ_COMMENT_OK").takeHostCalls(), Contains("openRatingPage()"));
    EXPECT_FALSE(asksForARatingAfter(game, 10 * twoDays));
}

TEST(Promotion, ComesAtAFewGamesWhileThereIsAnAppToRecommend) {
    Game game = resuming();
    EXPECT_FALSE(promotion_prompt::countGame() || promotion_prompt::countGame());
    game.store("KMoreAppId", "org.example.kakuro");
    for (const int promoted : {2, 20, 80, 140, 200, 400}) {
        // Starting two below the mark, the first count is silent and the second lands on it: for
        // 20, 18 becomes 19 and then 20.
        game.store("KAwakeUserPromoteWinNum", promoted - 2);
        EXPECT_FALSE(promotion_prompt::countGame());
        EXPECT_TRUE(promotion_prompt::countGame()) << promoted;
    }
    // Both calls run, because the first returns false. The stored count goes from 400 to 401 and
    // stays there.
    EXPECT_FALSE(promotion_prompt::countGame() || promotion_prompt::countGame());
    EXPECT_EQ(game.storedInteger("KAwakeUserPromoteWinNum"), 401);
}

TEST(Promotion, FollowsANextPuzzleAndEndsOnceAccepted) {
    Game game = resuming(Game::sample(), {{"KAwakeUserPromoteWinNum", 1}});
    game.store("KMoreAppId", "org.example.kakuro");
    Ladder ladder;
    game.play(HelloWorld::createGuankaScene(0, &ladder)).win().choose("RESULT_DIALOG_BTN_NEXT_BTN");
    EXPECT_THAT(game.choose("DAILY_SUDOKU_DIALOG_BTN_PLAY").takeHostCalls(),
                Contains("moreAppRecommend(org.example.kakuro)"));
    // The next count would be 20, which normally brings the offer, but accepting it once has ended
    // it.
    game.store("KAwakeUserPromoteWinNum", 19);
    EXPECT_FALSE(promotion_prompt::countGame());
}

} // namespace
} // namespace sudoku
