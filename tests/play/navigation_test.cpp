/*
 * Follows the ways from the main page to the other pages, by header buttons, by the menu and by
 * the new game sheet. Each way ends in expectOpened, which checks the kind of page and the depth
 * of the scene stack and then goes back, so the next way starts from the same place. The depth is
 * what reveals a page that was opened twice.
 */
#include "online/daily/daily_sudoku_scene.h"
#include "online/profile/me_scene.h"
#include "online/rankings/daily_ranking_scene.h"
#include "pages/tutorial/first_help_scene.h"
#include "play/play_fixtures.h"
#include "stages/map/sd_stage_list.h"
#include "stages/trophies/trophy_list_scene.h"

namespace sudoku {
namespace {

/// Expects that one page of that kind has opened, and goes back.
template <class Page>
void expectOpened(Game& game, int depthBefore = 1) {
    // The stack is examined after the transition. A page pushed twice would raise the depth by two
    // instead of one.
    game.finishTransition().wait(0.5s);
    EXPECT_NE(game.find<Page>(), nullptr) << game.screen().describe();
    EXPECT_EQ(sceneDepth(), depthBefore + 1);
    game.pressBack().finishTransition();
    EXPECT_EQ(sceneDepth(), depthBefore);
}

/// Two taps within one frame.
Game& doubleTap(Game& game, std::string_view picture) {
    // The place is looked up once, before the first tap, because that tap may already change the
    // screen. The touches go straight to the input with no waiting between them, so the second
    // arrives before the page can respond to the first in a new frame.
    const Point place = game.screen().findPicture(picture).value().frame.center();
    for (int tap = 0; tap < 2; ++tap) {
        game.input().touchBegan(0, place);
        game.input().touchEnded(0, place);
    }
    return game;
}

TEST(PlayNavigation, EachHeaderButtonOpensItsPageOnceForADoubleTap) {
    Game game = resuming();
    expectOpened<SdStageList>(doubleTap(game, "guanka-btn.png"));
    expectOpened<TrophyListScene>(doubleTap(game, "trophy-btn.png"));
    expectOpened<DailySudokuScene>(doubleTap(game, "daily-sudoku-btn.png"));
    expectOpened<TotalRankingScene>(doubleTap(game, "player-rank-btn.png"));
}

TEST(PlayNavigation, TheMenusLeadToTheOtherPages) {
    Game game = resuming();
    expectOpened<MeScene>(game.chooseFromMenu("ME"));
    expectOpened<TotalRankingScene>(game.chooseFromMenu("MENU_TITLE_PLAYER_RANK"));
    expectOpened<FirstHelpScene>(game.chooseFromMenu("MENU_TITLE_HELP"));
    // Returns the game, so the choice can be handed to expectOpened directly.
    const auto chooseOnSheet = [&](const char* key) -> Game& {
        return game.choose("MAIN_PAGE_BTN_NEW_GAME").choose(key);
    };
    expectOpened<DailySudokuScene>(chooseOnSheet("NEW_GAME_DIALOG_DAILY_CHALLENGE"));
    expectOpened<SdStageList>(chooseOnSheet("NEW_GAME_DIALOG_SUDOKU_CHALLENGE"));
    expectOpened<TrophyListScene>(chooseOnSheet("COLLECT_TROPHY_VIEW_TITLE"));
}

TEST(PlayNavigation, ADailyResultLeadsToTheDaysRankingAndCountsOnlyOnce) {
    Game game = resuming();
    game.play(HelloWorld::createDailyFightScene("20240315", smallPuzzle())).win();
    // Main page, daily game and result make a depth of 3, and the ranking is the fourth page.
    expectOpened<DailyRankingScene>(game.choose("RESULT_DIALOG_BTN_DAILY_RANKING"), 3);
    // Coming back shows the result again. The total must still be 80, as showing it a second time
    // must not book the win again.
    EXPECT_TRUE(game.showsText("80 points"));
}

} // namespace
} // namespace sudoku
