/*
 * Checks the settings page from both ends: what a tap stores and posts, and whether the game in
 * play then behaves differently. The switches table ties a row's title, stored key and
 * notification to a probe that plays a few moves on nearlySolvedGame and reports whether the
 * setting is at work. Table order must match the rows on the page, because rowFromTop finds a row
 * by its index alone. Probes that change the board undo their moves, since the same game is asked
 * once after each of two flips.
 */
#include "board/number_button.h"
#include "driver/game.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/table_view.h"
#include "pages/about/about_scene.h"
#include "pages/settings/setting_cell.h"
#include "play/smart_hint/smart_hint_layer.h"
#include "play/views/number_bar.h"
#include "services/notifications.h"
#include "services/storage/setting_factory.h"
#include "services/stored_keys.h"
#include "services/text/localizable_util.h"
#include "ui/themed.h"

#include <gmock/gmock.h>

namespace sudoku {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An easy game whose first row lacks its 8 and its 9, and whose last row lacks its 8.
GameDictionary nearlySolvedGame() {
    // Indexes 7 and 8 are the end of the first row, and 74 = 8 * 9 + 2 is the third cell of the
    // last. Two 8s are missing, so the key for 8 stays usable after one is entered, whereas 1 is
    // already placed nine times. The probes rely on both facts.
    const std::string solution =
        "123456789456789123789123456214365897365897214897214365531642978642978531978531642";
    std::string puzzle = solution;
    puzzle[7] = puzzle[8] = puzzle[74] = '0';
    return GameDictionary::fresh(puzzle + solution, GameLevelType::Easy).value();
}

bool paints(const Game& game, Color color) {
    return std::ranges::count(game.screen().fills, color, &Shown::color) > 0;
}

// Whether a setting is at work, found out as a player would. Each can be asked twice of one game.

bool makesSounds(Game& game) {
    // Sounds recorded earlier are dropped first, so that only those of the next moves count.
    game.takeSounds();
    return !game.tapCell(7, 0).tapNumber(8).choose("MAIN_PAGE_BTN_UNDO").takeSounds().empty();
}

bool showsTheClock(Game& game) {
    // Matches 00:00 to 00:09 only, so it must be asked within the first ten seconds of play.
    return game.showsTextContaining("00:0");
}

bool locksANumber(Game& game) {
    // Cell (0, 0) already holds its given 1, so the long press has no empty cell to fill there.
    // The 8 can reach (7, 0) only if the key stayed locked until that cell was tapped.
    game.tapCell(0, 0).longPress(game.numberKey(8));
    const bool isEntered = game.tapCell(7, 0).numberAt(7, 0) == 8;
    game.choose("MAIN_PAGE_BTN_UNDO");
    return isEntered;
}

bool explainsAHint(Game& game) {
    game.tapCell(7, 0).choose("MAIN_PAGE_BTN_HINT");
    if (!game.find<SmartHintLayer>())
        return false;
    // Closing the explanation early brings up a notice, which has to be answered before the game
    // can be played on.
    game.tapPicture("close-btn.png").wait(0.5s);
    game.choose("OK");
    return true;
}

bool countsMistakes(Game& game) {
    return game.showsTextContaining("0/3");
}

bool hidesAUsedUpKey(Game& game) {
    // All nine 1s are given, so this key is used up without a move.
    return game.shown<NumberBar>().key(1).type() == NumberButtonType::Hidden;
}

bool highlightsEqualNumbers(Game& game) {
    return paints(game.tapCell(0, 0), ColorDef::getBoardCellSameNumColor());
}

bool highlightsTheArea(Game& game) {
    return paints(game.tapCell(0, 0), ColorDef::getBoardCellSameBlockColor());
}

/// Of two equal numbers in the row, the right one is marked only for being repeated.
bool marksRepeats(Game& game) {
    // Cell (8, 0) should hold 9, so its 8 is a mistake in any case. The 8 in (7, 0) is the correct
    // answer, and the wrong-number colour there can come only from the repeat.
    game.tapCell(8, 0).tapNumber(8).tapCell(7, 0).tapNumber(8).wait(0.5s);
    const bool isMarked = game.screen().colorOfTextAt(game.board().locationOfCell(7, 0)) ==
                          ColorDef::getBoardNumLabelColorWrong();
    game.choose("MAIN_PAGE_BTN_UNDO").choose("MAIN_PAGE_BTN_UNDO");
    return isMarked;
}

bool removesNotes(Game& game) {
    // Note mode is switched on just for the pencilled 8 and off again, so that the 8 in (7, 0) is
    // entered as a real number. Both cells are in the first row, so the note should go. The two
    // undos take back the number and then the note.
    game.choose("MAIN_PAGE_BTN_NOTE").tapCell(8, 0).tapNumber(8).choose("MAIN_PAGE_BTN_NOTE");
    const CellItem noted = game.cellAt(8, 0);
    const bool isRemoved = game.tapCell(7, 0).tapNumber(8).cellAt(8, 0) != noted;
    game.choose("MAIN_PAGE_BTN_UNDO").choose("MAIN_PAGE_BTN_UNDO");
    return isRemoved;
}

// One row of the page, with what a tap on it should store and post and the probe that shows its
// effect in play.
struct Switch {
    const char* titleKey;
    const char* key;
    /// Empty for a switch that posts nothing when it is tapped.
    std::string notification;
    bool (*isAtWork)(Game&);
};

/// From the top down.
const Switch switches[] = {
    {"SETTING_NAME_SOUND", KSettingSoundEffectEnable, KNotficationChangedSoundEffect, makesSounds},
    {"SETTING_NAME_TIMER", KSettingTimerEnable, KNotficationChangedTimer, showsTheClock},
    {"SETTING_NUMBER_INPUT_FIRST_TITLE", KSettingNumberInputFirst, KNotficationChangedNumberInputFirst,
     locksANumber},
    {"smart_hint", KSettingSmartHint, "", explainsAHint},
    {"game_over_settings_title", KSettingErrorLimit, "", countsMistakes},
    {"SETTING_HIDE_USED_NUM_TITLE", KSettingHideUsedNumber, KNotficationChangedHideUsedNum, hidesAUsedUpKey},
    {"SETTING_NAME_SHOW_DUPLICATES", KSettingShowDuplicate, KNotficationChangedShowDuplicate,
     highlightsEqualNumbers},
    {"SETTING_NAME_SHOW_AREA", KSettingShowArea, KNotficationChangedShowArea, highlightsTheArea},
    {"SETTING_NAME_SHOW_SAME_NUMBER", KSettingShowSameNum, KNotficationChangedShowSameNum, marksRepeats},
    {"SETTING_AUTO_REMOVE_NOTE_TITLE", KSettingAutoRemoveNote, "", removesNotes},
};

Game atSettings() {
    Game game = Game::leftWith(Game::sample());
    // The sounds made on the way here are thrown away, so a test hears only its own taps.
    game.launch().chooseFromMenu("SETTING_PAGE_TITLE").takeSounds();
    return game;
}

/// Scrolls the row of that number, counted from the top, into view.
Node& rowFromTop(Game& game, int number) {
    // Ten switches and two rows that open pages. The table counts from the bottom, so number 0 is
    // row 11 and number 10 is row 1. Rows 0 to 5 are reached at the minimum offset, the others at
    // the maximum.
    constexpr int rowCount = 12;
    auto& table = game.shown<TableView>();
    table.setOffset(number < rowCount / 2 ? table.minOffset() : table.maxOffset());
    return *table.rowAt(rowCount - 1 - number);
}

bool showsOn(const Node& row) {
    return std::ranges::any_of(row.children(), [](const Ref<Node>& child) {
        const auto* picture = dynamic_cast<ThemedSprite*>(child.get());
        return picture && picture->imageName() == "switch-open.png";
    });
}

void leave(Game& game) {
    game.pressBack().finishTransition();
}

TEST(Settings, EachSwitchIsStoredAndAnnouncedAtOnce) {
    Game game = atSettings();
    std::string posted;
    std::vector<Subscription> observers;
    for (const Switch& row : switches) {
        // Rows that should post nothing listen for the error limit's notification instead, which
        // proves that tapping that switch does not announce it at once. The lambda copies name
        // because the loop's string is gone when a notification arrives.
        const std::string name = row.notification.empty() ? KNotficationChangeErrorLimit : row.notification;
        observers.push_back(
            runtime().notifications().observe(name, [&posted, name](const std::any&) { posted += name; }));
    }
    for (int number = 0; number < std::ssize(switches); ++number) {
        const Switch& expected = switches[number];
        SCOPED_TRACE(expected.key);
        const Node& row = rowFromTop(game, number);
        // Confirms that the row found by index is the one with the expected title before it is
        // tapped.
        EXPECT_TRUE(
            row.contains(game.screen().findText(getLocalString(expected.titleKey)).value().frame.center()));
        for (int tap = 0; tap < 2; ++tap) {
            const bool wasOn = showsOn(row);
            game.tap(row);
            EXPECT_EQ(showsOn(row), !wasOn);
            // The default of -1 tells a key that was never stored from a stored 0.
            EXPECT_EQ(game.storedInteger(expected.key, -1), wasOn ? 0 : 1);
            // Names are appended, so a second post would double the string and fail. The exchange
            // empties it for the next tap.
            EXPECT_EQ(std::exchange(posted, {}), expected.notification);
        }
    }
}

TEST(Settings, TheGameInPlayFollowsEachSwitchBothWays) {
    for (int number = 0; number < std::ssize(switches); ++number) {
        const Switch& row = switches[number];
        SCOPED_TRACE(row.key);
        Game game = Game::leftWith(nearlySolvedGame());
        game.launch();
        const bool wasOn = isSettingOn(row.key);
        // The opposite of the starting value comes first and then the starting value, so both
        // directions are tested whatever the default is.
        for (const bool isOn : {!wasOn, wasOn}) {
            game.chooseFromMenu("SETTING_PAGE_TITLE");
            game.tap(rowFromTop(game, number));
            leave(game);
            EXPECT_EQ(row.isAtWork(game), isOn);
        }
    }
}

TEST(Settings, TheTapThatTurnsTheSoundOffIsStillHeard) {
    Game game = atSettings();
    leave(game.choose("SETTING_NAME_SOUND"));
    // Exactly one sound: the tap is heard, and leaving the page adds nothing.
    EXPECT_THAT(game.takeSounds(), ElementsAre("btn"));
}

TEST(Settings, TheErrorLimitIsAnnouncedOnLeavingAndOnlyIfItDiffers) {
    Game game = atSettings();
    EXPECT_TRUE(game.showsText("End the game when your mistakes reach 3"));
    std::vector<int> posted;
    const Subscription observer =
        runtime().notifications().observe(KNotficationChangeErrorLimit, [&posted](const std::any& value) {
            posted.push_back(std::any_cast<int>(value));
        });
    // Two taps bring the limit back to its value on entry, so leaving has nothing to announce.
    leave(game.choose("game_over_settings_title").choose("game_over_settings_title"));
    EXPECT_THAT(posted, IsEmpty());

    // A single tap leaves the limit switched off, and 0 is posted on the way out, before the
    // transition is finished.
    game.chooseFromMenu("SETTING_PAGE_TITLE").choose("game_over_settings_title").tapPicture("goback-btn.png");
    EXPECT_THAT(posted, ElementsAre(0));
}

TEST(Settings, TheLastTwoRowsOpenTheirPagesAndComeBack) {
    Game game = atSettings();
    // Row 10 opens a page with a text field; the last row, chosen by its title below, opens About.
    game.tap(rowFromTop(game, 10)).finishTransition();
    EXPECT_EQ(game.find<SettingCell>(), nullptr);
    EXPECT_NE(game.find<EditBox>(), nullptr);
    game.tapPicture("goback-btn.png").finishTransition();
    EXPECT_NE(game.choose("SETTING_NAME_ABOUT").find<AboutScene>(), nullptr);
}

} // namespace
} // namespace sudoku
