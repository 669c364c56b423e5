#include "desktop/options.h"
#include "engine/data/files.h"
#include "engine/scene/scene_stack.h"
#include "journeys/evening.h"
#include "online/daily/old_challenge_scene.h"
#include "play/files/game_dictionary.h"
#include "services/stored_keys.h"
#include "stages/progress/trophy.h"
#include "stages/trophies/trophy_detail_scene.h"
#include "support/temporary_folder.h"
#include "support/unreadable.h"
#include "ui/navigation.h"
#include "ui/page_router.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>

namespace sudoku {
namespace {

/// Each mode's unfinished game, in the order that the player opens their pages.
constexpr const char* unfinishedGames[] = {"lastgame.plist", "dailyunfinished.plist", "oldunfinished.plist",
                                           "guankaunfinished.plist", "report/unfinish_easy_0.dat"};

/// Fails the call on every path that ends in one of the names, while it is on.
class Fault {
public:
    Fault(Unreadable unreadable, std::vector<std::string> names)
        : unreadable_(unreadable), names_(std::move(names)) {}
    Fault(const Fault&) = delete;
    Fault& operator=(const Fault&) = delete;
    ~Fault() { end(); }

    void begin() const {
        files::setFaultGate([this](files::Call call, const std::string& path) {
            const bool isNamed = std::ranges::any_of(
                names_, [&](const std::string& name) { return path.ends_with('/' + name); });
            return call == unreadable_.call && isNamed ? unreadable_.error : 0;
        });
    }
    void end() const { files::setFaultGate(nullptr); }

private:
    Unreadable unreadable_;
    std::vector<std::string> names_;
};

/// The files that are new, gone or changed.
std::vector<std::string> changesBetween(const FolderContents& before, const FolderContents& after) {
    std::vector<std::string> changes;
    for (const auto& [name, bytes] : after) {
        if (!before.contains(name) || before.at(name) != bytes)
            changes.push_back(name);
    }
    for (const auto& [name, bytes] : before) {
        if (!after.contains(name))
            changes.push_back(name);
    }
    return changes;
}

bool hasAnythingSetAside(const FolderContents& contents) {
    return std::ranges::any_of(
        contents, [](const auto& entry) { return entry.first.find(".damaged") != std::string::npos; });
}

/// A player who left a game unfinished in every mode, with a move in each.
class UnreadableFiles : public testing::Test {
protected:
    UnreadableFiles() {
        {
            Game game = Game::atMainPage({.hasServer = true, .dataFolder = profile.path()});
            playEveryMode(game, "1", [](Game& game) { game.enterAnswer(game.openCells().front()); });
            game.enterAnswer(game.openCells().front()).quit();
        }
        // Only now that its server is gone too.
        before = contentsOf(profile.path());
    }

    const TemporaryFolder profile;
    FolderContents before;
};

// The check at the start reads it first, and the store reads it again: a failing disk may refuse either.
TEST_F(UnreadableFiles, UserDataThatCannotBeReadStopsTheStartAndStaysWhole) {
    const std::string name(userDataFileName);
    for (const Unreadable& unreadable : unreadables) {
        for (const int failingRead : {1, 2}) {
            SCOPED_TRACE(std::string(unreadable.name) + ", read " + std::to_string(failingRead));
            Game game({.dataFolder = profile.path()});
            int reads = 0;
            files::setFaultGate([&](files::Call call, const std::string& path) {
                const bool isNamed = call == unreadable.call && path.ends_with('/' + name);
                return isNamed && ++reads == failingRead ? unreadable.error : 0;
            });
            try {
                game.launch();
                ADD_FAILURE() << "the game started";
            } catch (const StartError& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("cannot read " + game.dataFolder() + name));
            }
            files::setFaultGate(nullptr);
            EXPECT_THAT(changesBetween(before, contentsOf(profile.path())), testing::IsEmpty());
        }
    }
}

// Each page opens while its file cannot be read, and the fault ends at once: the player plays on, without a
// save, and after a restart finds every game as it was.
TEST_F(UnreadableFiles, AnUnfinishedGameThatCannotBeReadAsItsPageOpensIsNeitherReplacedNorSetAside) {
    const std::vector<std::string> names(std::begin(unfinishedGames), std::end(unfinishedGames));
    for (const Unreadable& unreadable : unreadables) {
        SCOPED_TRACE(unreadable.name);
        const TemporaryFolder folder;
        copyProfile(profile.path(), folder.path());
        Game game({.hasServer = true, .dataFolder = folder.path()});
        const Fault fault(unreadable, names);
        std::size_t toldPages = 0;
        const auto playOn = [&](Game& game) {
            fault.end();
            bool isTold = false;
            game.enterAnswer(game.openCells().front());
            for (int second = 0; second < 12; ++second) {
                isTold =
                    isTold || game.showsLocal("SAVE_FAILED") || game.showsLocal("SAVE_FAILED_NO_PERMISSION");
                game.wait(1s);
            }
            toldPages += isTold ? 1 : 0;
            // The notice speaks at most once a minute.
            game.wait(60s);
            fault.begin();
        };
        fault.begin();
        game.launch();
        playOn(game);
        playEveryMode(game, "1", playOn);
        fault.end();
        game.quit();

        const FolderContents after = contentsOf(folder.path());
        EXPECT_FALSE(hasAnythingSetAside(after));
        for (const char* name : unfinishedGames) {
            const std::string path = std::string("RootDirectory/") + name;
            EXPECT_TRUE(after.contains(path) && after.at(path) == before.at(path))
                << name << " was written over";
        }
        EXPECT_EQ(toldPages, std::size(unfinishedGames)) << "pages that told the player";

        const Game again = Game::atMainPage({.dataFolder = folder.path()});
        EXPECT_EQ(again.board().getBoard(),
                  GameDictionary::load(profile.path() + "/RootDirectory/lastgame.plist").value().cells);
    }
}

/// A page that needs a file of records, which it reads as it opens, and how the player plays from there.
struct RecordPage {
    const char* name;
    /// From the data folder.
    std::string file;
    std::function<Ref<Scene>()> make;
    std::function<void(Game&)> playOn;
};

/// While the game runs.
std::vector<RecordPage> recordPages(const Game& game) {
    const Trophy trophy{TrophyType::Easy, 0};
    const auto fromDataFolder = [&](const std::string& path) {
        return std::filesystem::path(path).lexically_relative(game.dataFolder()).string();
    };
    return {
        {"the stage map", fromDataFolder(game.rootFile("guanka.dat")), [] { return pageRouter().stageMap(); },
         [](Game& game) { game.tapText("2"); }},
        {"the trophy's pack", fromDataFolder(trophy.progressPath()),
         [trophy] { return TrophyDetailScene::createScene(trophy); },
         [](Game& game) { game.tapPicture("trophy-puzzle-item-fight.png"); }},
        {"the calendar of past days", fromDataFolder(game.rootFile("olddailyrecord.dat")),
         [] { return OldChallengeScene::createScene(); }, [](Game& game) { game.choose("PLAY"); }},
    };
}

// The stage map, a trophy's pack and the calendar each open while their file of records cannot be read, one
// after the other within a minute, in which the notice of failed writes speaks once: each page tells the
// player itself. The order turns, so that each page comes after another in two of the turns. Then the
// player wins a game from each page, and no record is written over.
TEST_F(UnreadableFiles, APageWhoseRecordsCannotBeReadSaysSoAndLeavesThemAsTheyAre) {
    std::vector<RecordPage> pages;
    {
        Game game({.hasServer = true, .dataFolder = profile.path()});
        game.launch();
        winEveryMode(game);
        pages = recordPages(game);
        game.quit();
    }
    before = contentsOf(profile.path());
    for (const Unreadable& unreadable : unreadables) {
        SCOPED_TRACE(unreadable.name);
        const TemporaryFolder folder;
        copyProfile(profile.path(), folder.path());
        Game game({.hasServer = true, .dataFolder = folder.path()});
        game.launch();
        const char* told = unreadable.error == EIO ? "SAVE_FAILED" : "SAVE_FAILED_NO_PERMISSION";
        for (const RecordPage& page : pages) {
            SCOPED_TRACE(page.name);
            ASSERT_TRUE(before.contains(page.file)) << page.file;
            const Fault fault(unreadable, {std::filesystem::path(page.file).filename()});
            fault.begin();
            pushPage(page.make());
            game.finishTransition();
            bool isTold = false;
            for (int step = 0; step < 40 && !isTold; ++step) {
                game.wait(0.1s);
                isTold = game.showsLocal(told);
            }
            EXPECT_TRUE(isTold) << "the page did not tell the player";
            runtime().scenes().popToLevel(1);
            // Until what was told is gone.
            game.finishTransition().wait(3s);
        }
        for (const RecordPage& page : pages) {
            SCOPED_TRACE(page.name);
            pushPage(page.make());
            game.finishTransition().wait(3s);
            page.playOn(game);
            game.waitForBoard().win().choose("RESULT_DIALOG_BTN_CLOSE");
            runtime().scenes().popToLevel(1);
            game.finishTransition();
        }
        game.quit();
        std::ranges::rotate(pages, pages.begin() + 1);

        const FolderContents after = contentsOf(folder.path());
        EXPECT_FALSE(hasAnythingSetAside(after));
        for (const RecordPage& page : pages) {
            EXPECT_TRUE(after.contains(page.file) && after.at(page.file) == before.at(page.file))
                << page.file << " was written over";
        }
    }
}

// The stage's page is gone when its last save fails, and only the main page saves afterwards.
TEST(SaveOnLeaving, ThatFailedIsMadeUpByTheNextSaveThatWorks) {
    Game game = Game::atMainPage();
    pushPage(pageRouter().stageMap());
    game.wait(1s).tapText("1");
    game.finishTransition().wait(0.3s);
    const std::vector<CellItem> played = game.enterAnswer(game.openCells().front()).board().getBoard();
    files::setWriteGate([](const std::string& path) { return !path.ends_with("/guankaunfinished.plist"); });
    game.leavePlayPage();
    files::setWriteGate(nullptr);
    ASSERT_NE(GameDictionary::load(game.rootFile("guankaunfinished.plist")).value_or(GameDictionary()).cells,
              played);
    runtime().scenes().popToLevel(1);
    game.finishTransition();
    game.enterAnswer(game.openCells().front()).wait(11s);
    EXPECT_EQ(GameDictionary::load(game.rootFile("guankaunfinished.plist")).value_or(GameDictionary()).cells,
              played);
}

} // namespace
} // namespace sudoku
