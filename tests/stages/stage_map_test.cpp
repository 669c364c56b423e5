/*
 * Drives the whole game to check the stage map: which stone stands under a stage, which stages
 * open, where the map scrolls and what outlasts a restart or a login. atMap() stores a small
 * ladder, launches, sets the stored stage and opens the map; playStage() goes from there to a
 * board. Stored stages count from 0 and the numbers on the map from 1, so a stored 3 makes stage 4
 * the current one.
 */
#include "services/notifications.h"
#include "services/stats/score_utility.h"
#include "services/storage/setting_factory.h"
#include "stages/map/sd_stage_list.h"
#include "stages/quick_puzzles.h"

namespace sudoku {
namespace {

constexpr const char* doneStone = "guanka-list-done-back.png";
constexpr const char* currentStone = "guanka-list-cur-back.png";
constexpr const char* lockedStone = "guanka-list-lock-back.png";

void openMap(Game& game) {
    game.tapPicture("guanka-btn.png").finishTransition();
}

Game atMap(const puzzle::PuzzleList& stages, int storedStage = 0, DriverOptions options = {}) {
    Game game = quickGame(std::move(options));
    // The stages go to disk before the launch, while the stored stage is set after it but before
    // the map opens.
    writeFile(game.rootFile("puzzle/guanka/guanka1500.sd"), puzzle::puzzleListXml(stages));
    game.launch();
    ScoreUtility::getInstance()->setGuankaIndex(storedStage);
    openMap(game);
    return game;
}

Game& playStage(Game& game, const char* number) {
    game.tapText(number);
    return game.waitForBoard();
}

TEST(StageMap, ThePlayerClimbsAndTheClimbOutlastsARestart) {
    Game game = atMap(quickPuzzles(30));
    EXPECT_EQ(pictureBehind(game, "1"), currentStone);
    playStage(game, "1").wait(75s);
    game.win().choose("RESULT_DIALOG_BTN_NEXT_BTN").waitForBoard();
    // quickPuzzles() leaves place 1 open in its second puzzle, so the open cell's column tells
    // which stage was loaded.
    EXPECT_EQ(game.openCells().front().x, 1) << "the second stage";
    game.win().choose("RESULT_DIALOG_BTN_CLOSE");

    const auto expectTwoSolved = [&] {
        EXPECT_EQ(pictureBehind(game, "2"), doneStone);
        EXPECT_EQ(pictureBehind(game, "3"), currentStone);
        EXPECT_EQ(pictureBehind(game, "4"), lockedStone);
        EXPECT_TRUE(game.showsText("01:15")) << game.screen().describe();
    };
    expectTwoSolved();
    game.quit();
    openMap(game.launch());
    expectTwoSolved();

    playStage(game, "1").win().choose("RESULT_DIALOG_BTN_CLOSE");
    EXPECT_FALSE(game.showsText("01:15")) << "a quicker replay";
    EXPECT_EQ(pictureBehind(game, "3"), currentStone);
}

TEST(StageMap, ALoginKeepsTheBestTimesAndTheHigherOfTheTwoStages) {
    // Stage 3 is stored and stage 4 then won, which makes 4 here. An account at 1 is raised to 4;
    // one at 12 raises the game to 12.
    for (const auto& [accountStage, current] : {std::pair(1, 4), std::pair(12, 12)}) {
        SCOPED_TRACE(accountStage);
        Game game = atMap(quickPuzzles(15), 3, {.hasServer = true});
        const server::ProtocolClient client(game.serverUrl());
        client.join("Ann", 0, accountStage);
        playStage(game, "4").wait(75s);
        game.win().choose("RESULT_DIALOG_BTN_CLOSE").tapPicture("guanka-list-rank.png");

        logInFromRanking(game, "Ann");
        EXPECT_EQ(pictureBehind(game, std::to_string(current + 1)), currentStone);
        EXPECT_EQ(client.logIn("Ann").json("/guanka"), std::to_string(current));
        game.quit();
        openMap(game.launch());
        EXPECT_EQ(pictureBehind(game, std::to_string(current + 1)), currentStone);
        EXPECT_TRUE(game.showsText("01:15"));
    }
}

TEST(StageMap, AnUnfinishedStageIsResumed) {
    Game game = atMap(quickPuzzles(15));
    playStage(game, "1").solve(1).leavePlayPage().finishTransition();
    EXPECT_EQ(playStage(game, "1").openCells().size(), 1U);
}

TEST(StageMap, LockedAndMalformedStagesAreRefused) {
    puzzle::PuzzleList stages = quickPuzzles(15);
    stages[1].mask.pop_back();
    stages[2].solution[0] = 'x';
    Game game = atMap(stages, 4);
    // Stages 2 and 3 are unlocked but malformed; 6 is sound but lies past the stored stage 4,
    // which allows up to number 5.
    for (const char* number : {"2", "3", "6"})
        expectRefused(game, placeOfText(game, number));
    EXPECT_EQ(playStage(game, "4").openCells().front().x, 3);
}

TEST(StageMap, ADragFromAStageScrollsAndOpensNothing) {
    Game game = atMap(quickPuzzles(30), 14);
    const Point from = placeOfText(game, "12");
    // Stage 12 is unlocked, so a drag mistaken for a tap would open it and the depth would be 3.
    game.drag(from, from - Point(0, 600));
    EXPECT_TRUE(game.showsText("16"));
    EXPECT_EQ(runtime().scenes().depth(), 2);
}

TEST(StageMap, TheViewStaysInsideTheMapWhateverIsStored) {
    {
        // A stored stage far past the 45 shows even the last as done, and the negative one below
        // falls back to the first.
        const Game game = atMap(quickPuzzles(45), 2'000'000'000);
        EXPECT_EQ(pictureBehind(game, "45"), doneStone);
    }
    {
        const Game game = atMap(quickPuzzles(45), -20);
        EXPECT_EQ(pictureBehind(game, "1"), currentStone);
    }
    Game game = atMap({}, 7);
    game.tapPicture("guanka-list-switch.png")
        .pressBack()
        .tapPicture("guanka-list-goback.png")
        .finishTransition();
    EXPECT_EQ(runtime().scenes().depth(), 1);
}

TEST(StageMap, ThePathNarrowsWithTheScreenAndIsCentredOnAWideOne) {
    // 1080 is 0.75 of a width of 1440, so x shrinks to 812.25; 1920 is 480 wider, and half of
    // that, 240, is added on the left, giving 1323.
    for (const auto& [width, x] : {std::pair(1080.0F, 1083 * 0.75F), std::pair(1920.0F, 1083.0F + 240)}) {
        const Game game = atMap(quickPuzzles(15), 0, {.visibleWidth = width});
        EXPECT_LT(distance(placeOfText(game, "1"), {x, 158}), 3) << width;
    }
}

TEST(StageMap, ItFollowsAThemeChosenAboveIt) {
    Game game = atMap(quickPuzzles(15));
    playStage(game, "1");
    // The theme changes while the play page covers the map, so the map has to pick it up when it
    // returns.
    SettingFactory::instance()->setValueForKey(KSettingAppThemeKey, 2);
    game.leavePlayPage().finishTransition();
    for (const Shown& picture : game.screen().pictures) {
        if (!picture.content.ends_with("iterator.png") && !picture.content.ends_with(currentStone)) {
            EXPECT_THAT(picture.content, testing::HasSubstr("midnight/"));
        }
    }
}

TEST(StageMap, TheWholeLadderHasItsRangesAndItsTop) {
    Game game = Game::atMainPage();
    openMap(game);
    game.tapPicture("guanka-list-switch.png").wait(0.4s);
    EXPECT_GT(placeOfText(game, "8401 - 9000").y, placeOfText(game, "1 - 600").y);
    game.tapText("601 - 1200");
    // The first stage of a range is scrolled to 1280 + 158 = 1438, but the map cannot scroll below
    // stage 1, which rests at 158.
    EXPECT_NEAR(placeOfText(game, "601").y, 1280 + 158, 3);
    game.tapPicture("guanka-list-switch.png").wait(0.4s).tapText("1 - 600");
    EXPECT_NEAR(placeOfText(game, "1").y, 158, 3);

    game.tapPicture("guanka-list-rank.png").finishTransition();
    ASSERT_EQ(runtime().scenes().depth(), 3);
    // 12'000 is past the top of the ladder, so stage 9000 must be shown as current. The notice is
    // posted while the ranking covers the map.
    ScoreUtility::getInstance()->setGuankaIndex(12'000);
    runtime().notifications().post(KNotificationLoginSucceed);
    game.pressBack().finishTransition();
    EXPECT_EQ(pictureBehind(game, "9000"), currentStone);

    playStage(game, "9000").win();
    EXPECT_FALSE(game.showsLocal("RESULT_DIALOG_BTN_NEXT_BTN"));
    game.choose("RESULT_DIALOG_BTN_CLOSE");
    EXPECT_EQ(pictureBehind(game, "9000"), currentStone);
    EXPECT_TRUE(StageTimes(game.rootFile("guanka.dat")).best(lastStage));
    game.quit();
    openMap(game.launch());
    EXPECT_EQ(pictureBehind(game, "9000"), currentStone) << "after a restart too";
}

} // namespace
} // namespace sudoku
