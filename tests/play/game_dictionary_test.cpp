/*
 * Checks how a game is turned into a property list and read back: the keys and records written,
 * the damage that makes reading fail, and the counts that are repaired instead. The cases start
 * from one valid game under way, and the helpers replace a single entry of its list, so that a
 * refusal can be traced to that entry. The last test covers a file that is intact but may not be
 * read, which must be neither replaced nor removed.
 */
#include "engine/data/plist.h"
#include "play/play_fixtures.h"
#include "support/temporary_folder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace sudoku {
namespace {

// The first row is 0 2 3 0 0 6.
constexpr const char* puzzleText = "023006456123231564564231312645645312";
// Differs from the puzzle at indexes 0, 3 and 4, the empty cells, whose answers are 1, 4 and 5.
constexpr const char* solutionText = "123456456123231564564231312645645312";

// Puts the three empty cells into three different states: a wrong number at index 0 (5, where the
// answer is 1), notes at index 3, and a hint at index 4 that matches its answer. The cells at 1, 2
// and 5 stay clues.
GameDictionary gameUnderWay() {
    GameDictionary game = *GameDictionary::fresh(std::string(puzzleText) + solutionText, GameLevelType::Fast);
    game.cells[0].number = 5;
    game.cells[3].numType = CellNumType::Notes;
    game.cells[3].notes = {5, 1, 4};
    game.cells[4].numType = CellNumType::Hinted;
    game.cells[4].number = 5;
    game.seconds = 3725;
    game.hints = 0;
    game.errors = 2;
    return game;
}

// The list is valid apart from the replaced entry, provided the new value does not belong to a
// valid game itself.
Plist with(const std::string& key, const Plist& value) {
    Plist plist = gameUnderWay().toPlist();
    plist.set(key, value);
    return plist;
}

// The index must be below 36, the number of records in a 6x6 game.
Plist withRecord(std::size_t index, Plist record) {
    Plist::Array records = gameUnderWay().toPlist()["g"].array();
    records[index] = std::move(record);
    return with("g", records);
}

TEST(GameDictionary, IsStoredUnderTheKeysThatOlderFilesUse) {
    GameDictionary game = gameUnderWay();
    const Plist plist = game.toPlist();
    // Four counts, two grid texts and the records. The index and the daily date are unset here and
    // must add no key.
    EXPECT_EQ(plist.dict().size(), 7U);
    const std::map<std::string, std::string> texts{
        {"orgsd", puzzleText}, {"answer", solutionText}, {"l", "0"}, {"t", "3725"}, {"h", "0"},
        {"errornum", "2"}};
    for (const auto& [key, text] : texts)
        EXPECT_EQ(plist[key].text(), text) << key;
    const Plist::Array& records = plist["g"].array();
    ASSERT_EQ(records.size(), 36U);
    // A record is column, row, number and kind, followed by any notes in the order they were
    // entered: "3,0,0,3,5,1,4" is column 3 of row 0, no number, kind 3, notes 5, 1 and 4.
    EXPECT_THAT(Plist::Array(records.begin(), records.begin() + 5),
                ElementsAre(Plist("0,0,5,2"), Plist("1,0,2,0"), Plist("2,0,3,0"), Plist("3,0,0,3,5,1,4"),
                            Plist("4,0,5,1")));

    // Once set, both optional values gain a key and have to survive the way there and back.
    game.index = 12;
    game.dailyDate = "20240315";
    EXPECT_EQ(game.toPlist()["guankalevel"].text(), "12");
    EXPECT_EQ(game.toPlist()["dailydate"].text(), "20240315");
    EXPECT_EQ(GameDictionary::fromPlist(game.toPlist()), game);
}

TEST(GameDictionary, RefusesAFileThatPlayCouldNotHaveWritten) {
    const std::string puzzle = puzzleText;
    const std::string solution = solutionText;
    // Moves one character from the solution to the puzzle, giving lengths 37 and 35. Together they
    // still make 72, so a check of the joint length alone would miss it.
    Plist unevenHalves = with("orgsd", puzzle + solution[0]);
    unevenHalves.set("answer", solution.substr(1));
    // Each entry breaks one rule of the 6x6 game. For instance, "032" swaps two clues that the
    // solution has as 2 and 3, and "4,0,4,1" is a hint of 4 where the answer is 5.
    const std::map<std::string, Plist> damaged{
        {"no dictionary", Plist("text")},
        {"no puzzle", with("orgsd", "")},
        {"uneven halves", unevenHalves},
        {"a number beyond the grid", with("orgsd", '7' + puzzle.substr(1))},
        {"a foreign character", with("answer", 'x' + solution.substr(1))},
        {"a clue against the solution", with("orgsd", "032" + puzzle.substr(3))},
        {"no records", with("g", Plist::Array())},
        {"a record that is no text", withRecord(0, Plist::Array())},
        {"a short record", withRecord(0, "0,0,5")},
        {"a record in another's place", withRecord(0, "3,0,5,2")},
        {"too large a number", withRecord(0, "0,0,7,2")},
        {"an unknown kind", withRecord(0, "0,0,5,4")},
        {"a changed clue", withRecord(1, "1,0,4,0")},
        {"a wrong hint", withRecord(4, "4,0,4,1")},
        {"too large a note", withRecord(3, "3,0,0,3,7")},
        {"too high a level", with("l", "9")},
        {"a negative level", with("l", "-1")},
    };
    for (const auto& [fault, plist] : damaged)
        EXPECT_FALSE(GameDictionary::fromPlist(plist)) << fault;
}

TEST(GameDictionary, ForgivesCountsThatAreMissingOrOutOfRange) {
    Plist::Dict bare = gameUnderWay().toPlist().dict();
    for (const char* key : {"l", "t", "h", "errornum"})
        bare.erase(key);
    const GameDictionary game = GameDictionary::fromPlist(bare).value();
    // Without its key the level falls back to Easy, although the game was Fast, and the hints to
    // the full 3. Time and mistakes return to their defaults, while the cells are kept.
    EXPECT_EQ(game,
              (GameDictionary{.cells = gameUnderWay().cells, .level = GameLevelType::Easy, .hints = 3}));

    // Hints are held between 0 and 3, and a negative time becomes 0.
    EXPECT_EQ(GameDictionary::fromPlist(with("h", "5"))->hints, 3);
    EXPECT_EQ(GameDictionary::fromPlist(with("h", "-2"))->hints, 0);
    EXPECT_EQ(GameDictionary::fromPlist(with("t", "-60"))->seconds, 0);
    // The number does not fit into 32 bits. It must not wrap round to a negative time.
    EXPECT_GT(GameDictionary::fromPlist(with("t", "99999999999"))->seconds, 0);
    // A leading zero is not how an index is written, so the game is read without one.
    EXPECT_EQ(GameDictionary::fromPlist(with("guankalevel", "012"))->index, std::nullopt);
}

// Root reads any file, so a child process that is nobody tries it, in a folder where it could set it aside.
TEST(GameDictionary, AKeptFileThatMayNotBeReadStaysWhereItIsAndIsTold) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/unfinished.plist";
    ASSERT_TRUE(gameUnderWay().save(path));
    // Renaming or deleting depends on the folder's permissions, not the file's. With the folder
    // open to everybody, the file stays only if the code leaves it alone.
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(path, fs::perms::none);
    const pid_t child = ::fork();
    if (child == 0) {
        // Exit code 2 tells a failed change of user apart from a failed expectation, which gives
        // 1. A run that is not root goes on as the user it has.
        if (::geteuid() == 0 && ::setresuid(65534, 65534, 65534) != 0)
            ::_exit(2);
        int told = 0;
        files::setFailureListener([&](const std::string&, files::WriteProblem) { ++told; });
        const bool isRead = GameDictionary::loadOrSetAside(path).has_value();
        // Both writing over the file and removing it have to be refused. The child then leaves
        // through _exit, so that it neither runs the remaining tests nor the parent's exit
        // handlers.
        const bool isKept = !gameUnderWay().keepAt(path) && !GameDictionary::removeKept(path);
        ::_exit(!isRead && isKept && told > 0 ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The parent needs the right to read back before it can compare the contents.
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(GameDictionary::load(path), gameUnderWay());
    EXPECT_FALSE(fs::exists(path + ".damaged"));
}

} // namespace
} // namespace sudoku
