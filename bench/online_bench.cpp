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
        game.http().script(action, [page, first = 1](const HttpRequest&) mutable {
            return HttpResponse{200, page(std::exchange(first, first + rowsPerPage))};
        });
    };
    serve("ranking.action", [](int first) {
        const auto entry = [](int rank) {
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
    // The player comes from the main page, which has loaded the fonts.
    game.launch().render();
    game.showBlankPage();
    return game;
}

/// The frame that makes and first draws the page, or a later one in which its content arrives.
double dearestFrameOfOpening(MakeScene makeScene) {
    Game game = gameWithFullServer();
    double dearest = millisecondsOf([&] { game.show(makeScene).render(); });
    for (int frame = 0; frame < 45; ++frame)
        dearest = std::max(dearest, millisecondsOf([&] { game.frame().render(); }));
    return dearest;
}

/// Each page counts with the median of five openings, every one in a fresh game.
double dearestOpeningFrame(std::initializer_list<MakeScene> pages) {
    double dearest = 0;
    for (const MakeScene makeScene : pages) {
        std::array<double, 5> openings{};
        std::ranges::generate(openings, [&] { return dearestFrameOfOpening(makeScene); });
        std::ranges::sort(openings);
        dearest = std::max(dearest, openings[openings.size() / 2]);
    }
    return dearest;
}

void scrollThroughThousandRows(benchmark::State& state, MakeScene makeScene) {
    constexpr float unitsPerFrame = 40;
    Game game = gameWithFullServer();
    open(game, makeScene);
    while (game.find<PagedList>()->rowCount() < 1000)
        scrollToEnd(game);
    auto* table = game.find<TableView>();
    for (auto _ : state) {
        table->setOffset(table->offset() > table->minOffset() ? table->offset() - unitsPerFrame
                                                              : -listRowHeight);
        game.frame().render();
    }
}

Ref<Scene> postList() {
    return SdPostAndCommentList::createPostListScene(20240315, true);
}

} // namespace

FIGURE(RankingPages, "online: building the dearest ranking page", atMost(50, "ms")) {
    return dearestOpeningFrame({[] { return pageRouter().totalRanking(); },
                                [] { return pageRouter().stageRanking(); },
                                [] { return pageRouter().trophyRanking(0); },
                                [] { return pageRouter().dailyRanking(today, true); }});
}

FIGURE(DailyPages, "online: building the daily challenge or its calendar", atMost(50, "ms")) {
    return dearestOpeningFrame(
        {[] { return pageRouter().dailyChallenge(); }, OldChallengeScene::createScene});
}

FIGURE(ForumPages, "online: building the dearest forum or feedback page", atMost(50, "ms")) {
    return dearestOpeningFrame({SdPostAndCommentList::createDailyForumScene, postList,
                                [] { return PostEditScene::createScene(20240315); },
                                FeedbackScene::createScene});
}

FIGURE(AccountPages, "online: building the dearest account or profile page", atMost(50, "ms")) {
    return dearestOpeningFrame({[] { return pageRouter().profile(); },
                                [] { return LoginScene::createScene(LoginSceneType::Login); },
                                [] { return LoginScene::createScene(LoginSceneType::Register); },
                                [] {
                                    return RegInforSelectScene::createScene(std::make_shared<RegInforItem>(),
                                                                            RegInforSelectType::Country);
                                },
                                [] {
                                    return RegInforSelectScene::createScene(std::make_shared<RegInforItem>(),
                                                                            RegInforSelectType::Head);
                                }});
}

TIMING(RankingScroll, "online: a scrolling frame of a ranking of 1,000 rows", atMost(4, "ms")) {
    scrollThroughThousandRows(state, [] { return pageRouter().totalRanking(); });
}

TIMING(PostScroll, "online: a scrolling frame of 1,000 posts", atMost(4, "ms")) {
    scrollThroughThousandRows(state, postList);
}

} // namespace sudoku::online
