#include "engine/data/plist.h"
#include "journeys/evening.h"
#include "play/files/daily_fight_state.h"
#include "play/files/game_dictionary.h"
#include "play/hello_world.h"
#include "services/stats/score_utility.h"
#include "services/stored_keys.h"
#include "services/text/localizable_util.h"
#include "stages/progress/trophy.h"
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
