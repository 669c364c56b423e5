/*
 * Checks the text form of a game, the puzzle list that stores many of them, and the cells built
 * from such a text. A game text is the puzzle followed by its solution, one character per cell,
 * with 0 for an empty cell. A list record keeps the solution and a mask instead, and gameText
 * joins them again. Lists are written as property-list XML, read back by two readers that must
 * agree, and also held in a packed form. Small flaws are planted in one 6x6 grid to show what is
 * refused and what is kept.
 */
#include "engine/data/plist.h"
#include "puzzle_engine/core/game_text.h"
#include "puzzle_engine/core/generator.h"
#include "puzzle_engine/core/puzzle_list.h"
#include "puzzle_engine/sd_item.h"

#include <gtest/gtest.h>

#include <limits>

namespace sudoku::puzzle {
namespace {

// Boxes of this grid are three cells wide and two high.
const std::string solution = "123456"
                             "456123"
                             "231564"
                             "564231"
                             "312645"
                             "645312";
const std::string noClues(36, '0');

// Works on its own copy, so calls can be nested to change several characters. The index must lie
// inside the text.
std::string with(std::string text, int index, char character) {
    text[index] = character;
    return text;
}

TEST(GameText, IsSoundOnEveryGrid) {
    for (const GameLevelType level : {GameLevelType::Fast, GameLevelType::Easy, GameLevelType::Large}) {
        const Game game = *generateGame(level, 1);
        EXPECT_EQ(Game::fromText(game.text()), game);
        // The second argument demands a grid size, and of these three levels only Easy is played
        // on 9x9.
        EXPECT_EQ(isSoundGameText(game.text(), 9), level == GameLevelType::Easy);
    }
    // Soundness does not ask for a single solution: a puzzle with no clues passes, and so does one
    // already filled in.
    EXPECT_TRUE(isSoundGameText(noClues + solution));
    EXPECT_TRUE(isSoundGameText(solution + solution));
}

TEST(GameText, IsNotSoundWithAnyFlaw) {
    // The last three flaws each break one kind of unit and leave the others whole. Swapping the
    // first two numbers of the top row, for example, keeps that row and its box complete and
    // spoils two columns. The colon stands where the solution has a 3, so it cannot be caught as a
    // clue against the solution.
    const std::pair<const char*, std::string> flawed[] = {
        {"empty", ""},
        {"a puzzle alone", solution},
        {"one too short", (noClues + solution).substr(1)},
        {"one too long", noClues + solution + "1"},
        {"a number of a larger grid", noClues + with(solution, 0, '7')},
        {"punctuation that converts to 3", with(noClues, 2, ':') + solution},
        {"a zero byte", with(noClues, 2, '\0') + solution},
        {"a gap in the solution", noClues + with(solution, 35, '0')},
        {"a clue against the solution", with(noClues, 0, '2') + solution},
        {"clashing columns", noClues + with(with(solution, 0, '2'), 1, '1')},
        {"clashing rows", noClues + with(with(solution, 0, '4'), 6, '1')},
        {"clashing boxes", noClues + "123456234561345612456123561234612345"},
    };
    for (const auto& [flaw, text] : flawed)
        EXPECT_FALSE(isSoundGameText(text)) << flaw;
}

TEST(PuzzleList, ShowsCluesWhereTheMaskHasAZero) {
    const PuzzleRecord record{solution, "01x 0" + std::string(31, '9')};
    // The mask has zeros at 0 and 4, so the clues 1 and 5 show. The x, the blank and the nines all
    // hide their cells.
    EXPECT_EQ(record.gameText(6), with(with(noClues, 0, '1'), 4, '5') + solution);
    // A grid size that does not match the 36 cells, or a mask that is too short, gives an empty
    // text.
    EXPECT_EQ(record.gameText(9), "");
    EXPECT_EQ((PuzzleRecord{solution, "01"}.gameText(6)), "");
}

TEST(PuzzleList, StoresLevelsMinusOneAndKeepsMalformedEntriesInPlace) {
    const Game game = *generateGame(GameLevelType::Easy, 1);
    const PuzzleList list{PuzzleRecord::of(game, GameLevelType::Easy), PuzzleRecord::of(game)};
    const Plist root = *Plist::fromXml(puzzleListXml(list));
    EXPECT_EQ(root["data"].array()[0]["l"].text(), "1");
    EXPECT_EQ(readPuzzleList(root), list);
    EXPECT_EQ(list[0].gameText(), game.text());

    const Plist odd = Plist::Dict{{"data", Plist::Array{"no entry", Plist::Dict{{"l", "hard"}}}}};
    // A bad entry still takes its place as a record, so the ones after it keep their index.
    EXPECT_EQ(readPuzzleList(odd), (PuzzleList{{}, {.level = GameLevelType::Beginner}}));
}

// Packed, every record reads back as it was given, a malformed one as malformed as before.
TEST(PuzzleList, PackedGivesBackEachRecordAsItWas) {
    const Game large = *generateGame(GameLevelType::Large, 1);
    // Besides two regular games, this holds masks with odd characters or too few of them, a
    // solution with a byte outside ASCII, and empty texts. The levels -128 and 128 lie on either
    // side of what a signed byte can hold, so one fits such a field and the other does not.
    const PuzzleList list{
        PuzzleRecord::of(*generateGame(GameLevelType::Easy, 1), GameLevelType::Hard),
        PuzzleRecord::of(large),
        {solution, "01x 0" + std::string(31, '9')},
        {solution, "01"},
        {with(solution, 3, '\xc3'), std::string(36, '1')},
        {"", "", GameLevelType::Evil},
        {},
        {solution, std::string(36, '0'), static_cast<GameLevelType>(-7)},
        {solution, std::string(36, '1'), static_cast<GameLevelType>(-128)},
        {solution, std::string(36, '1'), static_cast<GameLevelType>(128)},
        {solution, std::string(36, '1'), static_cast<GameLevelType>(std::numeric_limits<int>::max())},
    };
    const PackedPuzzleList packed(list);
    ASSERT_EQ(packed.size(), list.size());
    for (std::size_t index = 0; index < list.size(); ++index)
        EXPECT_EQ(packed[index], list[index]) << index;
    EXPECT_EQ(packed, list);
    EXPECT_EQ(packed[1].gameText(16), large.text());
    // Dropping the last record must be enough to make the lists differ.
    EXPECT_FALSE(packed == PuzzleList(list.begin(), list.end() - 1));
    EXPECT_THROW(packed.at(list.size()), std::out_of_range);
    EXPECT_TRUE(PackedPuzzleList().empty());
}

// The bank's own reader takes only the form that the game writes; whatever else a file holds, it reads as the
// property-list reader would.
TEST(PuzzleList, ReadsEveryFileAsThePropertyListReaderDoes) {
    const Game game = *generateGame(GameLevelType::Easy, 1);
    // The third record is malformed on purpose. Its texts "12" and "0 x" give the replacements
    // below something to find.
    const std::string written =
        puzzleListXml({PuzzleRecord::of(game, GameLevelType::Hard), PuzzleRecord::of(game), {"12", "0 x"}});
    // Changes the first match in a fresh copy. A pattern that is not there makes replace throw, so
    // a case cannot quietly test the unchanged file.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string xml = written;
        return xml.replace(xml.find(from), from.size(), to);
    };
    const std::string entry = "<dict>\n\t\t\t<key>d</key>\n\t\t\t<string>" + solution + "</string>";
    const std::vector<std::pair<std::string, std::string>> files{
        {"as written", written},
        {"a key twice", replaced("<key>d</key>", "<key>d</key><string>9</string><key>d</key>")},
        {"an unknown key", replaced("<key>d</key>", "<key>q</key><string>?</string><key>d</key>")},
        {"an entity", replaced("0 x", "0 &amp;x")},
        {"a character reference", replaced("0 x", "0&#32;x")},
        {"a text of blanks", replaced("0 x", "  ")},
        {"an empty element", replaced("<string>12</string>", "<string/>")},
        {"a line break in a text", replaced("0 x", "0\r\nx")},
        {"a comment", replaced("<array>", "<array><!-- stages -->")},
        {"a number", replaced("<string>3</string>", "<integer>3</integer>")},
        {"a flag", replaced("<string>3</string>", "<true/>")},
        {"a nested array", replaced("<string>12</string>", "<array/>")},
        {"another key at the root", replaced("<key>data</key>", "<key>a</key><string/><key>data</key>")},
        {"data that is no array", replaced("<array>", "<string>x</string><array>")},
        {"a doctype", replaced("<plist", "<!DOCTYPE plist><plist")},
        {"a wrong closing tag", replaced("</array>", "</dict>")},
        {"cut short", written.substr(0, written.size() / 2)},
        {"a tail", written + "<plist/>"},
        {"an entry alone", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + entry},
        {"nothing", ""},
    };
    for (const auto& [what, xml] : files) {
        const std::optional<Plist> root = Plist::fromXml(xml);
        // XML that the general reader refuses counts as an empty list, not as an error.
        EXPECT_EQ(parsePuzzleList(xml), root ? readPuzzleList(*root) : PuzzleList()) << what;
    }
    // Two empty lists would also be equal, so this makes sure the regular file was really read.
    EXPECT_EQ(parsePuzzleList(written)[0], PuzzleRecord::of(game, GameLevelType::Hard));
}

TEST(SdItem, AFreshGameHasOneForEachCellInReadingOrder) {
    const std::vector<SdItem> items = itemsFromGameText(with(noClues, 8, '6') + solution);
    ASSERT_EQ(items.size(), 36U);
    // Index 8 is column 2 of row 1 on a grid six wide, since 8 = 1 * 6 + 2. A given cell already
    // carries its number, while the player's cell 13 knows its answer 3 and shows 0.
    EXPECT_EQ(items[8], (SdItem{2, 1, CellNumType::Given, 6, 6, 6}));
    EXPECT_EQ(items[13], (SdItem{1, 2, CellNumType::Player, 3, 0, 0}));
    EXPECT_TRUE(itemsFromGameText(noClues + noClues).empty());
}

} // namespace
} // namespace sudoku::puzzle
