#include "driver/online_helpers.h"
#include "driver/tour.h"
#include "engine/data/files.h"
#include "engine/data/plist.h"
#include "engine/scene/scene_stack.h"
#include "journeys/evening.h"
#include "online/account/login_scene.h"
#include "play/hello_world.h"
#include "services/stored_keys.h"
#include "stages/trophies/trophy_detail_scene.h"
#include "support/temporary_folder.h"
#include "ui/page_router.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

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

std::string cutShort(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

std::string scrambled(const std::string& bytes) {
    std::string result = bytes;
    std::mt19937 random(1);
    for (std::size_t count = 0; count <= bytes.size() / 20; ++count)
        std::swap(result[random() % result.size()], result[random() % result.size()]);
    return result;
}

// Makes a move in each of the games that a player can leave unfinished beside the main one.
void resumeEveryGame(Game& game) {
    const std::string puzzle = Game::sample().gameText();
    const auto move = [&] {
        if (game.finishTransition().wait(0.3s).find<HelloWorld>())
            game.enterAnswer(game.openCells().front());
        runtime().scenes().popToLevel(1);
        game.frame();
    };
    pushPage(HelloWorld::createDailyFightScene("20240315", puzzle));
    move();
    pushPage(HelloWorld::createFightScene(puzzle, game.rootFile("oldunfinished.plist"), GameLevelType::Expert,
                                          true, "20240314"));
    move();
    pushPage(pageRouter().stageMap());
    if (game.wait(1s).showsText("2"))
        game.tapText("2");
    move();
    pushPage(TrophyDetailScene::createScene({TrophyType::Easy, 0}));
    game.wait(1s).tapPicture("trophy-puzzle-item-fight.png");
    move();
}

void makeAVeteran(const std::string& folder) {
    Game game({.hasServer = true, .dataFolder = folder});
    playAnEvening(game);
    game.launch().play(HelloWorld::createDailyFightScene("20240315", Game::sample().gameText())).win();
    game.choose("RESULT_DIALOG_BTN_CLOSE");
    pushPage(LoginScene::createScene(LoginSceneType::Register));
    online::fillIn(game.finishTransition(), {"Robin", "secret1"});
    game.choose("LOGIN_SCENE_BTN_REGISTER").wait(2s);
    resumeEveryGame(game);
    Game::sample().save(game.rootFile("SdSaved/kept.sd"));
}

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
    Plist content = Plist::fromXml(bytes).value_or(Plist(bytes));
    if (content["t"].isText())
        content.set("t", "");
    return content;
}

void expectSameProgress(const std::string& name, const std::string& bytes, const std::string& expected) {
    if (name != userData) {
        EXPECT_TRUE(withoutTime(bytes) == withoutTime(expected)) << name;
        return;
    }
    for (const char* key :
         {KUserScoreKey, KGuanKaIndex, KCompleted, KBestTime, KAllGameWinNumberKey, KUserName})
        EXPECT_EQ(withoutTime(bytes)[key].text(), withoutTime(expected)[key].text()) << key;
}

struct Damage {
    const char* name;
    std::string (*doneTo)(const std::string& bytes);
};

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
    const FolderContents expected = visitEverything(unharmed.path());

    for (const std::string& damaged : kinds) {
        SCOPED_TRACE(damaged);
        ASSERT_TRUE(before.contains(damaged));
        const TemporaryFolder folder;
        copyProfile(veteran.path(), folder.path());
        ASSERT_TRUE(files::write(folder.path() + '/' + damaged, GetParam().doneTo(before.at(damaged))));
        FolderContents after = visitEverything(folder.path());
        // A file may also have stayed as it was, where the damage closed the way to its game.
        for (const auto& [name, bytes] : before) {
            if (name != damaged && !name.starts_with(database) && after[name] != bytes)
                expectSameProgress(name, after[name], expected.at(name));
        }
    }
}

TEST(DamagedStages, AreUnpackedAgainAtTheNextStart) {
    Game game = Game::atMainPage();
    const std::string path = game.quit().dataFolder() + kinds.back();
    const std::string whole = files::read(path).value();
    ASSERT_TRUE(files::write(path, cutShort(whole)));
    game.launch().quit();
    game.launch().quit();
    EXPECT_TRUE(files::read(path) == whole);
}

INSTANTIATE_TEST_SUITE_P(EachKind, DamagedFiles,
                         testing::Values(Damage{"Emptied", emptied}, Damage{"CutShort", cutShort},
                                         Damage{"Scrambled", scrambled}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace sudoku
