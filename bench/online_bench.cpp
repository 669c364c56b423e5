/*
 * Measures how long the online pages take to open for the first time and to scroll, against a
 * scripted server. Each page is enrolled as a trial under a short name, and the opening figures
 * start those trials by name in new processes, so a name in a figure must also stand in the list
 * of openings. The scrolling timings stay in this process and first load their rows through the
 * same scripted replies.
 */
#include "budget.h"
#include "driver/game.h"
#include "driver/online_helpers.h"
#include "engine/widgets/table_view.h"
#include "online/account/login_scene.h"
#include "online/account/reg_infor_select_scene.h"
#include "online/daily/old_challenge_scene.h"
#include "online/forum/sd_post_and_comment_list.h"
#include "online/forum/text_form_scene.h"
#include "online/views/paged_list.h"
#include "ui/navigation.h"
#include "ui/page_router.h"

#include <array>

namespace sudoku::online {
namespace {

using MakeScene = Ref<Scene> (*)();

/// Endless lists, in which no two rows are alike.
Game gameWithFullServer() {
    Game game = Game::leftWith(Game::sample());
    scriptDailyChallenge(game);
    const auto serve = [&](const char* action, std::string (*page)(int first)) {
        // Each action keeps a count of its own, which moves on by a page with every request,
        // whatever the request asks for. If a page held 20 rows, the replies would start at 1, 21
        // and 41. The handler holds its values by copy, because it is called after this function
        // has returned.
        game.http().script(action, [page, first = 1](const HttpRequest&) mutable {
            return HttpResponse{200, page(std::exchange(first, first + rowsPerPage))};
        });
    };
    serve("ranking.action", [](int first) {
        const auto entry = [](int rank) {
            // The score falls as the rank grows, as in a real ranking: 90,000 for the first, 90
            // for the thousandth.
            return rankingEntry(rank, "Player " + std::to_string(rank), 90'000 / rank);
        };
        return rankingReply(entries(first, rowsPerPage, entry), true);
    });
    serve("dailyranking.action", [](int first) {
        const auto entry = [](int rank) {
            return dailyRankingEntry(rank, "Player " + std::to_string(rank), rank);
        };
        return rankingReply(entries(first, rowsPerPage, entry), true);
    });
    // The running count goes unused here. Every reply starts again at day 1, since 20240200 + day
    // is a date only while the day stays within the month.
    serve("sddailyforumlist", [](int) {
        const auto entry = [](int day) {
            return topicEntry(20240200 + day, day, "Player " + std::to_string(day));
        };
        return forumReply(entries(1, rowsPerPage, entry), true);
    });
    serve("sdpostlist", [](int first) {
        const auto entry = [](int number) {
            return postEntry("Ada", "I was stuck for " + std::to_string(number) +
                                        " minutes, until I saw the pair in the last row.");
        };
        return forumReply(entries(first, rowsPerPage, entry), true);
    });
    game.launch().render();
    return game;
}

/// From the running main page, the frame that makes and first draws the page, or a later one: of its sliding
/// in, or in which its content arrives.
double dearestFrameOfOpening(MakeScene makeScene) {
    Game game = gameWithFullServer();
    // The scene is made inside the timed work, so its construction counts towards the first frame.
    // Launching the game and drawing the main page are over by then.
    double dearest = millisecondsOf([&] {
        pushPage(makeScene());
        game.frame().render();
    });
    // Each frame is timed by itself and the largest kept, so that one slow frame is not hidden
    // among 44 quick ones.
    for (int frame = 0; frame < 45; ++frame)
        dearest = std::max(dearest, millisecondsOf([&] { game.frame().render(); }));
    return dearest;
}

/// Only the first opening in a process pays for the fonts and pictures that the page needs, so each one has a
/// process to itself. A page counts with the median of three.
double dearestFirstOpening(std::initializer_list<const char*> pages) {
    double dearest = 0;
    for (const char* page : pages) {
        // A failed trial gives infinity and sorts last. One failure of three therefore leaves a
        // finite median, while two make the whole figure infinite.
        std::array openings{runTrial(page), runTrial(page), runTrial(page)};
        std::ranges::sort(openings);
        dearest = std::max(dearest, openings[1]);
    }
    return dearest;
}

void scrollThroughThousandRows(benchmark::State& state, MakeScene makeScene) {
    constexpr float unitsPerFrame = 40;
    Game game = gameWithFullServer();
    open(game, makeScene);
    // The rows arrive page by page as the end of the list is reached, so this loading is done
    // before the timed loop begins.
    while (game.find<PagedList>()->rowCount() < 1000)
        scrollToEnd(game);
    auto* table = game.find<TableView>();
    for (auto _ : state) {
        // The offset falls by 40 a frame until it reaches the table's minimum, then jumps back to
        // one row's height below zero and starts over. That lets the loop run for as many passes
        // as the library asks. Comparing by order rather than equality also ends a sweep whose
        // length is no multiple of 40.
        table->setOffset(table->offset() > table->minOffset() ? table->offset() - unitsPerFrame
                                                              : -listRowHeight);
        game.frame().render();
    }
}

Ref<Scene> postList() {
    return SdPostAndCommentList::createPostListScene(20240315, true);
}

Ref<Scene> picker(RegInforSelectType type) {
    return RegInforSelectScene::createScene(std::make_shared<RegInforItem>(), type);
}

// Stops at the first name that is already taken, and leaves the pages after it without a trial.
bool enrolOpenings(std::initializer_list<std::pair<const char*, MakeScene>> pages) {
    return std::ranges::all_of(pages, [](const auto& page) {
        return enrolTrial(page.first, std::bind_front(dearestFrameOfOpening, page.second));
    });
}

// Enrolling runs before main(), when there is no game yet. The entries are therefore functions,
// and pageRouter() is first called inside the trial, once the main page is running.
[[maybe_unused]] const bool areOpeningsEnrolled = enrolOpenings({
    {"total-ranking", [] { return pageRouter().totalRanking(); }},
    {"stage-ranking", [] { return pageRouter().stageRanking(); }},
    {"trophy-ranking", [] { return pageRouter().trophyRanking(0); }},
    {"daily-ranking", [] { return pageRouter().dailyRanking(today, true); }},
    {"daily-challenge", [] { return pageRouter().dailyChallenge(); }},
    {"calendar", OldChallengeScene::createScene},
    {"topics", SdPostAndCommentList::createDailyForumScene},
    {"posts", postList},
    {"post-editor", [] { return PostEditScene::createScene(20240315); }},
    {"feedback", FeedbackScene::createScene},
    {"profile", [] { return pageRouter().profile(); }},
    {"login", [] { return LoginScene::createScene(LoginSceneType::Login); }},
    {"registration", [] { return LoginScene::createScene(LoginSceneType::Register); }},
    {"countries", [] { return picker(RegInforSelectType::Country); }},
    {"heads", [] { return picker(RegInforSelectType::Head); }},
});

} // namespace

// Starts twelve processes, three for each of the four pages, and returns the largest of the four
// medians.
FIGURE(RankingPages, "online: first opening of the dearest ranking page", atMost(50, "ms")) {
    return dearestFirstOpening({"total-ranking", "stage-ranking", "trophy-ranking", "daily-ranking"});
}

FIGURE(DailyPages, "online: first opening of the daily challenge or its calendar", atMost(50, "ms")) {
    return dearestFirstOpening({"daily-challenge", "calendar"});
}

FIGURE(ForumPages, "online: first opening of the dearest forum or feedback page", atMost(50, "ms")) {
    return dearestFirstOpening({"topics", "posts", "post-editor", "feedback"});
}

FIGURE(AccountPages, "online: first opening of the dearest account or profile page", atMost(50, "ms")) {
    return dearestFirstOpening({"profile", "login", "registration", "countries", "heads"});
}

// The own page maker is a plain function pointer, so this lambda must not capture anything.
TIMING(RankingScroll, "online: a scrolling frame of a ranking of 1,000 rows", atMost(4, "ms")) {
    scrollThroughThousandRows(state, [] { return pageRouter().totalRanking(); });
}

TIMING(PostScroll, "online: a scrolling frame of 1,000 posts", atMost(4, "ms")) {
    scrollThroughThousandRows(state, postList);
}

} // namespace sudoku::online
