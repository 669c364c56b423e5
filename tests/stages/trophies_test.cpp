/*
 * Plays through the trophy room and the pages of its packs, from the download of a pack to the
 * trophy it earns and the ranking that counts it. A scripted http() or a test server supplies the
 * packs; openRoom(), openTrophy() and goBack() move between main page, room and pack. Files under
 * game.rootFile() carry the state: puzzle/ holds the unpacked packs and the trophy list, report/
 * the progress. A trophy's number counts from 1, while the ScoreUtility index is the number
 * already won.
 */
#include "server/client/protocol_client.h"
#include "services/archive/zip_writer.h"
#include "services/cipher/cipher.h"
#include "services/notifications.h"
#include "services/stats/score_utility.h"
#include "services/storage/setting_factory.h"
#include "services/stored_keys.h"
#include "stages/progress/pack_progress.h"
#include "stages/quick_puzzles.h"
#include "stages/trophies/trophy_list.h"
#include "ui/widgets/indicators.h"

#include <fmt/core.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

namespace sudoku {
namespace {

using testing::ElementsAre;

constexpr const char* failure = "REGISTER_SCENE_FAILURE";
/// The room opens on the normal tab, whose trophies have the pictures 1, 2, 3 and so on.
constexpr const char* firstUnlit = "trophy-black-1.png";
constexpr const char* firstLit = "trophy-light-1.png";

// Zipped first and enciphered after, the form in which the game accepts a pack; the plain ZIP is
// among the replies it refuses.
std::string archiveOf(const std::vector<ArchiveEntry>& entries) {
    return cipher::encipher(zipInMemory(entries).value());
}

ArchiveEntry firstPack(const puzzle::PuzzleList& puzzles) {
    return {"1.sd", puzzle::puzzleListXml(puzzles)};
}

// The counts are texts, so that a test can also pass nonsense such as many or -8.
std::string listOf(const char* easy, const char* normal, const char* hard) {
    return Plist(Plist::Dict{{"easy", easy}, {"normal", normal}, {"hard", hard}}).toXml();
}

Game& openRoom(Game& game) {
    game.tapPicture("trophy-btn.png").finishTransition();
    return game;
}

// The default picture finds the first normal trophy while it is unlit; once it is won, pass
// firstLit.
Game& openTrophy(Game& game, const char* picture = firstUnlit) {
    game.tapPicture(picture).finishTransition().wait(0.2s);
    return game;
}

Game& goBack(Game& game) {
    game.pressBack().finishTransition();
    return game;
}

/// Its server has a first normal pack of that size.
Game atRoom(int packSize = 4) {
    Game game = quickGame();
    game.http().reply("moresudoku/normal/1.sd.zip", 200, archiveOf({firstPack(quickPuzzles(packSize))}));
    openRoom(game.launch());
    return game;
}

std::set<std::string> filesUnder(const std::string& folder) {
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            paths.insert(entry.path());
    }
    return paths;
}

TEST(Trophies, APackFromTheServerWinsATrophyThatTheRankingCounts) {
    Game game = quickGame({.hasServer = true});
    const server::ProtocolClient client(game.serverUrl());
    game.store(KUserToken, client.join("Ann"));
    // Of 180 puzzles 179 are passed and the next, index 179, is the last, so a single win
    // completes the pack. The 180 times are 0, meaning none.
    const PackRecord allButTheLast{179, 179, std::vector<int>(180)};
    writeFile(game.rootFile("report/easy_1.sd"), allButTheLast.toPlist().toXml());

    openRoom(game.launch()).choose("SETTING_LEVEL_VALUE_EASY");
    openTrophy(game, "trophy-black-19.png").waitForText("179/180");
    EXPECT_TRUE(files::isFile(game.rootFile("puzzle/easy/1.sd")));
    EXPECT_THAT(filesUnder(game.rootFile("temp")), testing::IsEmpty());

    game.choose("FOLDER_LIST_ITEM_CONTINUE_GAME").waitForBoard().win().choose("RESULT_DIALOG_BTN_CLOSE");
    EXPECT_TRUE(game.showsText("180/180"));
    EXPECT_TRUE(game.showsPicture("trophy-light-19.png"));
    EXPECT_TRUE(goBack(game).showsPicture("trophy-light-19.png"));
    game.tapPicture("trophy-rank.png").waitForText("Ann");
    EXPECT_EQ(client.logIn("Ann").json("/easy"), "1");

    game.quit();
    EXPECT_TRUE(openRoom(game.launch()).showsPicture("trophy-light-19.png")) << "on the tab chosen last";
    EXPECT_TRUE(openTrophy(game, "trophy-light-19.png").showsText("180/180"));
    // One request covers both runs: after the restart the pack comes from disk.
    EXPECT_EQ(game.http().requests("moresudoku").size(), 1U);
}

TEST(Trophies, APackIsPlayedInOrder) {
    Game game = atRoom(4);
    openTrophy(game);
    expectRefused(game, placeOfText(game, "2"));
    game.choose("PLAY").waitForBoard().wait(75s);
    game.win()
        .choose("RESULT_DIALOG_BTN_NEXT_BTN")
        .waitForBoard()
        .solve(1)
        .leavePlayPage()
        .finishTransition();
    // One puzzle of four is solved, in 75 seconds, so its own time and the pack's are both 01:15;
    // the second waits half done.
    for (const char* text : {"1/4", "01:15", "Time: 01:15", "Stage 2"})
        EXPECT_TRUE(game.showsText(text)) << text << " in " << game.screen().describe();
    // This name counts packs from 0, unlike report/normal_1.sd for the same pack.
    EXPECT_TRUE(files::isFile(game.rootFile("report/unfinish_normal_0.dat")));

    game.choose("FOLDER_LIST_ITEM_CONTINUE_GAME").waitForBoard();
    EXPECT_EQ(game.openCells().size(), 1U);
    game.win().choose("RESULT_DIALOG_BTN_NEXT_BTN").waitForBoard().win();
    EXPECT_EQ(ScoreUtility::getInstance()->getNormalIndex(), 0);
    game.choose("RESULT_DIALOG_BTN_CLOSE");
    const Point last = placeOfText(game, "4");
    game.tap(last);
    game.waitForBoard().win().choose("RESULT_DIALOG_BTN_CLOSE");
    EXPECT_EQ(ScoreUtility::getInstance()->getNormalIndex(), 1);
    EXPECT_EQ(game.storedInteger(KNewestTrophyFightResultDirty), 0) << "nobody is logged in";
    expectRefused(game, {designWidth / 2, last.y});
}

TEST(Trophies, ReplayingAnEarlierPackTakesNoTrophyAway) {
    Game game = atRoom(1);
    // Three trophies are held although no puzzle was solved here, so the pack counts as complete,
    // 1/1. Winning it again must not lower the 3 to 1.
    ScoreUtility::getInstance()->setNormalIndex(3);
    runtime().notifications().post(KNotificationLoginSucceed);
    EXPECT_TRUE(openTrophy(game, firstLit).showsText("1/1"));
    game.choose("PLAY").waitForBoard().win();
    EXPECT_EQ(ScoreUtility::getInstance()->getNormalIndex(), 3);
}

TEST(Trophies, ALoginJoinsTheAccountsTrophiesWithThoseWonHere) {
    Game game = quickGame({.hasServer = true});
    const server::ProtocolClient client(game.serverUrl());
    client.join("Ann"); // With two normal trophies and no easy one.
    game.http().reply("moresudoku/easy/1.sd.zip", 200, archiveOf({firstPack(quickPuzzles(1))}));
    openRoom(game.launch()).choose("SETTING_LEVEL_VALUE_EASY");
    openTrophy(game, "trophy-black-19.png").choose("PLAY").waitForBoard().wait(75s);
    goBack(game.win().choose("RESULT_DIALOG_BTN_CLOSE")).tapPicture("trophy-rank.png");

    // The game holds one easy trophy and the account two normal ones; the login has to leave both
    // sides with both.
    logInFromRanking(game, "Ann");
    EXPECT_EQ(client.logIn("Ann").json("/easy"), "1");
    EXPECT_TRUE(openTrophy(game, "trophy-light-19.png").showsText("01:15"));
    goBack(game).choose("SETTING_LEVEL_VALUE_MEDIUM");
    openTrophy(game, "trophy-light-2.png").waitForText("180/180");
}

TEST(Trophies, ALoginLightsTheOpenPack) {
    Game game = atRoom(4);
    EXPECT_TRUE(openTrophy(game).showsText("0/4"));
    ScoreUtility::getInstance()->setNormalIndex(1);
    runtime().notifications().post(KNotificationLoginSucceed);
    // Holding the trophy fills the open pack at once and writes the full count to its progress
    // file.
    EXPECT_TRUE(game.showsText("4/4"));
    EXPECT_TRUE(game.showsPicture(firstLit));
    EXPECT_EQ(Plist::load(game.rootFile("report/normal_1.sd")).value()["index"], Plist("4"));
}

TEST(Trophies, ABadDownloadLeavesNoTraceAndTheNextVisitTriesAgain) {
    const ArchiveEntry pack = firstPack(quickPuzzles(4));
    const std::string sound = archiveOf({pack});
    puzzle::PuzzleList malformed = quickPuzzles(3);
    // The first row becomes 123451789, with two ones and no 6.
    malformed[2].solution[5] = '1';
    // The 404 carries a sound body, so the status alone must refuse it, and the archive that
    // climbs out begins with a sound pack, so one bad name must spoil the whole download.
    const std::vector<std::pair<const char*, HttpResponse>> replies{
        {"no connection", {0, ""}},
        {"not found", {404, sound}},
        {"empty", {200, ""}},
        {"truncated", {200, sound.substr(0, sound.size() / 2)}},
        {"not enciphered", {200, zipInMemory({pack}).value()}},
        {"climbs out", {200, archiveOf({pack, {"../../report/normal_1.sd", "x"}, {"../../../x", "x"}})}},
        {"no puzzles", {200, archiveOf({firstPack({})})}},
        {"a malformed puzzle", {200, archiveOf({firstPack(malformed)})}},
        {"more puzzles than a pack holds", {200, archiveOf({firstPack(quickPuzzles(181))})}},
        {"swollen", {200, archiveOf({{pack.name, pack.bytes + std::string(std::size_t{5} << 20, ' ')}})}},
        {"too many entries", {200, archiveOf(std::vector<ArchiveEntry>(300, pack))}},
    };

    Game game = atRoom();
    const std::string progressPath = game.rootFile("report/normal_1.sd");
    const std::string progress = PackRecord{2, 2, {61, 62, 0, 0}}.toPlist().toXml();
    writeFile(progressPath, progress);
    // The snapshot spans the whole data folder, so a leftover temporary file or a changed set of
    // packs would show up after each reply.
    const std::set<std::string> before = filesUnder(game.dataFolder());
    for (const auto& [what, reply] : replies) {
        game.http().reply("moresudoku", reply.status, reply.body);
        EXPECT_TRUE(openTrophy(game).showsLocal(failure)) << what;
        EXPECT_FALSE(game.showsPicture(firstUnlit)) << what;
        EXPECT_EQ(filesUnder(game.dataFolder()), before) << what;
        EXPECT_EQ(files::read(progressPath), progress) << what;
        goBack(game);
    }
    game.http().reply("moresudoku", 200, sound);
    EXPECT_TRUE(openTrophy(game).showsText("2/4"));
}

TEST(Trophies, AnArchiveCannotTouchTheOtherPacks) {
    Game game = atRoom();
    writeFile(game.rootFile("puzzle/normal/2.sd"), "the second pack");
    // Only the entry 1.sd is wanted. ./2.sd would overwrite the second pack, and 3.sd/in-the-way
    // would put a folder where the third pack's file belongs.
    game.http().reply("moresudoku", 200,
                      archiveOf({{"2.sd", "x"},
                                 {"swollen", std::string(std::size_t{5} << 20, '\0')},
                                 firstPack(quickPuzzles(4)),
                                 {"./2.sd", "x"},
                                 {"3.sd/in-the-way", "x"}}));
    EXPECT_TRUE(openTrophy(game).showsText("0/4"));
    EXPECT_EQ(files::read(game.rootFile("puzzle/normal/2.sd")), "the second pack");
    EXPECT_FALSE(std::filesystem::exists(game.rootFile("puzzle/normal/3.sd")));
}

TEST(Trophies, ADamagedPackFileIsDownloadedAgain) {
    const std::pair<const char*, std::function<void(const std::string&)>> damages[] = {
        {"cut short", [](const std::string& path) { writeFile(path, "<plist><dict>"); }},
        {"a folder in its place", [](const std::string& path) { files::makeFolders(path + "/in/the/way"); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        Game game = atRoom(4);
        damage(game.rootFile("puzzle/normal/1.sd"));
        // The visit that meets the damage reports a failure; the next one downloads the pack and
        // puts the file in place, even where a folder stood.
        EXPECT_TRUE(openTrophy(game).showsLocal(failure));
        EXPECT_TRUE(openTrophy(goBack(game)).showsText("0/4"));
    }
}

TEST(Trophies, ThePageKeepsAnsweringWhileItsPackIsUnpacked) {
    Game game = atRoom(4);
    // Atomics, because the gate runs on the thread that unpacks while the test reads and sets them
    // on its own.
    std::atomic<bool> isWritingThePack = false;
    std::atomic<bool> isReleased = false;
    // Holds the unpacking in the middle, wherever it runs. Were that the main thread, the page would only
    // go on once the gate gave up.
    files::setWriteGate([&](const std::string& path) {
        if (path.ends_with("normal/1.sd")) {
            isWritingThePack = true;
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!isReleased && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    });
    game.http().hold("moresudoku");
    openTrophy(game);
    // The unpacking is held until isReleased is set further down, so the driver must not wait for
    // it here.
    game.setWaitsForWorkers(false);
    ASSERT_TRUE(game.http().answer("moresudoku", 200, archiveOf({firstPack(quickPuzzles(4))})));
    game.waitUntil(
        [&] {
            // The real sleep gives the worker time to reach the gate between two polls.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return isWritingThePack.load();
        },
        600s);
    game.wait(1s);
    EXPECT_NE(game.find<WaitLayer>(), nullptr);
    const int depth = runtime().scenes().depth();
    game.pressBack();
    EXPECT_TRUE(runtime().scenes().isChanging())
        << "the back key was taken while the pack was being unpacked";
    // Released only after the back key was taken, and before the workers are waited for again; the
    // gate is removed last, as it refers to these locals.
    isReleased = true;
    game.finishTransition();
    game.setWaitsForWorkers(true);
    game.frame();
    files::setWriteGate(nullptr);
    EXPECT_EQ(runtime().scenes().depth(), depth - 1);
    EXPECT_TRUE(openTrophy(game).showsText("0/4")) << "the pack was written whole before the page went";
    // The second visit found the pack on disk, so no further request was made.
    EXPECT_EQ(game.http().requests("moresudoku").size(), 1U);
}

TEST(Trophies, RepliesThatComeAfterTheirPageHasGoneAreDropped) {
    Game game = quickGame();
    game.http().hold("moresudoku");
    game.http().hold("trophylist");
    openTrophy(openRoom(game.launch()));
    runtime().scenes().popToLevel(1);
    game.finishTransition().frame();

    ASSERT_TRUE(game.http().answer("moresudoku", 200, archiveOf({firstPack(quickPuzzles(4))})));
    ASSERT_TRUE(game.http().answer("trophylist", 200, listOf("1", "2", "3")));
    game.wait(0.1s);
    EXPECT_FALSE(files::isFile(game.rootFile("puzzle/normal/1.sd")));
    // 40, 100 and 50 are the counts used when no valid list is stored; the late 1, 2 and 3 must
    // not replace them.
    EXPECT_THAT(trophy_list::load(), ElementsAre(40, 100, 50));
}

/// Every picture, text and fill in drawing order, each with its colour.
std::vector<std::string> looksOf(const Screen& screen) {
    std::vector<std::string> looks;
    for (const std::vector<Shown>* shown : {&screen.pictures, &screen.texts, &screen.fills}) {
        for (const Shown& each : *shown) {
            const Color& color = each.color;
            // Positions are left out: two screens match when they show the same things in the same
            // order and colours.
            looks.push_back(fmt::format("{} {},{},{},{}", each.content, color.r, color.g, color.b, color.a));
        }
    }
    return looks;
}

TEST(Trophies, BothPagesFollowAThemeChosenAboveThemAsIfBuiltInIt) {
    Game game = atRoom(4);
    openTrophy(game).choose("PLAY").waitForBoard();
    SettingFactory::instance()->setValueForKey(KSettingAppThemeKey, 2);
    // The pages are captured on the way back, pack first and room next; below both are opened anew
    // and must look the same.
    const std::vector<std::string> pack = looksOf(game.leavePlayPage().finishTransition().screen());
    const std::vector<std::string> room = looksOf(goBack(game).screen());

    EXPECT_EQ(looksOf(openTrophy(game).screen()), pack);
    goBack(goBack(game));
    EXPECT_EQ(looksOf(openRoom(game).screen()), room);
    // Equal looks could also mean that both kept the old theme, so one picture has to come from
    // the new one.
    EXPECT_THAT(room, testing::Contains(testing::HasSubstr("midnight/")));
}

TEST(TrophyRoom, OnlyWonTrophiesAndTheNextOneOpen) {
    Game game = quickGame();
    game.launch();
    ScoreUtility::getInstance()->setNormalIndex(25);
    ScoreUtility::getInstance()->setHardIndex(50);
    openRoom(game);
    const Point above(0, 250);
    // The room opens scrolled to the next trophy to win: its caption stands at 1090 + 120 = 1210,
    // near the middle of 2560.
    EXPECT_NEAR(placeOfText(game, "Trophy 26").y, (2560 - 380) / 2.0 + 120, 3);
    expectRefused(game, placeOfText(game, "Trophy 27") + above);
    game.tap(placeOfText(game, "Trophy 26") + above).finishTransition().wait(0.2s);
    EXPECT_EQ(game.http().requests("name=moresudoku/normal/26.sd.zip").size(), 1U);

    goBack(game).choose("SETTING_LEVEL_VALUE_EXPERT");
    EXPECT_FALSE(game.showsPicture("trophy-arrow-left.png"));
    // The 50 hard trophies are all won and there is no 51st; the place 480 to the right must
    // refuse the tap, while 50 itself still opens.
    expectRefused(game, placeOfText(game, "Trophy 50") + above + Point(480, 0));
    game.tap(placeOfText(game, "Trophy 50") + above).finishTransition().wait(0.2s);
    EXPECT_EQ(game.http().requests("name=moresudoku/expert/50.sd.zip").size(), 1U);
}

TEST(TrophyRoom, TheListIsRefreshedEveryThreeDaysAndOnlyByASensibleOne) {
    Game game = quickGame();
    game.launch();
    const auto visitWith = [&](int status, const std::string& body) {
        game.http().reply("sdtrophy/trophylist.txt", status, body);
        goBack(openRoom(game));
        return trophy_list::load();
    };
    EXPECT_THAT(visitWith(200, listOf("7", "2", "9")), ElementsAre(7, 2, 9));
    EXPECT_TRUE(openRoom(game).showsText("Trophy 2"));
    EXPECT_FALSE(game.showsText("Trophy 3"));
    // Three days are 259,200 seconds. This stops at 259,140, a minute short, and the step of 60
    // below makes the list due.
    goBack(game).clock().step(3 * 24 * 3600 - 60);
    EXPECT_THAT(visitWith(200, listOf("8", "8", "8")), ElementsAre(7, 2, 9)) << "not due yet";

    game.clock().step(60);
    // A refused list does not restart the three days: the clock is not stepped again, yet the
    // sound list at the end is still fetched and taken.
    for (const std::string& body :
         {std::string("<html>Sign in</html>"), listOf("8", "8", "many"), listOf("8", "-8", "8"),
          listOf("2000000000", "8", "8"), Plist(Plist::Dict{{"easy", "8"}}).toXml()})
        EXPECT_THAT(visitWith(200, body), ElementsAre(7, 2, 9)) << body;
    EXPECT_THAT(visitWith(500, listOf("8", "8", "8")), ElementsAre(7, 2, 9));
    EXPECT_THAT(visitWith(200, listOf("8", "8", "8")), ElementsAre(8, 8, 8));

    writeFile(game.rootFile("puzzle/trophylist.txt"),
              Plist(Plist::Dict{{"easy", "8"}, {"normal", "8"}}).toXml());
    // A stored list that lacks one count is dropped as a whole, for the standard counts.
    EXPECT_THAT(trophy_list::load(), ElementsAre(40, 100, 50));
}

} // namespace
} // namespace sudoku
