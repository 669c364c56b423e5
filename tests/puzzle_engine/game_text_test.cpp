#include "engine/data/plist.h"
#include "puzzle_engine/core/game_text.h"
#include "puzzle_engine/core/generator.h"
#include "puzzle_engine/core/puzzle_list.h"
#include "puzzle_engine/sd_item.h"

#include <gtest/gtest.h>

namespace sudoku::puzzle {
namespace {

const std::string solution = "123456"
                             "456123"
                             "231564"
                             "564231"
                             "312645"
                             "645312";
const std::string noClues(36, '0');

std::string with(std::string text, int index, char character) {
    text[index] = character;
    return text;
}

TEST(GameText, IsSoundOnEveryGrid) {
    for (const GameLevelType level : {GameLevelType::Fast, GameLevelType::Easy, GameLevelType::Large}) {
        const Game game = *generateGame(level, 1);
        EXPECT_EQ(Game::fromText(game.text()), game);
        EXPECT_EQ(isSoundGameText(game.text(), 9), level == GameLevelType::Easy);
    }
    EXPECT_TRUE(isSoundGameText(noClues + solution));
    EXPECT_TRUE(isSoundGameText(solution + solution));
}

TEST(GameText, IsNotSoundWithAnyFlaw) {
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
    EXPECT_EQ(record.gameText(6), with(with(noClues, 0, '1'), 4, '5') + solution);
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
    EXPECT_EQ(readPuzzleList(odd), (PuzzleList{{}, {.level = GameLevelType::Beginner}}));
}

TEST(SdItem, AFreshGameHasOneForEachCellInReadingOrder) {
    const std::vector<SdItem> items = itemsFromGameText(with(noClues, 8, '6') + solution);
    ASSERT_EQ(items.size(), 36U);
    EXPECT_EQ(items[8], (SdItem{2, 1, CellNumType::Given, 6, 6, 6}));
    EXPECT_EQ(items[13], (SdItem{1, 2, CellNumType::Player, 3, 0, 0}));
    EXPECT_TRUE(itemsFromGameText(noClues + noClues).empty());
}

} // namespace
} // namespace sudoku::puzzle
