/*
 * Checks how SudokuEntry serves puzzles from files and remembers how far each level has got. Most
 * tests install their own small files under an empty application, then compare what comes back and
 * what is stored in the user defaults. They cover the walk through a level's files, damaged files,
 * the joined stage lists and the trophy packs. The last two start the whole game instead and use
 * the puzzles it unpacks.
 */
#include "driver/empty_application.h"
#include "engine/data/files.h"
#include "puzzle_engine/core/generator.h"
#include "puzzle_engine/sudoku_entry.h"
#include "services/storage/resource_startup_load.h"
#include "services/storage/sd_file_util.h"
#include "services/storage/sd_user_default.h"
#include "services/storage/setting_factory.h"
#include "services/stored_keys.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace sudoku::puzzle {
namespace {

constexpr GameLevelType easy = GameLevelType::Easy;
constexpr const char* easyKey = "KEasyIteratorKey";

// Positions start at 0, so -1 shows that nothing has been stored.
int stored(const char* key) {
    return SdUserDefault::readInt(key, -1);
}

// The tests rely on a seed giving the same game each time: they build the expected record afresh
// and compare it with the one read from a file.
PuzzleRecord record(int seed, GameLevelType level = easy) {
    return PuzzleRecord::of(*generateGame(level, seed));
}

PuzzleList records(int firstSeed, int count) {
    PuzzleList list;
    for (int index = 0; index < count; ++index)
        list.push_back(record(firstSeed + index));
    return list;
}

/// A puzzle folder that holds only what the test puts there.
class Bank : public testing::Test {
protected:
    // This body runs before driver_ is destroyed, so the settings are released while the
    // application still exists.
    ~Bank() override { SettingFactory::releaseInstance(); }

    static std::string install(const std::string& name, const std::string& bytes) {
        const std::string path = SdFileUtil::getPuzzleDirectory() + name;
        EXPECT_TRUE(files::makeFolders(path.substr(0, path.rfind('/'))) && files::write(path, bytes));
        return path;
    }

    Driver driver_ = EmptyApplication::launch();
};

TEST_F(Bank, WalksFromFileToFileAndRoundAgain) {
    // A record's seed equals its position in the level: file 2 starts with seed 200. Only the
    // files that the walk below touches are needed.
    for (const int file : {1, 2, 9, 10})
        install("puzzle/easy" + std::to_string(file) + ".sd", puzzleListXml(records((file - 1) * 200, 200)));

    // 199 steps from file 1 to file 2, and 1999 from the end back to the start. 4199 is taken as
    // 199, and the largest int, 2147483647, as 1647, which lies in file 9.
    for (const int start : {199, 1999, 4199, std::numeric_limits<int>::max()}) {
        SdUserDefault::saveInt(start, easyKey, false);
        SudokuEntry bank;
        EXPECT_EQ(bank.getNextPuzzle(easy), record(start % 2000).gameText());
        EXPECT_EQ(bank.getNextPuzzle(easy), record((start % 2000 + 1) % 2000).gameText());
        // The stored position normally counts on past 2000, so 4199 becomes 4201. The largest int
        // cannot be raised without overflow, so it is reduced first and ends at 1649.
        EXPECT_EQ(stored(easyKey), start < 5000 ? start + 2 : start % 2000 + 2);
    }
    EXPECT_EQ(stored(KLastPlayLevelKey), 2);
}

TEST_F(Bank, ChoosesEachLevelsStartOnceWithinItsFirstFile) {
    const auto positions = [] {
        // Nothing is called on the bank, so the positions must be stored by its construction
        // alone.
        const SudokuEntry bank;
        std::vector<int> found;
        for (const std::string word :
             {"Fast", "Beginner", "Easy", "Medium", "Hard", "Expert", "Evil", "Large", "LargeSuper"})
            found.push_back(SdUserDefault::readInt("K" + word + "IteratorKey", -1));
        return found;
    };
    const std::vector<int> first = positions();
    const std::set different(first.begin(), first.end());
    EXPECT_GT(different.size(), 1U);
    // A key that was never written would read as -1, so this also shows that every level got a
    // position.
    EXPECT_GE(*different.begin(), 0);
    EXPECT_LT(*different.rbegin(), 200);
    EXPECT_EQ(positions(), first);
}

TEST_F(Bank, GivesNothingAndStoresNothingForABadFileOrLevel) {
    const PuzzleRecord good = record(1);
    // Puts the suspect entry behind a good one; the stored position 1 then asks for the second.
    const auto secondIs = [&](const PuzzleRecord& second) { return puzzleListXml({good, second}); };
    const std::pair<const char*, std::string> badFiles[] = {
        {"no property list", "puzzles"},
        {"cut off", secondIs(good).substr(0, secondIs(good).size() - 30)},
        {"no data", "<plist><dict/></plist>"},
        {"too few entries", puzzleListXml({good})},
        {"no mask", secondIs({good.solution, ""})},
        {"a short mask", secondIs({good.solution, good.mask.substr(1)})},
        {"another level's grid", secondIs(record(1, GameLevelType::Fast))},
        {"another grid's number", secondIs({"A" + good.solution.substr(1), good.mask})},
        {"no solution", secondIs({std::string(81, '1'), good.mask})},
    };
    SdUserDefault::saveInt(1, easyKey, false);
    EXPECT_EQ(SudokuEntry().getNextPuzzle(easy), "") << "missing";
    for (const auto& [flaw, bytes] : badFiles) {
        install("puzzle/easy1.sd", bytes);
        EXPECT_EQ(SudokuEntry().getNextPuzzle(easy), "") << flaw;
    }
    // The values just outside the nine levels, which run from 0 to 8.
    for (const int level : {-1, 9})
        EXPECT_EQ(SudokuEntry().getNextPuzzle(static_cast<GameLevelType>(level)), "");
    // None of the failures may move the position or count as a level played.
    EXPECT_EQ(stored(easyKey), 1);
    EXPECT_EQ(stored(KLastPlayLevelKey), -1);

    // With a good file the same position gives a game, so the refusals above were due to the
    // flaws.
    install("puzzle/easy1.sd", secondIs(good));
    EXPECT_EQ(SudokuEntry().getNextPuzzle(easy), good.gameText());
}

TEST_F(Bank, JoinsTheStageListsAndAMissingOneKeepsItsPlace) {
    install("guanka/guanka1500.sd", puzzleListXml(records(0, 2)));
    install("guanka2/guanka4500.sd", puzzleListXml(records(2, 3)));
    PuzzleList expected = records(0, 2);
    // The list missing between the two counts as 3000 blank entries, so the last three records
    // start at index 3002. The first list, though short, is not filled up.
    expected.resize(2 + 3000);
    std::ranges::copy(records(2, 3), std::back_inserter(expected));
    const SudokuEntry bank;
    EXPECT_EQ(bank.guankaArray(), expected);
    EXPECT_FALSE(bank.areStagesWhole());
}

TEST_F(Bank, RemembersTheLastTrophyPackButNeverAMissingOne) {
    SudokuEntry bank;
    EXPECT_FALSE(bank.getTrophyPuzzleArray(""));
    EXPECT_FALSE(bank.getTrophyPuzzleArray(install("easy/1.sd", puzzleListXml({}))));

    const std::string first = install("easy/1.sd", puzzleListXml(records(0, 2)));
    const auto pack = bank.getTrophyPuzzleArray(first);
    ASSERT_TRUE(pack);
    // With the file gone, the same pack can only come from memory.
    files::remove(first);
    EXPECT_EQ(bank.getTrophyPuzzleArray(first), pack);

    EXPECT_EQ(*bank.getTrophyPuzzleArray(install("easy/2.sd", puzzleListXml(records(5, 1)))), records(5, 1));
    // Only one pack is remembered. The second has replaced the first, which can no longer be read
    // from disk, but the caller's own copy stays whole.
    EXPECT_FALSE(bank.getTrophyPuzzleArray(first));
    EXPECT_EQ(*pack, records(0, 2));
}

TEST(BankInTheGame, ServesEveryLevelAfterStartUpAndGoesOnAtTheNextLaunch) {
    Driver driver;
    // Kept across both launches, so the second must go on from the stored positions instead of
    // repeating the first games.
    std::set<std::string> games;
    for (int launch = 0; launch < 2; ++launch) {
        driver.launch().waitUntil([] { return SudokuEntry::getInstanceNotCreate() != nullptr; }, 2s);
        SudokuEntry& bank = *SudokuEntry::getInstance();
        EXPECT_EQ(bank.guankaArray().size(), 9000U);
        for (const LevelInfo& info : levelTable) {
            const std::string game = bank.getNextPuzzle(info.level);
            EXPECT_TRUE(isSoundGameText(game, gridSizeFromType(info.grid))) << info.word;
            EXPECT_TRUE(games.insert(game).second) << info.word;
        }
        driver.quit();
        // The bank must go with the application, or the wait at the next launch would end at once
        // with the old one.
        EXPECT_FALSE(SudokuEntry::getInstanceNotCreate());
    }
}

TEST(BankInTheGame, ADamagedFileIsUnpackedAgainBeforeTheFirstGame) {
    Driver driver;
    const auto easyGameAfterLaunch = [&] {
        // Waits for the whole start-up load, since a damaged file is replaced during it.
        driver.launch().waitUntil([] { return ResourceStartupLoad::getInstance()->isFinished(); }, 2s);
        std::string game = SudokuEntry::getInstance()->getNextPuzzle(easy);
        driver.quit();
        return game;
    };
    // The first launch unpacks the files, so that there is something to damage.
    ASSERT_NE(easyGameAfterLaunch(), "");
    // The level starts somewhere in its first 200 puzzles and one has been taken. From 199 the
    // next is 200, in the second file, so both are damaged.
    for (const char* name : {"easy1.sd", "easy2.sd"})
        ASSERT_TRUE(files::write(driver.dataFolder() + "RootDirectory/puzzle/puzzle/" + name, "damaged"));
    EXPECT_NE(easyGameAfterLaunch(), "");
}

} // namespace
} // namespace sudoku::puzzle
