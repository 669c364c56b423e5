/*
 * Checks that the game survives damage to the files it keeps, and a disk that refuses writes. The
 * DamagedFiles suite builds one well-used profile, copies it for each kind of file, spoils that
 * file and plays through everything; the other files must keep their progress, measured against an
 * undamaged copy that took the same way. The tests after it have puzzle files unpacked again once
 * they are spoiled or could not be written. They use a write gate shared by the whole process, so
 * each test that sets it takes it away again.
 */
#include "driver/online_helpers.h"
#include "driver/tour.h"
#include "engine/data/files.h"
#include "engine/data/plist.h"
#include "journeys/evening.h"
#include "online/account/login_scene.h"
#include "play/files/game_dictionary.h"
#include "play/hello_world.h"
#include "puzzle_engine/sudoku_entry.h"
#include "services/storage/resource_startup_load.h"
#include "services/stored_keys.h"
#include "stages/map/sd_stage_list.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sudoku {
namespace {

namespace fs = std::filesystem;

// This and the database name have to stand above kinds, which copies them as the file's objects
// are initialised from top to bottom.
const std::string userData(userDataFileName);
const std::string database = "server/server.db";

/// One file of each kind that the game keeps.
const std::vector<std::string> kinds{
    userData,
    database,
    "RootDirectory/lastgame.plist",
    "RootDirectory/guankaunfinished.plist",
    "RootDirectory/dailyunfinished.plist",
    "RootDirectory/oldunfinished.plist",
    "RootDirectory/olddailyrecord.dat",
    "RootDirectory/guanka.dat",
    "RootDirectory/SdSaved/kept.sd",
    "RootDirectory/report/easy_1.sd",
    "RootDirectory/report/unfinish_easy_0.dat",
    "RootDirectory/puzzle/trophylist.txt",
    "RootDirectory/puzzle/easy/1.sd",
    "RootDirectory/puzzle/puzzle/fast1.sd",
    "RootDirectory/puzzle/guanka/guanka1500.sd",
};

std::string emptied(const std::string&) {
    return {};
}

// 101 bytes keep the first 50; a single byte leaves nothing.
std::string cutShort(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

// The one damage that leaves a file well-formed.
std::string ofAnUnknownLevel(const std::string& bytes) {
    std::optional<Plist> content = Plist::fromXml(bytes);
    // What is not a stored game comes back unchanged, and the test then skips that file.
    if (!content || !(*content)["orgsd"].isText())
        return bytes;
    content->set("l", Plist::number(levelCount));
    return content->toXml();
}

// Swaps bytes about, so that the size stays and only places change: 1000 bytes get 51 swaps, a
// short file still one. The bytes must not be empty, as the places are remainders by their number.
// The fixed seed spoils a file in the same way on every run.
std::string scrambled(const std::string& bytes) {
    std::string result = bytes;
    std::mt19937 random(1);
    for (std::size_t count = 0; count <= bytes.size() / 20; ++count)
        std::swap(result[random() % result.size()], result[random() % result.size()]);
    return result;
}

// Makes a move in each of the games that a player can leave unfinished beside the main one.
void resumeEveryGame(Game& game) {
    playEveryMode(game, "2", [](Game& game) { game.enterAnswer(game.openCells().front()); });
}

// Every path in kinds has to come out of this, as the test asserts that each is there before
// spoiling it. The game ends with the function, before the caller reads the folder.
void makeAVeteran(const std::string& folder) {
    Game game({.hasServer = true, .dataFolder = folder});
    playAnEvening(game);
    game.launch().play(HelloWorld::createDailyFightScene(today, Game::sample().gameText())).win();
    game.choose("RESULT_DIALOG_BTN_CLOSE");
    pushPage(LoginScene::createScene(LoginSceneType::Register));
    online::fillIn(game.finishTransition(), {"Robin", "secret1"});
    game.choose("LOGIN_SCENE_BTN_REGISTER").wait(2s);
    resumeEveryGame(game);
    Game::sample().save(game.rootFile("SdSaved/kept.sd"));
}

// The inner block ends the game before the folder is read, so that whatever it writes while
// closing is in the contents too.
FolderContents visitEverything(const std::string& folder) {
    {
        Game game = Game::atMainPage({.hasServer = true, .dataFolder = folder});
        takeTheTour(game);
        resumeEveryGame(game);
    }
    return contentsOf(folder);
}

// The clock of an unfinished game depends on the way there.
Plist withoutTime(const std::string& bytes) {
    // Bytes that are no property list are wrapped whole, so that such files can still be compared.
    Plist content = Plist::fromXml(bytes).value_or(Plist(bytes));
    if (content["t"].isText())
        content.set("t", "");
    return content;
}

// Other files must match whole, apart from the clock. Of the user data only these six keys are
// compared, so its other entries may differ.
void expectSameProgress(const std::string& name, const std::string& bytes, const std::string& expected) {
    if (name != userData) {
        EXPECT_TRUE(withoutTime(bytes) == withoutTime(expected)) << name;
        return;
    }
    for (const char* key :
         {KUserScoreKey, KGuanKaIndex, KCompleted, KBestTime, KAllGameWinNumberKey, KUserName})
        EXPECT_EQ(withoutTime(bytes)[key].text(), withoutTime(expected)[key].text()) << key;
}

// Five of the kinds match: the last game, the three unfinished ones and unfinish_easy_0.dat. The
// named save kept.sd does not and has a rule of its own.
bool isStoredGame(const std::string& name) {
    return name.ends_with("unfinished.plist") || name.ends_with("lastgame.plist") ||
           name.find("/unfinish_") != std::string::npos;
}

// Asks the game's own reader, so a damage that happens to leave a readable game is not expected to
// be moved aside.
bool isRefusedGame(const std::string& bytes) {
    const std::optional<Plist> content = Plist::fromXml(bytes);
    return !content || !GameDictionary::fromPlist(*content);
}

fs::perms permissionsOf(const std::string& path) {
    // The error code keeps a missing file from throwing; its permissions then fail the comparison.
    std::error_code error;
    return fs::status(path, error).permissions();
}

// A stored game that the game refuses is moved aside whole, and the puzzles come back as they were.
void expectKeptOrRestored(const std::string& folder, const std::string& name, const std::string& damagedBytes,
                          const FolderContents& before, FolderContents& after) {
    if (isStoredGame(name) && isRefusedGame(damagedBytes)) {
        EXPECT_EQ(files::read(folder + '/' + name + ".damaged"), damagedBytes);
        EXPECT_EQ(permissionsOf(folder + '/' + name + ".damaged"),
                  fs::perms::owner_read | fs::perms::owner_write);
        // A file missing from after is inserted here as empty, which is why after is not const.
        // For the emptied damage this means that a new game must have been written in its place.
        EXPECT_NE(after[name], damagedBytes);
    }
    // A game saved by name stays in place with its damaged bytes, and no copy is put beside it.
    if (name.starts_with("RootDirectory/SdSaved/")) {
        EXPECT_EQ(after[name], damagedBytes);
        EXPECT_FALSE(files::isFile(folder + '/' + name + ".damaged"));
    }
    // Holds for the banks and the stages alone; the trophy files under puzzle/easy/ are not
    // checked here.
    if (name.starts_with("RootDirectory/puzzle/puzzle/") || name.starts_with("RootDirectory/puzzle/guanka")) {
        EXPECT_EQ(after[name], before.at(name));
    }
}

struct Damage {
    const char* name;
    std::string (*doneTo)(const std::string& bytes);
};

// gtest finds this by the argument's type, and PrintToStringParamName below names the cases with
// it, so the names must differ and hold only letters, digits and underscores.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

using DamagedFiles = testing::TestWithParam<Damage>;

TEST_P(DamagedFiles, TheGameStartsAndTheOtherFilesKeepTheirProgress) {
    const TemporaryFolder veteran;
    makeAVeteran(veteran.path());
    const FolderContents before = contentsOf(veteran.path());
    const TemporaryFolder unharmed;
    copyProfile(veteran.path(), unharmed.path());
    // The undamaged copy goes the same way, because the visit itself adds progress and the files
    // from before would not match.
    const FolderContents expected = visitEverything(unharmed.path());

    for (const std::string& damaged : kinds) {
        SCOPED_TRACE(damaged);
        ASSERT_TRUE(before.contains(damaged));
        const std::string damagedBytes = GetParam().doneTo(before.at(damaged));
        // A damage that changed nothing, such as the unknown level in a file that is no game, has
        // nothing to test.
        if (damagedBytes == before.at(damaged))
            continue;
        const TemporaryFolder folder;
        copyProfile(veteran.path(), folder.path());
        ASSERT_TRUE(files::write(folder.path() + '/' + damaged, damagedBytes));
        FolderContents after = visitEverything(folder.path());
        expectKeptOrRestored(folder.path(), damaged, damagedBytes, before, after);
        // A file may also have stayed as it was, where the damage closed the way to its game.
        for (const auto& [name, bytes] : before) {
            // The database is left out by prefix, which also takes in files whose names go on
            // after server.db.
            if (name != damaged && !name.starts_with(database) && !name.ends_with(".damaged") &&
                after[name] != bytes)
                expectSameProgress(name, after[name], expected.at(name));
        }
    }
}

// Stage 2 is the second puzzle of the first list, and a Quick game comes from the first file of its level.
TEST(DamagedPuzzles, AreUnpackedAgainBeforeTheMainPageAndStageTwoKeepsItsPuzzle) {
    Game game = Game::atMainPage();
    const std::string stageTwo = SudokuEntry::getInstance()->guankaArray().at(1).gameText();
    const std::string folder = game.quit().dataFolder() + "RootDirectory/puzzle/";
    const auto deleted = [](const std::string& path) { ASSERT_TRUE(files::remove(path)); };
    const auto replacedByAFolder = [](const std::string& path) {
        // The path becomes a folder with content, which a plain removal or write cannot replace.
        ASSERT_TRUE(files::remove(path) && files::makeFolders(path + "/in/the/way"));
    };
    const auto shortened = [](const std::string& path) {
        ASSERT_TRUE(files::write(path, cutShort(*files::read(path))));
    };
    const std::tuple<const char*, const char*, std::function<void(const std::string&)>> damages[] = {
        {"guanka/guanka1500.sd", "deleted", deleted},
        {"guanka/guanka1500.sd", "a folder", replacedByAFolder},
        {"puzzle/fast1.sd", "deleted", deleted},
        {"puzzle/fast1.sd", "cut short", shortened},
    };
    for (const auto& [name, damage, doneTo] : damages) {
        SCOPED_TRACE(std::string(name) + ", " + damage);
        const std::string whole = files::read(folder + name).value();
        // The game is closed while the file is spoiled, so each round is a fresh start on the same
        // data folder.
        doneTo(folder + name);
        game.launch();
        EXPECT_EQ(SudokuEntry::getInstance()->guankaArray().at(1).gameText(), stageTwo);
        game.startNewGame(GameLevelType::Fast);
        EXPECT_FALSE(game.showsLocal("Fail"));
        game.quit();
        EXPECT_EQ(files::read(folder + name), whole);
    }
}

// A new player whose disk is full at the first start has no puzzles; a new game or the stage map asked for
// once there is room brings them all, without a restart.
TEST(PuzzlesOnAFullDisk, AreUnpackedByTheNextNewGameOrStageMapOnceThereIsRoom) {
    const std::pair<const char*, std::function<void(Game&)>> ways[] = {
        {"a new game", [](Game& game) { game.startNewGame(GameLevelType::Easy); }},
        {"the stage map", [](Game& game) { game.tapPicture("guanka-btn.png").finishTransition().wait(1s); }},
    };
    for (const auto& [way, ask] : ways) {
        SCOPED_TRACE(way);
        Game game;
        files::setWriteGate(
            [](const std::string& path) { return path.find("/RootDirectory/") == std::string::npos; });
        // Up to the main page, whose board stays empty.
        game.Driver::launch().wait(4s);
        EXPECT_TRUE(game.showsLocal("Fail"));
        // Gives the first message time to go; if it still showed, the next check would pass
        // without a new one.
        game.wait(5s);
        game.startNewGame(GameLevelType::Easy);
        EXPECT_TRUE(game.showsLocal("Fail")) << "the disk is still full";
        EXPECT_TRUE(game.openCells().empty());

        files::setWriteGate(nullptr);
        game.wait(5s);
        ask(game);
        EXPECT_FALSE(game.showsLocal("Fail"));
        EXPECT_EQ(SudokuEntry::getInstance()->guankaArray().size(), 9000U);
        EXPECT_EQ(game.storedInteger(KResourceExtractedSucc1), 1);
        EXPECT_EQ(game.storedInteger(KResourceExtractedSucc3), 1);
        // The page on screen tells the two ways apart: the map shows its current stage, a new game
        // has cells to fill.
        if (game.find<SdStageList>() != nullptr)
            EXPECT_TRUE(game.showsPicture("guanka-list-cur-back.png"));
        else
            EXPECT_FALSE(game.openCells().empty());
    }
}

// The bank then misses the stages, but the banks' archive keeps its flag and its files.
TEST(PuzzlesOnAFullDisk, OnlyTheArchiveThatFailedIsUnpackedAgainAtTheNextStart) {
    Game game;
    // Only the stage files are refused, so one archive fails while the other sets its flag.
    files::setWriteGate(
        [](const std::string& path) { return path.find("/puzzle/guanka") == std::string::npos; });
    game.launch().waitUntil([] { return ResourceStartupLoad::getInstance()->isFinished(); });
    EXPECT_EQ(game.storedInteger(KResourceExtractedSucc1), 1);
    EXPECT_EQ(game.storedInteger(KResourceExtractedSucc3), 0);

    std::vector<std::string> written;
    // Lets everything through and notes the paths. It holds written by reference, so it must be
    // taken away before written goes.
    files::setWriteGate([&](const std::string& path) {
        written.push_back(path);
        return true;
    });
    game.quit().launch().waitUntil([] { return ResourceStartupLoad::getInstance()->isFinished(); });
    files::setWriteGate(nullptr);
    EXPECT_EQ(game.storedInteger(KResourceExtractedSucc1), 1);
    EXPECT_EQ(game.storedInteger(KResourceExtractedSucc3), 1);
    EXPECT_EQ(SudokuEntry::getInstance()->guankaArray().size(), 9000U);
    EXPECT_TRUE(std::ranges::any_of(written,
                                    [](const std::string& path) { return path.ends_with("guanka1500.sd"); }));
    EXPECT_TRUE(std::ranges::none_of(written, [](const std::string& path) {
        return path.find("/puzzle/puzzle/") != std::string::npos;
    })) << "the banks were unpacked again";
}

INSTANTIATE_TEST_SUITE_P(EachKind, DamagedFiles,
                         testing::Values(Damage{"Emptied", emptied}, Damage{"CutShort", cutShort},
                                         Damage{"Scrambled", scrambled},
                                         Damage{"OfAnUnknownLevel", ofAnUnknownLevel}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace sudoku
