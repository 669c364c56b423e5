#include "engine/data/files.h"
#include "engine/data/plist.h"
#include "puzzle_engine/core/game_text.h"
#include "puzzle_engine/core/puzzle_list.h"
#include "puzzle_engine/core/recipes.h"
#include "puzzle_engine/core/solver.h"
#include "server/server_fixture.h"
#include "services/archive/zip_archive.h"
#include "services/cipher/cipher.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <set>

namespace sudoku::server {
namespace {

class Downloads : public ServerTest {
protected:
    std::string fromAnotherServer(const std::string& name) const {
        const GameServer other({.dataFolder = folder.path() + "/other", .today = [] { return today; }});
        return ProtocolClient(other.baseUrl()).download(name).body;
    }

    puzzle::PuzzleList unpack(const std::string& pack, const std::string& file) const {
        const std::string archivePath = folder.path() + "/pack.zip";
        MivoZipArchive archive;
        EXPECT_TRUE(files::write(archivePath, cipher::decipher(pack)) && archive.unzipOpenFile(archivePath) &&
                    archive.unzipFileToAndOverWrite(folder.path() + "/"));
        return puzzle::readPuzzleList(Plist::load(folder.path() + "/" + file).value_or(Plist()));
    }
};

bool isPuzzleOf(GameLevelType level, const std::string& text) {
    const auto game = puzzle::Game::fromText(text);
    return game && puzzle::recipeFor(level)->accepts(game->puzzle) &&
           puzzle::countSolutions(game->puzzle) == 1;
}

TEST_F(Downloads, TheSmallFilesAreInTheGamesFormats) {
    EXPECT_EQ(client.download("config/sudoku/android/config.dat").text("/errorlimit"), "3");
    EXPECT_EQ(client.download("config/sudoku/android/moreapp.dat").json("/appid"), R"("")");
    EXPECT_EQ(Plist::fromXml(client.download("sdtrophy/trophylist.txt").body),
              Plist(Plist::Dict{{"easy", "40"}, {"normal", "100"}, {"hard", "50"}}));
}

TEST_F(Downloads, EachDayHasItsOwnExpertPuzzleOnEveryServer) {
    const std::string name = "everydaysd/2024/20240301.txt";
    const std::string text = client.download(name).body;
    EXPECT_TRUE(isPuzzleOf(GameLevelType::Expert, text)) << text;
    EXPECT_EQ(fromAnotherServer(name), text);

    const std::string tomorrow = "everydaysd/2024/20240302.txt";
    EXPECT_EQ(client.download(tomorrow).code, 404);
    date = today + 1;
    EXPECT_THAT(client.download(tomorrow).body, testing::AllOf(testing::SizeIs(162), testing::Ne(text)));
}

TEST_F(Downloads, ADayBeyondTheCalendarIsServedOnlyIfItWasMadeWhileOnIt) {
    const std::string lastOnCalendar = "everydaysd/2024/20240131.txt";
    const std::string beyond = "everydaysd/2024/20240130.txt";
    EXPECT_EQ(client.download(beyond).code, 404);
    const std::string kept = client.download(lastOnCalendar).body;
    ASSERT_EQ(kept.size(), 162U);

    date = 2024'03'02;
    EXPECT_EQ(client.download(lastOnCalendar).body, kept);
    EXPECT_EQ(client.download("everydaysd/1970/19700101.txt").code, 404);
    EXPECT_EQ(
        SQLite::Database(databasePath()).execAndGet("SELECT group_concat(name) FROM made_files").getString(),
        lastOnCalendar);
}

TEST_F(Downloads, APackHoldsDistinctPuzzlesOfItsLevels) {
    using enum GameLevelType;
    const std::vector<std::tuple<std::string, std::string, std::set<GameLevelType>>> packs{
        {"easy/", "40.sd", {Beginner, Easy}},
        {"normal/", "100.sd", {Medium}},
        {"expert/", "1.sd", {Hard, Expert}}};
    for (const auto& [shelf, file, expectedLevels] : packs) {
        std::set<GameLevelType> levels;
        std::set<std::string> texts;
        for (const auto& record : unpack(client.download("moresudoku/" + shelf + file + ".zip").body, file)) {
            EXPECT_TRUE(isPuzzleOf(record.level.value(), record.gameText())) << shelf;
            levels.insert(*record.level);
            texts.insert(record.gameText());
        }
        EXPECT_EQ(texts.size(), 180U) << shelf;
        EXPECT_EQ(levels, expectedLevels) << shelf;
    }
}

TEST_F(Downloads, APackIsTheSameEverywhereAndIsKept) {
    const std::string name = "moresudoku/easy/1.sd.zip";
    const std::string pack = client.download(name).body;
    EXPECT_TRUE(client.download(name).body == pack);
    EXPECT_TRUE(fromAnotherServer(name) == pack);
    EXPECT_NE(unpack(client.download("moresudoku/easy/2.sd.zip").body, "2.sd").at(0),
              unpack(pack, "1.sd").at(0));

    SQLite::Database(databasePath(), SQLite::OPEN_READWRITE).exec("UPDATE made_files SET bytes = 'was kept'");
    restart();
    EXPECT_EQ(cipher::decipher(client.download(name).body), "was kept");
}

TEST_F(Downloads, NoOtherNameIsServed) {
    client.join("Ann");
    for (const char* name :
         {"server.db", "../server.db", "/etc/passwd", "config/sudoku/android/../android/config.dat",
          "sdtrophy/trophylist.txt%00", "everydaysd/2023/20240301.txt", "everydaysd/2023/20230229.txt",
          "everydaysd/2024/020240301.txt", "moresudoku/easy/0.sd.zip", "moresudoku/easy/41.sd.zip",
          "moresudoku/easy/01.sd.zip", "moresudoku/easy/4294967297.sd.zip", "moresudoku/hard/1.sd.zip", ""})
        EXPECT_EQ(client.download(name).code, 404) << name;
}

} // namespace
} // namespace sudoku::server
