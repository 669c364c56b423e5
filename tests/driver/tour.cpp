/*
 * Brings the game to pages and to moments of unfinished work, for tests that need many states.
 * everyPage() gives factories and takeTheTour() pushes, draws and closes their pages one at a
 * time. busyMoments() pairs names with functions that take an unlaunched game to a point where
 * something is still running. Those that make a move first return its cell, so a caller can look
 * for it later.
 */
#include "driver/tour.h"

#include "editor/sd_solve_result_show.h"
#include "engine/scene/scene_stack.h"
#include "online/account/login_scene.h"
#include "online/daily/old_challenge_scene.h"
#include "online/forum/sd_post_and_comment_list.h"
#include "online/forum/text_form_scene.h"
#include "pages/about/about_scene.h"
#include "play/hello_world.h"
#include "puzzle_engine/core/game_text.h"
#include "services/text/localizable_util.h"
#include "stages/trophies/trophy_detail_scene.h"
#include "ui/page_router.h"

namespace sudoku {
namespace {

// The ranking page takes this day as text, the post list and post editor as a number.
constexpr int dayOfTheDriver = 20240315;

// From here on nothing waits for the workers or the server.
CellItem moveAndHurry(Game& game) {
    // The cell is picked before the answer goes in, since it is no longer open afterwards.
    CellItem cell = game.launch().openCells().front();
    game.enterAnswer(cell).setWaitsForWorkers(false);
    return cell;
}

std::optional<CellItem> onTheSplashScreen(Game& game) {
    // Calls the base class's launch directly instead of the one Game itself offers.
    game.Driver::launch();
    return std::nullopt;
}

std::optional<CellItem> inTheExtraction(Game& game) {
    // Must come before the launch, or the driver would wait for the workers and the quarter second
    // would not end amid their work.
    game.setWaitsForWorkers(false);
    game.Driver::launch().wait(0.25s);
    return std::nullopt;
}

std::optional<CellItem> inATransition(Game& game) {
    CellItem cell = moveAndHurry(game);
    // Waits just long enough for the change of page to begin, not to end.
    game.tapPicture("guanka-btn.png").wait(0.1s);
    return cell;
}

std::optional<CellItem> inASolve(Game& game) {
    CellItem cell = moveAndHurry(game);
    game.chooseFromMenu("MENU_TITLE_EDITOR")
        .chooseFromMenu("EDITOR_SCENE_BTN_CREATOR")
        .tapText(getLocalString("OK"));
    return cell;
}

// The server has to make this pack first.
std::optional<CellItem> inARequest(Game& game) {
    CellItem cell = moveAndHurry(game);
    pushPage(TrophyDetailScene::createScene({TrophyType::Hard, 0}));
    // Returns once the request has been sent, without waiting for its reply.
    game.waitUntil([&] { return !game.http().requests("moresudoku").empty(); });
    return cell;
}

} // namespace

std::vector<std::function<Ref<Scene>()>> everyPage() {
    // Static because the factories run after this function has returned; it also lets those
    // without a capture use the text.
    static const std::string gameText = Game::sample().gameText();
    // The factories keep referring to the object behind this reference, so the router must outlive
    // them.
    PageRouter& router = pageRouter();
    return {
        [&] { return router.profile(); },
        [&] { return router.dailyChallenge(); },
        SdPostAndCommentList::createDailyForumScene,
        [&] { return router.feedback(); },
        [&] { return router.totalRanking(); },
        [&] { return router.dailyRanking(std::to_string(dayOfTheDriver), true); },
        [&] { return router.stageRanking(); },
        [&] { return router.trophyRanking(0); },
        [&] { return router.stageMap(); },
        [&] { return router.trophyRoom(); },
        [&] { return router.editor(); },
        [&] { return router.savedGames(); },
        [&] { return router.settings(); },
        [&] { return router.tutorial(false); },
        [] { return SdSolveResultShow::createScene(puzzle::Game::fromText(gameText).value()); },
        [] { return AboutScene::createScene(); },
        [] { return LoginScene::createScene(LoginSceneType::Login); },
        [] { return LoginScene::createScene(LoginSceneType::Register); },
        [] { return OldChallengeScene::createScene(); },
        [] { return SdPostAndCommentList::createPostListScene(dayOfTheDriver, true); },
        [] { return PostEditScene::createScene(dayOfTheDriver); },
        [] { return TrophyDetailScene::createScene({TrophyType::Easy, 0}); },
        [] { return HelloWorld::createTempFightScene(gameText); },
    };
}

void takeTheTour(Game& game) {
    // Each page is made only when its turn comes, after the one before it has been closed.
    for (const auto& makePage : everyPage()) {
        pushPage(makePage());
        game.wait(1.2s).render();
        // Level 1 is the main page, so this also closes anything a page has opened above itself.
        runtime().scenes().popToLevel(1);
        game.frame();
    }
}

std::vector<BusyMoment> busyMoments() {
    return {{"splash", onTheSplashScreen},
            {"extraction", inTheExtraction},
            {"transition", inATransition},
            {"solve", inASolve},
            {"request", inARequest}};
}

} // namespace sudoku
