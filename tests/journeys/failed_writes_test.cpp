#include "engine/data/base64.h"
#include "engine/data/plist.h"
#include "engine/scene/scene_stack.h"
#include "journeys/evening.h"
#include "play/files/daily_fight_state.h"
#include "play/files/game_dictionary.h"
#include "play/hello_world.h"
#include "services/stats/score_utility.h"
#include "services/stored_keys.h"
#include "services/text/localizable_util.h"
#include "services/utility.h"
#include "stages/progress/trophy.h"
#include "stages/trophies/trophy_detail_scene.h"
#include "support/program.h"
#include "support/temporary_folder.h"
#include "ui/dialogs/infor_notify_layer.h"
#include "ui/page_router.h"

#include <gmock/gmock.h>

namespace sudoku {
namespace {

struct Write {
    std::string path;
    /// None when there was no such file yet.
    std::optional<std::string> oldSelf;
};

std::vector<std::string> namesIn(const FolderContents& contents) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : contents)
        names.push_back(name);
    return names;
}

/// Knows every write of an undisturbed evening, in order.
class FailedWrites : public testing::Test {
protected:
    FailedWrites() {
        Game::atMainPage({.dataFolder = profile.path()}).quit();
        before = contentsOf(profile.path());
        const TemporaryFolder folder;
        playEveningIn(folder, [&](const std::string& path) {
            writes.push_back({path.substr(folder.path().size() + 1), files::read(path)});
            return true;
        });
        after = contentsOf(folder.path());
    }
    ~FailedWrites() override { files::setWriteGate(nullptr); }

    void playEveningIn(const TemporaryFolder& folder,
                       const std::function<bool(const std::string&)>& gate) const {
        copyProfile(profile.path(), folder.path());
        Game game({.dataFolder = folder.path()});
        files::setWriteGate(gate);
        playAnEvening(game);
        files::setWriteGate(nullptr);
    }

    /// Every write in the long run, else every third.
    static std::size_t stride() { return std::getenv("SUDOKU_LONG_TESTS") ? 1 : 3; }

    void expectAWholeGameIn(const TemporaryFolder& folder) const {
        Game game = Game::atMainPage({.dataFolder = folder.path()});
        game.enterAnswer(game.openCells().front()).quit();
        for (const auto& [name, bytes] : contentsOf(folder.path())) {
            EXPECT_TRUE(after.contains(name) || before.contains(name)) << "a stray file: " << name;
            EXPECT_TRUE((before.contains(name) && before.at(name) == bytes) || Plist::fromXml(bytes)) << name;
        }
    }

    const TemporaryFolder profile;
    FolderContents before;
    FolderContents after;
    std::vector<Write> writes;
};

TEST_F(FailedWrites, EachFailsInTurnAndTheEveningGoesOn) {
    ASSERT_GE(writes.size(), 10U);
    for (std::size_t failing = 0; failing < writes.size(); failing += stride()) {
        SCOPED_TRACE("write " + std::to_string(failing) + ", of " + writes[failing].path);
        const TemporaryFolder folder;
        std::size_t count = 0;
        playEveningIn(folder, [&](const std::string&) {
            if (count == failing + 1) {
                EXPECT_EQ(files::read(folder.path() + '/' + writes[failing].path), writes[failing].oldSelf);
            }
            return count++ != failing;
        });
        expectAWholeGameIn(folder);
    }
}

TEST_F(FailedWrites, TheProcessIsKilledInTheMiddleOfEach) {
    for (std::size_t fatal = 0; fatal < writes.size(); fatal += stride()) {
        SCOPED_TRACE("write " + std::to_string(fatal) + ", of " + writes[fatal].path);
        const TemporaryFolder folder;
        copyProfile(profile.path(), folder.path());
        ASSERT_EQ(Program({builtProgram("doomed-player"), folder.path(), std::to_string(fatal)}).end(0), -1);

        EXPECT_EQ(files::read(folder.path() + '/' + writes[fatal].path), writes[fatal].oldSelf);
        EXPECT_THAT(namesIn(contentsOf(folder.path())), testing::Contains(testing::HasSubstr(".writing-")));
        expectAWholeGameIn(folder);
    }
}

// A move is kept within ten seconds, and a toast stays for two.
TEST(SavesThatFail, AreToldAtMostOnceAMinuteAndTheNextGoodSaveMakesUpForThem) {
    const std::pair<const char*, std::function<void(Game&)>> causes[] = {
        {"SAVE_FAILED_DISK_FULL",
         [](Game&) { files::setWriteGate([](const std::string&) { return false; }); }},
        {"SAVE_FAILED",
         [](Game& game) { ASSERT_TRUE(files::makeFolders(game.rootFile("lastgame.plist/in/the/way"))); }},
    };
    for (const auto& [toast, cause] : causes) {
        SCOPED_TRACE(toast);
        Game game = Game::atMainPage();
        const auto isToldAfterAMove = [&, toast = toast](std::chrono::seconds limit) {
            game.enterAnswer(game.openCells().front());
            for (auto waited = 0s; waited < limit && !game.showsLocal(toast); waited += 1s)
                game.wait(1s);
            return game.showsLocal(toast);
        };
        cause(game);
        EXPECT_TRUE(isToldAfterAMove(11s));
        // A failed save is tried again at every keep, moves or none, so the next toast may come by itself.
        game.wait(3s);
        for (const auto span : {20s, 20s, 15s})
            EXPECT_FALSE(isToldAfterAMove(span)) << "again within the minute";
        EXPECT_TRUE(isToldAfterAMove(15s)) << "once the minute is up";

        files::setWriteGate(nullptr);
        std::filesystem::remove_all(game.rootFile("lastgame.plist"));
        game.wait(11s);
        EXPECT_EQ(GameDictionary::load(game.rootFile("lastgame.plist")).value().cells,
                  game.board().getBoard())
            << "kept without another move";
        game.wait(60s);
        EXPECT_FALSE(isToldAfterAMove(11s));
        EXPECT_EQ(GameDictionary::load(game.rootFile("lastgame.plist")).value().cells,
                  game.board().getBoard());
    }
}

// The page says that the save failed and the notice says why, in the same moment and in the one toast.
TEST(SavesThatFail, ANamedOneIsToldWhyInTheToastThatSaysSo) {
    Game game = Game::atMainPage();
    files::setWriteGate([](const std::string&) { return false; });
    game.chooseFromMenu("MENU_TITLE_SAVE").choose("MENU_TITLE_SAVE").wait(0.5s);
    files::setWriteGate(nullptr);
    EXPECT_TRUE(game.showsText(getLocalString("SAVE_FAILED_DISK_FULL") + "\n" + getLocalString("Fail")));
    EXPECT_EQ(game.findAll<InforNotifyLayer>().size(), 1U);
}

/// Each mode's unfinished game and how its win shows.
struct ModeGame {
    const char* file;
    std::function<bool()> isWon;
};

std::vector<ModeGame> modeGames(GameLevelType mainLevel) {
    return {
        {"lastgame.plist", [=] { return ScoreUtility::getInstance()->getCompletedForLevel(mainLevel) > 0; }},
        {"dailyunfinished.plist", [] { return !isDailyFightFirstTime(today); }},
        // Only the calendar keeps the days won, so here the points tell: the past day is the third win.
        {"oldunfinished.plist",
         [=] {
             return ScoreUtility::getInstance()->getCurScore() >=
                    ScoreUtility::getScoreValueByDifficulty(mainLevel) +
                        2 * ScoreUtility::getScoreValueByDifficulty(GameLevelType::Expert);
         }},
        {"guankaunfinished.plist", [] { return ScoreUtility::getInstance()->getGuankaIndex() > 0; }},
        {"report/unfinish_easy_0.dat",
         [] {
             return Plist::load(Trophy{TrophyType::Easy, 0}.progressPath()).value()["index"].text() == "1";
         }},
    };
}

/// A game unfinished in each mode; gives the main page's level.
GameLevelType leaveEveryModeUnfinished(const TemporaryFolder& profile) {
    Game game = Game::atMainPage({.hasServer = true, .dataFolder = profile.path()});
    playEveryMode(game, "1", [](Game& game) { game.enterAnswer(game.openCells().front()); });
    game.enterAnswer(game.openCells().front()).quit();
    return GameDictionary::load(game.rootFile("lastgame.plist")).value().level;
}

// The unfinished game goes last, so that a kill in between leaves the game to be won again.
TEST(KilledWins, LeaveEachModeItsGameOrItsWin) {
    const TemporaryFolder profile;
    const GameLevelType mainLevel = leaveEveryModeUnfinished(profile);
    std::size_t writeCount = 0;
    {
        const TemporaryFolder folder;
        copyProfile(profile.path(), folder.path());
        Game game({.dataFolder = folder.path()});
        files::setWriteGate([&](const std::string&) { return ++writeCount != 0; });
        winEveryMode(game.launch());
        files::setWriteGate(nullptr);
        for (const ModeGame& mode : modeGames(mainLevel)) {
            EXPECT_FALSE(files::isFile(game.rootFile(mode.file))) << mode.file << " was not won";
            EXPECT_TRUE(mode.isWon()) << mode.file;
        }
    }
    for (std::size_t fatal = 0; fatal < writeCount; ++fatal) {
        SCOPED_TRACE("killed in write " + std::to_string(fatal) + " of " + std::to_string(writeCount));
        const TemporaryFolder folder;
        copyProfile(profile.path(), folder.path());
        ASSERT_EQ(
            Program({builtProgram("doomed-player"), folder.path(), std::to_string(fatal), "wins"}).end(0),
            -1);
        const std::string root = folder.path() + "/RootDirectory/";
        std::vector<bool> isKept;
        for (const ModeGame& mode : modeGames(mainLevel))
            isKept.push_back(files::isFile(root + mode.file));
        Game game = Game::atMainPage({.dataFolder = folder.path()});
        for (std::size_t index = 0; const ModeGame& mode : modeGames(mainLevel))
            EXPECT_TRUE(isKept[index++] || mode.isWon()) << mode.file << " is lost";
    }
}

// A full disk refuses every record of the wins, so each game stays to be won again. With room again before
// the window closes, the keep writes them all, and only then do the games go.
TEST(WinsOnAFullDisk, LeaveEachModeItsGameAndAreBookedOnceThereIsRoom) {
    const TemporaryFolder profile;
    const GameLevelType mainLevel = leaveEveryModeUnfinished(profile);
    const auto winEverything = [&](const TemporaryFolder& folder, std::optional<std::chrono::seconds> room) {
        copyProfile(profile.path(), folder.path());
        Game game({.dataFolder = folder.path()});
        game.launch();
        files::setWriteGate([](const std::string&) { return false; });
        winEveryMode(game);
        if (room)
            files::setWriteGate(nullptr);
        game.wait(room.value_or(30s)).quit();
        files::setWriteGate(nullptr);
    };
    const TemporaryFolder undisturbed;
    copyProfile(profile.path(), undisturbed.path());
    {
        Game game({.dataFolder = undisturbed.path()});
        winEveryMode(game.launch());
        game.wait(30s).quit();
    }
    const FolderContents booked = contentsOf(undisturbed.path());

    const TemporaryFolder full;
    winEverything(full, std::nullopt);
    for (const ModeGame& mode : modeGames(mainLevel)) {
        EXPECT_TRUE(files::read(full.path() + "/RootDirectory/" + mode.file) ==
                    files::read(profile.path() + "/RootDirectory/" + mode.file))
            << mode.file << " is not kept whole";
    }

    for (const auto room : {30s, 11s}) {
        SCOPED_TRACE("room for the last " + std::to_string(room.count()) + " s");
        const TemporaryFolder folder;
        winEverything(folder, room);
        Game game = Game::atMainPage({.dataFolder = folder.path()});
        for (const ModeGame& mode : modeGames(mainLevel)) {
            EXPECT_FALSE(files::isFile(game.rootFile(mode.file))) << mode.file;
            EXPECT_TRUE(mode.isWon()) << mode.file;
        }
        game.quit();
        const FolderContents after = contentsOf(folder.path());
        for (const char* name : {"RootDirectory/guanka.dat", "RootDirectory/olddailyrecord.dat",
                                 "RootDirectory/report/easy_1.sd"})
            EXPECT_TRUE(after.at(name) == booked.at(name)) << name;
        const Plist statistics = Plist::fromXml(after.at(std::string(userDataFileName))).value();
        const Plist expected = Plist::fromXml(booked.at(std::string(userDataFileName))).value();
        for (const char* key : {KUserScoreKey, KGuanKaIndex, KCompleted, KNewestDailyFightResult})
            EXPECT_EQ(statistics[key].text(), expected[key].text()) << key;
    }
}

/// A statistic as the user data holds it, deciphered; empty when there is none.
std::string storedStatistic(const Plist& userData, const char* key) {
    const std::string bytes = base64::decode(userData[key].text()).value_or("");
    std::string text = bytes.empty() ? "" : Utility::decryptData(bytes);
    // The cipher pads to whole blocks.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

/// What the disk holds of the five wins: what they paid and what they marked as paid, and the games kept.
struct Ledger {
    std::string score;
    std::string completed;
    std::string stage;
    std::string dailyDay;
    std::vector<std::string> wonDays;
    bool hasStageTime = false;
    std::string packPassed;
    std::vector<std::string> keptGames;

    bool operator==(const Ledger&) const = default;

    /// A game counts as kept while its file holds the unfinished game of `profile`: opening a page and
    /// leaving it keeps the game it shows, which is another.
    static Ledger of(const std::string& folder, const std::string& profile) {
        const std::string root = folder + "/RootDirectory/";
        const Plist user = Plist::load(folder + '/' + std::string(userDataFileName)).value_or(Plist());
        const auto plain = [&](const char* key) { return storedStatistic(user, key); };
        Ledger ledger{.score = plain(KUserScoreKey),
                      .completed = plain(KCompleted),
                      .stage = plain(KGuanKaIndex),
                      .dailyDay = user[KNewestDailyFightResult].text().substr(0, 8)};
        const Plist days = Plist::load(root + "olddailyrecord.dat").value_or(Plist());
        for (const Plist& day : days["array"].array())
            ledger.wonDays.push_back(day.text());
        const Plist times = Plist::load(root + "guanka.dat").value_or(Plist());
        ledger.hasStageTime = !times["array"].array().empty() && !times["array"].array()[0].text().empty();
        ledger.packPassed = Plist::load(root + "report/easy_1.sd").value_or(Plist())["index"].text();
        for (const ModeGame& mode : modeGames(GameLevelType::Easy)) {
            const std::optional<GameDictionary> game = GameDictionary::load(root + mode.file);
            const std::optional<GameDictionary> unfinished =
                GameDictionary::load(profile + "/RootDirectory/" + mode.file);
            if (game && unfinished && game->cells == unfinished->cells)
                ledger.keptGames.emplace_back(mode.file);
        }
        return ledger;
    }
};

std::ostream& operator<<(std::ostream& out, const Ledger& ledger) {
    out << "score " << ledger.score << ", completed " << ledger.completed << ", stage " << ledger.stage
        << ", daily " << ledger.dailyDay << ", won days " << ledger.wonDays.size() << ", stage time "
        << ledger.hasStageTime << ", pack passed " << ledger.packPassed << ", kept";
    for (const std::string& game : ledger.keptGames)
        out << ' ' << game;
    return out;
}

/// Wins again, from the main page of a launched game, each mode's game that was kept, and closes the window.
void winTheKeptGames(Game& game) {
    std::vector<bool> isKept;
    for (const ModeGame& mode : modeGames(GameLevelType::Easy))
        isKept.push_back(files::isFile(game.rootFile(mode.file)));
    if (isKept[0])
        game.win().choose("RESULT_DIALOG_BTN_CLOSE");
    std::size_t next = 1;
    playEveryMode(game, "1", [&](Game& game) {
        if (isKept[next++])
            game.win().choose("RESULT_DIALOG_BTN_CLOSE");
    });
    game.wait(30s).quit();
}

/// Each write of the five wins fails: alone, from there on until the window closes, or as the process is
/// killed in it. Once the games that were kept are won again, the disk must hold what one undisturbed win of
/// each mode leaves: each win paid once, and no game left to win.
class WinsPaidOnce : public testing::Test {
protected:
    WinsPaidOnce() {
        leaveEveryModeUnfinished(profile);
        const TemporaryFolder undisturbed;
        copyProfile(profile.path(), undisturbed.path());
        {
            Game game({.dataFolder = undisturbed.path()});
            files::setWriteGate([this](const std::string&) { return ++writeCount != 0; });
            winEveryMode(game.launch());
            files::setWriteGate(nullptr);
            game.wait(30s).quit();
        }
        once = Ledger::of(undisturbed.path(), profile.path());
    }
    ~WinsPaidOnce() override { files::setWriteGate(nullptr); }

    /// What is left once the kept games are won again.
    Ledger afterWinningAgain(const TemporaryFolder& folder) const {
        Game game({.dataFolder = folder.path()});
        winTheKeptGames(game.launch());
        return Ledger::of(folder.path(), profile.path());
    }

    Ledger withFailing(const std::function<bool(std::size_t write)>& fails) const {
        const TemporaryFolder folder;
        copyProfile(profile.path(), folder.path());
        {
            Game game({.dataFolder = folder.path()});
            std::size_t count = 0;
            files::setWriteGate([&](const std::string&) { return !fails(count++); });
            winEveryMode(game.launch());
            game.wait(30s).quit();
            files::setWriteGate(nullptr);
        }
        return afterWinningAgain(folder);
    }

    Ledger killedIn(std::size_t write) const {
        const TemporaryFolder folder;
        copyProfile(profile.path(), folder.path());
        const int status =
            Program({builtProgram("doomed-player"), folder.path(), std::to_string(write), "wins"}).end(0);
        EXPECT_EQ(status, -1) << "not killed";
        return afterWinningAgain(folder);
    }

    const TemporaryFolder profile;
    std::size_t writeCount = 0;
    Ledger once;
};

TEST_F(WinsPaidOnce, WhicheverWriteFailsOrIsKilled) {
    ASSERT_TRUE(once.keptGames.empty()) << once;
    ASSERT_EQ(once.wonDays.size(), 2U) << once;
    ASSERT_GE(writeCount, 10U);
    for (std::size_t write = 0; write < writeCount; ++write) {
        SCOPED_TRACE("write " + std::to_string(write) + " of " + std::to_string(writeCount));
        EXPECT_EQ(withFailing([write](std::size_t count) { return count == write; }), once)
            << "failing alone";
        EXPECT_EQ(withFailing([write](std::size_t count) { return count >= write; }), once)
            << "failing from there on";
        EXPECT_EQ(killedIn(write), once) << "killed";
    }
}

void openFirstStage(Game& game) {
    pushPage(pageRouter().stageMap());
    game.wait(1s).tapText("1");
    game.finishTransition().wait(0.3s);
}

void openFirstPack(Game& game) {
    pushPage(TrophyDetailScene::createScene({TrophyType::Easy, 0}));
    game.wait(1s).tapPicture("trophy-puzzle-item-fight.png");
    game.finishTransition().wait(0.3s);
}

/// The stages and a trophy's pack: where the won game is kept, and the file of the win's own record.
struct LadderCase {
    void (*open)(Game&);
    const char* game;
    const char* record;
};

constexpr LadderCase ladderCases[] = {
    {openFirstStage, "guankaunfinished.plist", "guanka.dat"},
    {openFirstPack, "report/unfinish_easy_0.dat", "easy_1.sd"},
};

bool isKeptIn(const Ledger& ledger, const char* game) {
    return std::ranges::find(ledger.keptGames, game) != ledger.keptGames.end();
}

// "Next" plays the following puzzle at once. While a record of the win is refused, the won game stays in its
// file, so that the window closed then leaves the game to be won again or the win.
TEST(WinsOnAFailingDisk, NextKeepsTheWonGameUntilItsWinIsBooked) {
    const TemporaryFolder profile;
    leaveEveryModeUnfinished(profile);
    for (const LadderCase& ladder : ladderCases) {
        SCOPED_TRACE(ladder.game);
        const auto playNext = [&](const std::function<bool(const std::string&)>& gate) {
            const TemporaryFolder folder;
            copyProfile(profile.path(), folder.path());
            {
                Game game({.dataFolder = folder.path()});
                game.launch();
                files::setWriteGate(gate);
                ladder.open(game);
                game.win().choose("RESULT_DIALOG_BTN_NEXT_BTN");
                game.enterAnswer(game.openCells().front()).wait(11s).quit();
                files::setWriteGate(nullptr);
            }
            Game game({.dataFolder = folder.path()});
            game.launch();
            if (isKeptIn(Ledger::of(folder.path(), profile.path()), ladder.game)) {
                ladder.open(game);
                game.win().choose("RESULT_DIALOG_BTN_CLOSE");
            }
            game.wait(11s).quit();
            return Ledger::of(folder.path(), profile.path());
        };
        const Ledger once = playNext(nullptr);
        for (const std::string& refused : {std::string(userDataFileName), std::string(ladder.record)}) {
            EXPECT_EQ(playNext([&](const std::string& path) { return !path.ends_with(refused); }), once)
                << refused << " refused";
        }
    }
}

// The pack's progress is the mark that its puzzle was won, and the booking that waits in the user data stands
// for it while the disk refuses it: the pack shows the pass, and a second win of the puzzle pays nothing, in
// the same run or the next.
TEST(WinsOnAFailingDisk, APackPuzzleWhoseProgressIsRefusedPaysOnce) {
    const TemporaryFolder profile;
    leaveEveryModeUnfinished(profile);
    Game game({.dataFolder = profile.path()});
    game.launch();
    files::setWriteGate([](const std::string& path) { return !path.ends_with("easy_1.sd"); });
    int paid = 0;
    for (const char* round : {"first win", "again at once", "in the next run"}) {
        SCOPED_TRACE(round);
        if (std::string_view(round) == "in the next run") {
            game.quit();
            game.launch();
        }
        pushPage(TrophyDetailScene::createScene({TrophyType::Easy, 0}));
        EXPECT_TRUE(game.wait(1s).showsText(paid == 0 ? "0/180" : "1/180"));
        // Once won, the puzzle's cell shows its time, whether or not its pass has reached the disk yet.
        game.tapText(paid == 0 ? "1" : "00:02").finishTransition().wait(0.3s);
        game.win().choose("RESULT_DIALOG_BTN_CLOSE");
        game.finishTransition().wait(1s);
        if (paid == 0)
            paid = ScoreUtility::getInstance()->getCurScore();
        EXPECT_GT(paid, 0);
        EXPECT_EQ(ScoreUtility::getInstance()->getCurScore(), paid);
        runtime().scenes().popToLevel(1);
        game.frame();
    }
    files::setWriteGate(nullptr);
    game.quit();
    game.launch();
    EXPECT_EQ(Plist::load(Trophy{TrophyType::Easy, 0}.progressPath()).value()["index"].text(), "1");
    EXPECT_FALSE(files::isFile(game.rootFile("report/unfinish_easy_0.dat")));
}

// While a win waits for the disk, the page in front says why: the result page, and the new game after it,
// which leaves the won game its place in the file. Once there is room, the win is booked within ten seconds
// without a move, and the notice goes.
TEST(WinsOnAFullDisk, AreToldOnThePageInFrontUntilTheyAreBooked) {
    const std::pair<const char*, std::function<void(Game&, bool)>> causes[] = {
        {"WIN_WAITS_DISK_FULL",
         [](Game&, bool isOn) {
             if (isOn)
                 files::setWriteGate([](const std::string&) { return false; });
             else
                 files::setWriteGate(nullptr);
         }},
        {"WIN_WAITS_UNWRITABLE",
         [](Game& game, bool isOn) {
             const std::string inTheWay = game.dataFolder() + std::string(userDataFileName);
             if (isOn)
                 ASSERT_TRUE(files::remove(inTheWay) && files::makeFolders(inTheWay + "/in/the/way"));
             else
                 std::filesystem::remove_all(inTheWay);
         }},
    };
    for (const auto& [notice, cause] : causes) {
        for (const bool playsOn : {false, true}) {
            SCOPED_TRACE(std::string(notice) +
                         (playsOn ? ", room on the next game" : ", room on the result page"));
            Game game = Game::atMainPage();
            game.enterAnswer(game.openCells().front()).wait(11s);
            const std::optional<std::string> wonGame = files::read(game.rootFile("lastgame.plist"));
            ASSERT_TRUE(wonGame);
            cause(game, true);
            game.win();
            game.wait(25s);
            EXPECT_TRUE(game.showsLocal(notice)) << "on the result page";
            if (playsOn) {
                game.choose("RESULT_DIALOG_BTN_PLAY_AGAIN").tapText(getGameLevelStrBy(GameLevelType::Fast));
                game.waitForBoard().enterAnswer(game.openCells().front()).wait(11s);
                EXPECT_TRUE(game.showsLocal(notice)) << "on the next game";
                EXPECT_EQ(files::read(game.rootFile("lastgame.plist")), wonGame);
            }

            cause(game, false);
            game.wait(10s);
            EXPECT_FALSE(game.showsLocal(notice));
            const Plist stored = Plist::load(game.dataFolder() + std::string(userDataFileName)).value();
            EXPECT_EQ(storedStatistic(stored, KUserScoreKey),
                      std::to_string(ScoreUtility::getScoreValueByDifficulty(GameLevelType::Beginner)));
            EXPECT_NE(files::read(game.rootFile("lastgame.plist")), wonGame);
            if (playsOn) {
                game.wait(10s);
                EXPECT_EQ(GameDictionary::load(game.rootFile("lastgame.plist")).value().cells,
                          game.board().getBoard())
                    << "the next game is kept in its place";
            }
            files::setWriteGate(nullptr);
        }
    }
}

// The records of a win wait for no page: once there is room, the window books them as it closes, whichever
// page it shows.
TEST(WinsOnAFullDisk, AreBookedWhenTheWindowClosesOnAnotherPage) {
    const TemporaryFolder profile;
    leaveEveryModeUnfinished(profile);
    Game game({.dataFolder = profile.path()});
    game.launch();
    files::setWriteGate([](const std::string&) { return false; });
    pushPage(pageRouter().stageMap());
    game.wait(1s).tapText("1");
    game.finishTransition().wait(0.3s);
    game.win().choose("RESULT_DIALOG_BTN_CLOSE");
    game.finishTransition().wait(1s);
    ASSERT_FALSE(game.find<HelloWorld>());
    files::setWriteGate(nullptr);
    game.quit();

    const Game again = Game::atMainPage({.dataFolder = profile.path()});
    EXPECT_FALSE(files::isFile(again.rootFile("guankaunfinished.plist")));
    EXPECT_GT(ScoreUtility::getInstance()->getGuankaIndex(), 0);
}

} // namespace
} // namespace sudoku
