/*
 * Plays the modes that open on top of the main page: editor puzzles, past and current daily
 * puzzles, stages and trophy packs. Each is created by its own factory of HelloWorld, then played,
 * left, resumed and won through the driver. What sets the modes apart is what they keep between
 * visits, where they keep it and when a win earns points, and this is read from files, stored
 * values and the score. Stages and packs take their puzzles from a Ladder and report wins back to
 * it.
 */
#include "play/files/won_days.h"
#include "play/play_fixtures.h"
#include "play/result/game_result_scene.h"
#include "services/stats/score_utility.h"

namespace sudoku {
namespace {

constexpr const char* today = "20240315";
constexpr const char* pastDay = "20240301";

int score() {
    return ScoreUtility::getInstance()->getCurScore();
}

/// One right number, one mistake and the hint, in half a minute.
std::vector<CellItem> playAWhile(Game& game) {
    // The list is taken before the first move, so the three indexes name three different cells
    // whatever the moves do to the board.
    const std::vector<CellItem> open = game.openCells();
    game.enterAnswer(open[0]).enterMistake(open[1]).tapCell(open[2]).choose("MAIN_PAGE_BTN_HINT").wait(30s);
    return game.board().getBoard();
}

TEST(PlayModes, GiveNoSceneForAMalformedOrLockedPuzzle) {
    const Game game = resuming();
    Ladder ladder;
    // The ladder's current index is 0, so puzzle 1 is still locked.
    EXPECT_FALSE(HelloWorld::createGuankaScene(1, &ladder));
    std::string wrongClue = smallPuzzle();
    // In a 6x6 game text the 36 clues come first and the answers follow, so position 36 answers
    // position 0. The clue is made to differ from it: an answer of 1 gets the clue 2, any other
    // the clue 1.
    wrongClue[0] = wrongClue[36] == '1' ? '2' : '1';
    // In turn: no text, 73 characters instead of 72, the length of a 9x9 game without a single
    // answer, and a clue that contradicts its answer.
    for (const std::string& text : {std::string(), smallPuzzle() + "1", std::string(162, '0'), wrongClue}) {
        ladder.puzzles[0] = text;
        EXPECT_FALSE(HelloWorld::createFightScene(text, "", GameLevelType::Expert, true, pastDay));
        EXPECT_FALSE(HelloWorld::createDailyFightScene(today, text));
        EXPECT_FALSE(HelloWorld::createTempFightScene(text));
        EXPECT_FALSE(HelloWorld::createGuankaScene(0, &ladder));
        EXPECT_FALSE(HelloWorld::createTrophyFightScene(0, &ladder, ""));
    }
}

TEST(EditorPuzzle, IsNeitherKeptNorScored) {
    Game game = resuming();
    game.play(HelloWorld::createTempFightScene(smallPuzzle())).tapPicture("menu-btn.png");
    EXPECT_TRUE(game.wait(0.4s).showsText("Save"));
    // Entries that would lead away from an editor puzzle are absent from its menu.
    for (const char* key : {"MENU_TITLE_EDITOR", "NEW_GAME_DIALOG_Load", "MENU_TITLE_PLAYER_RANK"})
        EXPECT_FALSE(game.showsLocal(key)) << key;
    game.pressBack();

    EXPECT_FALSE(game.win().showsTextContaining("+"));
    EXPECT_EQ(score(), 0);
    game.choose("RESULT_DIALOG_BTN_CLOSE");
    // Closing the result leads back to the solved puzzle, which still lies above the main page.
    EXPECT_EQ(sceneDepth(), 2);
    game.chooseFromMenu("NEW_GAME_DIALOG_RESTART").quit();
    // Neither the win nor the restart may touch the game that the main page keeps in its own file.
    EXPECT_EQ(GameDictionary::load(game.rootFile("lastgame.plist"))->cells, Game::sample().cells);
}

TEST(PastDaily, ResumesItsCellsOnlyAndTellsTheCalendarOfAWinThatCounts) {
    Game game = resuming();
    const std::string file = game.rootFile("oldunfinished.plist");
    std::vector<std::string> wonDays;
    const Subscription calendar =
        runtime().notifications().observe(KNotificationOldDailyFinished, [&](const std::any& day) {
            wonDays.push_back(std::any_cast<std::string>(day));
        });
    // Opens the same day and file each time; only the question of points varies.
    const auto open = [&](bool awardPoints) -> Game& {
        return game.play(
            HelloWorld::createFightScene(smallPuzzle(), file, GameLevelType::Expert, awardPoints, pastDay));
    };

    EXPECT_TRUE(open(true).showsText(pastDay));
    const std::vector<CellItem> cells = playAWhile(game);
    game.leavePlayPage();
    EXPECT_EQ(GameDictionary::load(file)->dailyDate, pastDay);
    // The cells come back, but clock, hints and mistakes start again: the earlier visit had used
    // the hint, made one mistake and lasted half a minute.
    EXPECT_EQ(open(true).board().getBoard(), cells);
    EXPECT_EQ(game.clockSeconds(), 0);
    EXPECT_EQ(game.hintsLeft(), 1);
    EXPECT_TRUE(game.showsText("Mistakes 0/3"));

    game.chooseFromMenu("NEW_GAME_DIALOG_RESTART");
    // Restarting drops the kept game at once, without waiting for the page to close.
    EXPECT_FALSE(files::isFile(file));
    game.win().choose("RESULT_DIALOG_BTN_CLOSE");
    open(false).win().pressBack().finishTransition();
    EXPECT_EQ(sceneDepth(), 1);
    // Two wins, but one notice: the second game was opened without points and must not be
    // reported.
    EXPECT_THAT(wonDays, ElementsAre(pastDay));
    EXPECT_EQ(score(), 80);
    EXPECT_FALSE(files::isFile(file));
}

// The forum opens a day's puzzle without points, and without the calendar beneath it.
TEST(PastDaily, AWinFromTheForumIsAWonDayOfTheCalendar) {
    Game game = resuming();
    game.play(HelloWorld::createFightScene(smallPuzzle(), "", GameLevelType::Expert, false, pastDay)).win();
    // The won days are recorded by the win itself, independently of points and of anybody
    // listening.
    EXPECT_TRUE(WonDays::load().contains(pastDay));
    EXPECT_EQ(score(), 0);
}

// A name as long as a name may be leaves no room for ".damaged".
TEST(PastDaily, AResumedFileThatCannotBeSetAsideIsNeverDeleted) {
    Game game = resuming();
    // The 250 characters can be written, but with the eight of ".damaged" the name exceeds the 255
    // that Linux file systems usually allow.
    const std::string file = game.rootFile(std::string(250, 'x'));
    ASSERT_TRUE(files::write(file, "damaged"));
    game.play(HelloWorld::createFightScene(smallPuzzle(), file, GameLevelType::Expert, true, pastDay));
    // Restarting and winning both normally delete the kept file, so each is tried here.
    game.chooseFromMenu("NEW_GAME_DIALOG_RESTART").win().choose("RESULT_DIALOG_BTN_CLOSE");
    EXPECT_EQ(files::read(file), "damaged");
}

// The puzzle is the same for every date, so a fresh board of one day can be compared with that of
// another.
Game& openDaily(Game& game, const std::string& date = today) {
    return game.play(HelloWorld::createDailyFightScene(date, smallPuzzle()));
}

TEST(DailyChallenge, HasOneClockAndOneHintForTheWholeDay) {
    Game game = resuming();
    const std::vector<CellItem> fresh = openDaily(game).board().getBoard();
    const std::vector<CellItem> cells = playAWhile(game);
    // The stored state is day, hints left and seconds, joined by colons. The one hint is used up,
    // hence the 0.
    EXPECT_THAT(game.storedText("KNewestDailyFightState"), testing::StartsWith("20240315:0:"));
    game.quit();

    EXPECT_EQ(openDaily(game.launch()).board().getBoard(), cells);
    EXPECT_TRUE(game.showsText("Mistakes 1/3"));
    // Restarting clears the cells but gives back neither time nor hint, or a day could be retried
    // until the time is good.
    EXPECT_EQ(game.chooseFromMenu("NEW_GAME_DIALOG_RESTART").board().getBoard(), fresh);
    EXPECT_GE(game.clockSeconds(), 30);
    EXPECT_EQ(game.hintsLeft(), 0);
    EXPECT_TRUE(game.enterBackground().showsPicture("pause-btn.png"));
    game.enterForeground();

    game.enterAnswer(game.openCells().front()).leavePlayPage();
    // A new date begins with a full hint and a clock at zero, and the unfinished game of the day
    // before is removed.
    EXPECT_EQ(openDaily(game, "20240316").board().getBoard(), fresh);
    EXPECT_EQ(game.clockSeconds(), 0);
    EXPECT_EQ(game.hintsLeft(), 1);
    EXPECT_FALSE(files::isFile(game.rootFile("dailyunfinished.plist")));
}

TEST(DailyChallenge, AnAbsurdStoredTimeDoesNotTurnIntoTheBestOne) {
    Game game = resuming();
    // The stored time is the largest 32-bit int. Counting three more seconds must not wrap it to a
    // negative number.
    openDaily(game.store("KNewestDailyFightState", "20240315:1:2147483647")).wait(3s);
    EXPECT_GT(game.clockSeconds(), 0);
}

TEST(DailyChallenge, OnlyTheDaysFirstWinCounts) {
    Game game = resuming();
    // The win has to record its day even though the existing record cannot be read. The damaged
    // bytes are moved aside, not overwritten.
    ASSERT_TRUE(files::write(WonDays::path(), "damaged"));
    openDaily(game).wait(100s);
    // The clock is read just before the game is finished, and the stored result must hold the same
    // number of seconds.
    const int seconds = game.solve(1).clockSeconds();
    EXPECT_TRUE(game.win().showsText("+80 points"));
    EXPECT_TRUE(game.showsLocal("RESULT_DIALOG_BTN_DAILY_RANKING"));
    const std::string result = game.storedText(KNewestDailyFightResult);
    EXPECT_EQ(result, "20240315:" + std::to_string(seconds));
    EXPECT_EQ(game.storedInteger(KNewestDailyFightResultDirty), 1);
    EXPECT_TRUE(WonDays::load().contains(today));
    EXPECT_EQ(files::read(WonDays::path() + ".damaged"), "damaged");

    // After a win the day starts again from zero, as practice: the quicker second time neither
    // replaces the result nor earns points.
    EXPECT_EQ(openDaily(game.choose("RESULT_DIALOG_BTN_CLOSE")).clockSeconds(), 0);
    EXPECT_FALSE(game.win().showsText("+80 points"));
    EXPECT_EQ(game.storedText(KNewestDailyFightResult), result);
    EXPECT_EQ(score(), 80);
}

// The points and the day's result are stored together, the won days apart: winning again stores what is
// missing.
TEST(DailyChallenge, AWinStoredOnlyInPartIsCompletedAtTheNextStartWithoutMorePoints) {
    Game game = resuming();
    // Refuses just the file of won days, so the points and the day's result are stored and the day
    // is not.
    files::setWriteGate([](const std::string& path) { return !path.ends_with("olddailyrecord.dat"); });
    openDaily(game).win().choose("RESULT_DIALOG_BTN_CLOSE").quit();
    files::setWriteGate(nullptr);
    game.launch();
    // The start alone has filled in the missing day, before the puzzle is opened again.
    EXPECT_TRUE(WonDays::load().contains(today));
    EXPECT_FALSE(openDaily(game).win().showsText("+80 points"));
    EXPECT_EQ(score(), 80);
}

TEST(Stages, AreResumedAndFollowEachOtherToTheLast) {
    Game game = resuming();
    Ladder ladder;
    // Indexes count from 0 and titles from 1, so index 1 is "Stage 2".
    ladder.current = 1;
    EXPECT_TRUE(game.play(HelloWorld::createGuankaScene(1, &ladder)).showsText("Stage 2"));
    const std::vector<CellItem> cells = playAWhile(game);
    game.leavePlayPage().play(HelloWorld::createGuankaScene(1, &ladder));
    EXPECT_EQ(game.board().getBoard(), cells);
    // Unlike a past daily puzzle, a stage resumes its hints and mistakes along with its cells.
    EXPECT_EQ(game.hintsLeft(), 0);
    EXPECT_TRUE(game.showsText("Mistakes 1/3"));

    game.tapCell(game.openCells().front()).choose("MAIN_PAGE_BTN_ERASE").win();
    ASSERT_EQ(ladder.finished.size(), 1U);
    EXPECT_EQ(ladder.finished[0].index, 1);
    // The half minute of the first visit counts, which shows that the time is carried over.
    EXPECT_GT(ladder.finished[0].seconds, 30);
    EXPECT_FALSE(files::isFile(game.rootFile("guankaunfinished.plist")));

    EXPECT_TRUE(game.choose("RESULT_DIALOG_BTN_NEXT_BTN").showsText("Stage 3"));
    EXPECT_EQ(game.clockSeconds(), 0);
    // The ladder holds three puzzles, so index 2 is the last and its result offers no next stage.
    EXPECT_FALSE(game.win().showsLocal("RESULT_DIALOG_BTN_NEXT_BTN"));
    // Two wins at the Hard level, 40 points each.
    EXPECT_EQ(score(), 80);
    game.choose("RESULT_DIALOG_BTN_CLOSE");
    EXPECT_EQ(sceneDepth(), 1);
}

TEST(Stages, ReplayingAnEarlierOneEarnsNothingAndSparesTheUnfinishedOne) {
    Game game = resuming();
    Ladder ladder;
    ladder.current = 1;
    const std::vector<CellItem> cells = playAWhile(game.play(HelloWorld::createGuankaScene(1, &ladder)));
    // Going to the background normally stores the game. For a replayed stage it must not overwrite
    // the unfinished one of stage 2.
    game.leavePlayPage().play(HelloWorld::createGuankaScene(0, &ladder)).enterBackground().enterForeground();
    game.win().choose("RESULT_DIALOG_BTN_NEXT_BTN");
    EXPECT_EQ(score(), 0);
    // The next button leads to index 1, where the earlier cells are found unchanged.
    EXPECT_EQ(game.board().getBoard(), cells);
}

TEST(Stages, AMalformedNextOneLeavesTheSolvedBoardInPlace) {
    Game game = resuming();
    Ladder ladder;
    // An empty text cannot become a scene, so the next button has nothing to open.
    ladder.puzzles[1].clear();
    game.play(HelloWorld::createGuankaScene(0, &ladder)).win().choose("RESULT_DIALOG_BTN_NEXT_BTN");
    EXPECT_TRUE(game.showsTextContaining(getLocalString("Fail")));
    EXPECT_TRUE(game.showsText("Stage 1"));
    EXPECT_THAT(game.openCells(), IsEmpty());
    game.chooseFromMenu("NEW_GAME_DIALOG_RESTART").win();
    EXPECT_EQ(score(), 40) << "a stage earns its points once";
}

TEST(TrophyPack, KeepsOneUnfinishedGameWhicheverPuzzleItIs) {
    Game game = resuming();
    Ladder pack;
    pack.current = 1;
    // Both puzzles have the same text, so only the stored index can tell whose unfinished game the
    // file holds.
    pack.puzzles[1] = pack.puzzles[0];
    const std::string file = game.rootFile("report/unfinish_easy_0.dat");
    const auto open = [&](int index) -> Game& {
        return game.play(HelloWorld::createTrophyFightScene(index, &pack, file));
    };

    const std::vector<CellItem> cells = playAWhile(open(0));
    game.leavePlayPage();
    EXPECT_EQ(open(0).board().getBoard(), cells);
    game.leavePlayPage();
    // Puzzle 1 must not take over the cells that were left in puzzle 0.
    EXPECT_NE(open(1).board().getBoard(), cells);
    // The trip to the background stores the game, and puzzle 1 now replaces puzzle 0 in the shared
    // file.
    game.enterBackground().enterForeground();
    EXPECT_EQ(GameDictionary::load(file)->index, 1);

    // Index 1 is the pack's current puzzle, so this win earns the points of the Hard level.
    EXPECT_TRUE(game.win().showsText("+40 points"));
    EXPECT_FALSE(files::isFile(file));
    EXPECT_TRUE(game.choose("RESULT_DIALOG_BTN_NEXT_BTN").showsText("Stage 3"));
}

TEST(TrophyPack, SetsAsideAnUnfinishedGameOfAPuzzleItDoesNotHave) {
    Game game = resuming();
    Ladder pack;
    const std::string file = game.rootFile("report/unfinish_easy_0.dat");
    GameDictionary forged = GameDictionary::fresh(pack.puzzles[0]).value();
    // The pack has indexes 0 to 2. The file itself is well formed, so its index is the sole reason
    // to reject it.
    forged.index = 7;
    ASSERT_TRUE(forged.save(file));
    const std::string forgedBytes = files::read(file).value();
    playAWhile(game.play(HelloWorld::createTrophyFightScene(0, &pack, file)));
    game.leavePlayPage();
    EXPECT_EQ(files::read(file + ".damaged"), forgedBytes);
    EXPECT_EQ(GameDictionary::load(file)->index, 0);
}

} // namespace
} // namespace sudoku
