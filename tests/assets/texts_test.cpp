/*
 * Checks the text table of one language at a time: that its file is read whole, agrees with the
 * English table in keys and placeholders, can be drawn, and fits the places where the texts stand.
 * The tests are parameterised by language number, and the fixture parses both the tested table and
 * the English one anew for each test. Widths and glyphs come from the Typesetter, so the outcome
 * depends on the fonts installed.
 */
#include "assets/resources.h"
#include "assets/typesetter.h"
#include "engine/data/text.h"

#include <gmock/gmock.h>

#include <set>
#include <vector>

namespace sudoku {
namespace {

using testing::HasSubstr;

class Texts : public EachLanguage {
protected:
    // A missing key makes the table lookup throw, which fails the test at once instead of
    // formatting an empty text.
    std::string filled(const std::string& key, std::initializer_list<FormatArgument> arguments) const {
        return formatText(text(key), arguments);
    }

    const TextTable english = parseTextTable(fileOf(Language::English));
};

// Range leaves out its end, so the languages must be numbered from 0 to languageCount - 1 without
// a gap. The test names come from the stems of the table files.
INSTANTIATE_TEST_SUITE_P(, Texts, testing::Range(0, languageCount), nameOfTable);

// Joins the two-character placeholders in the order they stand: "%1 of %2" gives "%1%2". Stepping
// on by two takes "%%" as one pair, so its second sign does not start another. Since order counts,
// a translation that swaps two different placeholders does not match.
std::string placeholdersOf(const std::string& text) {
    std::string placeholders;
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2))
        placeholders += text.substr(at, 2);
    return placeholders;
}

// The parser passes over what it cannot read, so a ";" or "=" in a text would lose or cut it without a word.
TEST_P(Texts, EveryLineIsReadWholeAndNoKeyComesTwice) {
    // The parsed entries are written back in the file's own form and crossed off line by line. A
    // line that was cut or skipped has no entry to match. A line that comes twice finds its entry
    // already erased, and of two lines with one key but different texts at least one has no match.
    const std::vector<std::string> lines = splitText(file, "\n");
    std::set<std::string> entries;
    for (const auto& [key, value] : table) {
        EXPECT_NE(value, "") << key;
        entries.insert(std::string("\"").append(key).append("\" = \"").append(value).append("\";"));
    }
    for (const std::string& line : lines)
        EXPECT_TRUE(entries.erase(line)) << line;
    EXPECT_TRUE(utf8::isValid(file));
}

TEST_P(Texts, HaveTheEnglishKeysWithTheSamePlaceholders) {
    // A file that cannot be read becomes an empty table, and the first loop would then pass
    // without comparing anything.
    ASSERT_FALSE(english.empty());
    for (const auto& [key, value] : english) {
        // Asked first because text() throws on a missing key; this way one run lists all the
        // missing keys.
        if (table.contains(key))
            EXPECT_EQ(placeholdersOf(text(key)), placeholdersOf(value)) << key;
        else
            ADD_FAILURE() << "missing: " << key;
    }
    for (const auto& [key, value] : table)
        EXPECT_TRUE(english.contains(key)) << "not in the English table: " << key;
}

TEST_P(Texts, OnlyEnglishHasTheEnglishSentences) {
    // Short texts such as "OK" and "Forum" are the same in many languages.
    constexpr std::size_t sentenceLength = 16;
    for (const auto& [key, value] : english) {
        if (value.size() >= sentenceLength) {
            // Both sides are true for English and both false for a translated sentence, so one
            // comparison covers both cases. The length is counted in bytes.
            EXPECT_EQ(text(key) == value, language == Language::English) << key;
        }
    }
}

TEST_P(Texts, AreDrawnByAnInstalledFont) {
    Typesetter typesetter;
    // Shows that the check can fail at all before its successes are believed.
    ASSERT_FALSE(typesetter.draws("\U000D0000")) << "a character that no font has goes unnoticed";
    for (const auto& [key, value] : table)
        EXPECT_TRUE(typesetter.draws(value)) << key;
}

/// The dialog colours the first occurrence of each phrase, so there must be just one, clear of the others.
void expectHighlights(std::string sentence, const std::vector<std::string>& phrases) {
    // The sentence is a copy, because each phrase found is replaced by "|". A later phrase then
    // cannot match inside or across an earlier one. With the phrase "7", "7 goes here" passes, but
    // "7 is in row 7" fails, as the first and last places differ. A failed ASSERT leaves this
    // helper, not the calling test.
    SCOPED_TRACE(sentence);
    EXPECT_THAT(sentence, testing::Not(HasSubstr("%")));
    for (const std::string& phrase : phrases) {
        const std::size_t at = sentence.find(phrase);
        ASSERT_NE(at, std::string::npos) << phrase;
        EXPECT_EQ(sentence.rfind(phrase), at) << phrase;
        sentence.replace(at, phrase.size(), "|");
    }
}

TEST_P(Texts, SmartHintSentencesHoldTheirHighlightedWords) {
    const std::string number = filled("the_number", {7});
    const std::string& cell = text("this_cell_2");
    const std::string& highlightedArea = text("smart_hint_highlight_area");
    EXPECT_THAT(number, HasSubstr("7"));

    expectHighlights(text("observe") + " " + number, {number});
    expectHighlights(text("observe") + " " + cell, {cell});
    expectHighlights(filled("exclude_cell_2", {number}), {number, highlightedArea});
    expectHighlights(text("unique_number_3"), {highlightedArea});
    for (const char* key : {"exclude_cell_1", "exclude_cell_4", "unique_number_4", "unique_number_5"})
        expectHighlights(filled(key, {number}), {number});
    // The two sentences are shown as one, so the area and the number must not turn up in the first
    // of them either, not even within the name of the cell.
    for (const std::string& area : {text("this_row"), text("this_column"), text("this_box")})
        expectHighlights(filled("exclude_cell_1", {cell}) + " " + filled("exclude_cell_3", {area, number}),
                         {area, number});
}

/// A place where a text stands on one line: its font size, and the design units it has on a 9:16 screen
/// before it meets its neighbour or an edge.
struct Place {
    int fontSize;
    int width;
    std::vector<std::string> keys;
    // Stands for what is added to the text at run time, such as a counter or a date, and is
    // measured with it. Places that leave it out get an empty string.
    std::string suffix;
};

const std::vector<Place> places = {
    // The play page and its dialogs
    {70, 420, {"MAIN_PAGE_BTN_NEW_GAME", "RESULT_DIALOG_BTN_CLOSE"}},
    {52, 300, {"MENU_TITLE_CHECK"}},
    {52, 340, {"game_over_title"}, " 0/3"},
    {52, 400, {"NEW_GAME_DIALOG_DAILY_CHALLENGE"}},
    {40, 300, {"MAIN_PAGE_BTN_UNDO", "MAIN_PAGE_BTN_ERASE", "MAIN_PAGE_BTN_NOTE", "MAIN_PAGE_BTN_HINT"}},
    {25, 80, {"MAIN_PAGE_BTN_ADV"}},
    {72, 600, {"REQ_COMMENT_OK", "REQ_COMMENT_CANCEL", "DAILY_SUDOKU_DIALOG_BTN_PLAY"}},
    {72, 860, {"game_over_dialog_button_second_chance", "NEW_GAME_DIALOG_RESTART"}},
    {72, 640, {"RESULT_DIALOG_BTN_PLAY_AGAIN", "RESULT_DIALOG_BTN_NEXT_BTN"}},
    {120, 1360, {"RESULT_DIALOG_WIN", "RESULT_DIALOG_UPGRADE"}},
    // Title bars
    {72,
     1072,
     {"LEVEL_RANKING_SCENE_TITLE", "TROPHY_RANKING_PAGE_TITLE", "MENU_TITLE_PLAYER_RANK",
      "MENU_TITLE_EDITOR"}},
    {72, 1072, {"OLD_DAILY_CHALLENGE_RANKING_BTN_TITLE"}, " (2024/03/14)"},
    // The online pages
    {45, 440, {"RESULT_DIALOG_BTN_DAILY_RANKING", "DAILY_SUDOKU_SCENE_Old_CHALLENGE_BTN"}},
    {64, 190, {"SUN", "MON", "TUES", "WED", "THUR", "FRI", "SAT"}},
    {64,
     1360,
     {"REGISTER_SCENE_FAILURE", "SD_FORUM_LIST_EMPTY", "SD_FORUM_EDIT_INDICATION", "SD_FORUM_DAILY_ENTRY"}},
    {72, 690, {"SD_FORUM_RANKING_BTN_TITLE", "SD_FORUM_PUBLISH_BTN"}},
    {70, 1000, {"ME_SCENE_LOGIN_TITLE"}},
    {72, 400, {"ME_SCENE_RESET_BTN_TITLE"}},
    // The editor and the tutorial
    {65, 320, {"EDITOR_SCENE_BTN_RESET", "EDITOR_SCENE_BTN_SOLVE"}},
    {65, 550, {"EDITOR_SCENE_BTN_INPUT_MODE"}, " 1"},
    {100, 360, {"PLAY"}},
    {58, 400, {"HELP_SCENE_START"}},
    {50, 320, {"HELP_SCENE_SKIP", "Done"}},
};

// A text exactly as wide as its place still fits.
TEST_P(Texts, FitTheirPlaces) {
    Typesetter typesetter;
    for (const Place& place : places) {
        for (const std::string& key : place.keys)
            EXPECT_LE(typesetter.widthOf(text(key) + place.suffix, place.fontSize), place.width)
                << key << ": " << text(key);
    }
}

} // namespace
} // namespace sudoku
