/*
 * Drives the About page and its developer panel with simulated taps, typing and back presses on a
 * whole game, then checks the screen, the stored keys, ScoreUtility and the report files. A test
 * reaches the page through atAbout, or from the main page with openAbout, and reveals the panel
 * with tapIcon. From there set works on one row at a time, filling its field before tapping its
 * button. openAbout and tapIcon hand back the Game they were given, so that waits and lookups can
 * be chained.
 */
#include "build_settings.h"
#include "driver/game.h"
#include "engine/data/plist.h"
#include "engine/widgets/edit_box.h"
#include "pages/about/about_scene.h"
#include "pages/about/developer_panel.h"
#include "services/stats/score_utility.h"
#include "services/stored_keys.h"
#include "ui/page_router.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace sudoku {
namespace {

Game& openAbout(Game& game) {
    pushPage(AboutScene::createScene());
    game.finishTransition();
    return game;
}

Game atAbout(DriverOptions options = {}) {
    Game game = Game::leftWith(Game::sample(), std::move(options));
    openAbout(game.launch());
    return game;
}

// The 0.3 s pause after a tap is short enough for five taps to count as one run, even when they
// are split over two calls.
Game& tapIcon(Game& game, int times) {
    for (int tap = 0; tap < times; ++tap)
        game.tapPicture("icon.png").wait(0.3s);
    return game;
}

/// Types into the field beside the button, then taps the button.
void set(Game& game, std::string_view button, std::string_view text) {
    // A row's button and field share a height, so the button's y joined to a field's own x lies
    // inside that field only when it is in the same row.
    const float y = game.screen().findText(button).value().frame.center().y;
    for (EditBox* field : game.findAll<EditBox>()) {
        if (const Point place(field->worldFrame().center().x, y); field->contains(place)) {
            field->setText({});
            game.tap(place).type(text);
        }
    }
    game.tapText(button).wait(0.2s);
}

TEST(About, NamesTheVersionTheYearAndTheContact) {
    const Game game = atAbout();
    EXPECT_TRUE(game.showsText("1.2.3"));
    EXPECT_TRUE(game.showsTextContaining("© 2024"));
    EXPECT_TRUE(game.showsText(build::contact));
}

TEST(About, FiveQuickTapsOnTheIconShowOrRemoveThePanel) {
    Game game = atAbout();
    // The 2 s pause ends the run of four, so the next four start from zero and only the ninth tap,
    // the fifth of its run, brings the panel.
    tapIcon(game, 4).wait(2s);
    EXPECT_EQ(tapIcon(game, 4).find<DeveloperPanel>(), nullptr);
    EXPECT_NE(tapIcon(game, 1).find<DeveloperPanel>(), nullptr);
    EXPECT_TRUE(game.showsText("Show Test Button"));
    EXPECT_EQ(tapIcon(game, 5).find<DeveloperPanel>(), nullptr);
    EXPECT_TRUE(game.showsText("Hide Test Button"));

    // The label alternates with each toggle and outlives the page: the third toggle happens here,
    // so the fourth, on a newly opened page, reads "Hide" although the panel is showing.
    tapIcon(game, 5).pressBack().finishTransition();
    EXPECT_EQ(openAbout(game).find<DeveloperPanel>(), nullptr);
    EXPECT_NE(tapIcon(game, 5).find<DeveloperPanel>(), nullptr);
    EXPECT_TRUE(game.showsText("Hide Test Button"));
}

TEST(DeveloperPanel, ReadsTheLeadingNumberAndIgnoresAnEmptyOrNegativeOne) {
    Game game = atAbout({.visibleWidth = 1080});
    tapIcon(game, 5).wait(2s);
    constexpr int untouched = 77;
    // The two texts that store nothing come first, before any case could have put "Done" on the
    // screen. Parsing skips the blank and the plus sign and stops at the first letter, so "
    // +12abc" gives 12, while "abc" still stores 0. Fourteen nines are capped at 999,999,999.
    const std::pair<const char*, int> cases[] = {
        {"", untouched}, {"-3", untouched}, {" +12abc", 12}, {"abc", 0}, {"99999999999999", 999'999'999}};
    for (const auto& [text, stored] : cases) {
        set(game.store(KAllGameWinNumberKey, untouched), "Set Win Num", text);
        EXPECT_EQ(game.storedInteger(KAllGameWinNumberKey), stored) << text;
        EXPECT_EQ(game.showsText("Done"), stored != untouched) << text;
    }
}

TEST(DeveloperPanel, EachRowSetsItsOwnProgress) {
    Game game = atAbout();
    tapIcon(game, 5);
    int value = 0;
    // The rows get 1 to 7 in this order, so a value that lands in another row's place shows up as
    // a wrong number.
    for (const char* row : {"Set Guanka", "Easy Index", "Normal Index", "Hard Index", "Easy Fight Index",
                            "Normal Fight Index", "Hard Fight Index"})
        set(game, row, std::to_string(++value));

    const ScoreUtility& scores = *ScoreUtility::getInstance();
    EXPECT_THAT((std::array{scores.getGuankaIndex(), scores.getEasyIndex(), scores.getNormalIndex(),
                            scores.getHardIndex()}),
                testing::ElementsAre(1, 2, 3, 4));
    const Plist nearlyDone =
        Plist::Dict{{"index", "179"}, {"lastindex", "179"}, {"array", Plist::Array(180, "0")}};
    // A fight row writes to the file numbered one above its index: 5, 6 and 7 end up in easy_6,
    // normal_7 and expert_8.
    for (const char* file : {"report/easy_6.sd", "report/normal_7.sd", "report/expert_8.sd"})
        EXPECT_EQ(Plist::load(game.rootFile(file)), nearlyDone) << file;

    // Index 0 maps to easy_1.sd, and a directory of that name makes writing the file fail.
    std::filesystem::create_directory(game.rootFile("report/easy_1.sd"));
    set(game, "Easy Fight Index", "0");
    EXPECT_TRUE(game.showsText("Fail"));
}

TEST(DeveloperPanel, TheLargestValuesLeaveTheOtherPagesWorking) {
    Game game = Game::atMainPage();
    tapIcon(openAbout(game), 5);
    for (const char* row :
         {"Set Win Num", "Set Guanka", "Easy Index", "Normal Index", "Hard Index", "Normal Fight Index"})
        set(game, row, "99999999999");
    game.pressBack().finishTransition();

    for (const auto page : {&PageRouter::stageMap, &PageRouter::trophyRoom, &PageRouter::profile}) {
        pushPage((pageRouter().*page)());
        game.finishTransition().wait(0.5s).turnWheel(visibleSize().center(), -3).wait(0.5s);
        EXPECT_GT(game.screen().texts.size(), 3);
        game.pressBack().finishTransition();
    }
    game.startNewGame(GameLevelType::Fast).win();
    // The win just played does not push the count past its cap.
    EXPECT_EQ(game.storedInteger(KAllGameWinNumberKey), 999'999'999);
}

} // namespace
} // namespace sudoku
