/*
 * Checks how solved stages and packs are remembered and unlocked, both in memory and in the plist
 * on disk. The fixture writes a file with store(), lets StageTimes or PackProgress open it, and
 * reads the result back with stored(), which loads from disk anew at each call. Opening alone may
 * already rewrite the file: it is created, fitted in length or replaced when it makes no sense.
 */
#include "play/files/game_dictionary.h"
#include "stages/progress/ladder.h"
#include "stages/progress/pack_progress.h"
#include "stages/progress/stage_times.h"
#include "stages/quick_puzzles.h"
#include "support/temporary_folder.h"

namespace sudoku {
namespace {

class ProgressFiles : public testing::Test {
protected:
    Plist stored() const { return Plist::load(path).value_or(Plist()); }
    void store(const Plist& content) const { writeFile(path, content.toXml()); }

    TemporaryFolder folder;
    std::string path = folder.path() + "/progress";
};

// The texts mirror the file: index is the number of puzzles passed, lastindex the puzzle to
// continue with, array the times, where 0 stands for none.
Plist packFile(const char* passed, const char* next, const std::vector<std::string>& times) {
    return Plist::Dict{{"index", passed}, {"lastindex", next}, {"array", Plist::texts(times)}};
}

TEST(Ladder, HandsOutOnlyWhatIsUnlocked) {
    const puzzle::PuzzleList puzzles = quickPuzzles(8);
    const GuankaItem current = handOutPuzzle(puzzles, 5, 5, 7).value();
    EXPECT_TRUE(current.isCurrent);
    // Puzzle 5 lacks its sixth digit, so 123456789 is handed out as 123450789; the solution
    // follows after the 81 cells.
    EXPECT_EQ(current.puzzleText.substr(0, 9), "123450789");
    EXPECT_EQ(current.puzzleText.substr(81), puzzles[5].solution);
    EXPECT_FALSE(handOutPuzzle(puzzles, 4, 5, 7).value().isCurrent);

    EXPECT_FALSE(handOutPuzzle(puzzles, 6, 5, 7)) << "locked";
    EXPECT_FALSE(handOutPuzzle(puzzles, -1, 5, 7));
    EXPECT_FALSE(handOutPuzzle(puzzles, 8, 20, 8999)) << "beyond the records";
    EXPECT_FALSE(handOutPuzzle(puzzles, 7, 20, 6)) << "beyond the ladder";
}

TEST_F(ProgressFiles, AStageKeepsItsBestTime) {
    StageTimes times(path);
    EXPECT_EQ(stored()["array"], Plist::texts(std::vector<std::string>(9000)));
    for (const int seconds : {320, 300, 310})
        times.record(41, seconds);
    // Zero seconds is a valid time here; 1'000'000 is refused and 999'999 is the longest kept.
    times.record(0, 0);
    times.record(1, 1'000'000);
    times.record(lastStage, 999'999);

    const StageTimes reread(path);
    EXPECT_EQ(stored()["array"].array().at(41), Plist("300"));
    EXPECT_EQ(reread.best(0), 0);
    EXPECT_EQ(reread.best(1), std::nullopt);
    EXPECT_EQ(reread.best(lastStage), 999'999);
}

TEST_F(ProgressFiles, AStageFileOfTheWrongLengthKeepsItsTimes) {
    for (const std::size_t length : {8000, 9001}) {
        store(Plist::Dict{{"array", Plist::texts(std::vector<std::string>(length, "77"))}});
        EXPECT_EQ(StageTimes(path).best(7999), 77);
        std::vector<std::string> expected(length, "77");
        expected.resize(9000);
        EXPECT_TRUE(stored()["array"] == Plist::texts(expected)) << length;
    }
}

TEST_F(ProgressFiles, AFileThatDoesNotReadIsMovedAside) {
    writeFile(path, "<plist><dict><key>array</key><array><string>61");
    EXPECT_EQ(StageTimes(path).best(0), std::nullopt);
    EXPECT_THAT(files::read(path + ".damaged").value(), testing::EndsWith("61"));
    EXPECT_EQ(stored()["array"].array().size(), 9000U);

    // This one is well-formed, but its empty index makes it unusable. As .damaged is taken, it
    // goes to .damaged2 and the pack starts from zero.
    const Plist withoutIndex = packFile("", "1", {"61", "0"});
    store(withoutIndex);
    EXPECT_EQ(PackProgress(path, 2).passedCount(), 0);
    EXPECT_EQ(Plist::load(path + ".damaged2"), withoutIndex);
    EXPECT_EQ(stored(), packFile("0", "0", {"0", "0"}));
}

TEST_F(ProgressFiles, TheNextSaveMakesUpForAFailedOne) {
    PackProgress progress(path, 3);
    files::setWriteGate([](const std::string&) { return false; });
    progress.recordWin(0, 50);
    files::setWriteGate(nullptr);
    EXPECT_EQ(stored(), packFile("0", "0", {"0", "0", "0"}));
    progress.recordWin(1, 60);
    EXPECT_EQ(stored(), packFile("2", "2", {"50", "60", "0"}));
}

TEST_F(ProgressFiles, APackAdvancesOnlyAtItsFirstUnsolvedPuzzle) {
    store(packFile("2", "2", {"62", "40", "0"}));
    PackProgress progress(path, 3);
    progress.recordWin(1, 45);
    progress.recordWin(0, 50);
    progress.recordWin(3, 10);
    progress.recordWin(-1, 10);
    // 45 does not beat 40, 50 beats 62, and the indexes 3 and -1 lie outside the pack. The passed
    // count stays 2, while lastindex follows the last valid win, on puzzle 0, to 1.
    EXPECT_EQ(stored(), packFile("2", "1", {"50", "40", "0"}));
    // The win counts though its time is too long to keep; lastindex stays at 2, the last puzzle.
    progress.recordWin(2, 1'000'000);
    EXPECT_EQ(stored(), packFile("3", "2", {"50", "40", "0"}));
}

TEST_F(ProgressFiles, APacksRecordIsFittedToThePack) {
    store(packFile("2147483647", "179", {"61"}));
    const PackProgress beyond(path, 3);
    EXPECT_EQ(beyond.passedCount(), 2) << "the last puzzle waits for the trophy";
    EXPECT_EQ(beyond.continueIndex(), 2);
    EXPECT_EQ(beyond.bestTime(0), 61);
    EXPECT_EQ(beyond.bestTime(2), std::nullopt);

    store(packFile("-4", "-4", {"2147483647", "99999999999", "1000000", "soon", "999999", "5"}));
    const PackProgress below(path, 5);
    EXPECT_EQ(below.passedCount(), 0);
    EXPECT_EQ(below.continueIndex(), 0);
    for (const int index : {0, 1, 2, 3})
        EXPECT_EQ(below.bestTime(index), std::nullopt) << "no longer time is ever kept: " << index;
    EXPECT_EQ(below.bestTime(4), 999'999);
    // The sixth time, 5, lies beyond a pack of five and is left out of the total.
    EXPECT_EQ(below.totalSeconds(), 999'999);
}

} // namespace
} // namespace sudoku
