#include "driver/game.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/table_view.h"
#include "pages/about/about_scene.h"
#include "pages/settings/setting_cell.h"
#include "services/notifications.h"
#include "services/stored_keys.h"
#include "services/text/localizable_util.h"
#include "ui/themed.h"

#include <gmock/gmock.h>

namespace sudoku {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Switch {
    const char* titleKey;
    const char* key;
    /// Empty for a switch that posts nothing when it is tapped.
    std::string notification;
};

/// From the top down.
const Switch switches[] = {
    {"SETTING_NAME_SOUND", KSettingSoundEffectEnable, KNotficationChangedSoundEffect},
    {"SETTING_NAME_TIMER", KSettingTimerEnable, KNotficationChangedTimer},
    {"SETTING_NUMBER_INPUT_FIRST_TITLE", KSettingNumberInputFirst, KNotficationChangedNumberInputFirst},
    {"smart_hint", KSettingSmartHint, ""},
    {"game_over_settings_title", KSettingErrorLimit, ""},
    {"SETTING_HIDE_USED_NUM_TITLE", KSettingHideUsedNumber, KNotficationChangedHideUsedNum},
    {"SETTING_NAME_SHOW_DUPLICATES", KSettingShowDuplicate, KNotficationChangedShowDuplicate},
    {"SETTING_NAME_SHOW_AREA", KSettingShowArea, KNotficationChangedShowArea},
    {"SETTING_NAME_SHOW_SAME_NUMBER", KSettingShowSameNum, KNotficationChangedShowSameNum},
    {"SETTING_AUTO_REMOVE_NOTE_TITLE", KSettingAutoRemoveNote, ""},
};

Game atSettings() {
    Game game = Game::leftWith(Game::sample());
    game.launch().chooseFromMenu("SETTING_PAGE_TITLE").takeSounds();
    return game;
}

/// Scrolls the row of that number, counted from the top, into view.
Node& rowFromTop(Game& game, int number) {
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
        const std::string name = row.notification.empty() ? KNotficationChangeErrorLimit : row.notification;
        observers.push_back(
            runtime().notifications().observe(name, [&posted, name](const std::any&) { posted += name; }));
    }
    for (int number = 0; number < std::ssize(switches); ++number) {
        const Switch& expected = switches[number];
        SCOPED_TRACE(expected.key);
        const Node& row = rowFromTop(game, number);
        EXPECT_TRUE(
            row.contains(game.screen().findText(getLocalString(expected.titleKey)).value().frame.center()));
        for (int tap = 0; tap < 2; ++tap) {
            const bool wasOn = showsOn(row);
            game.tap(row);
            EXPECT_EQ(showsOn(row), !wasOn);
            EXPECT_EQ(game.storedInteger(expected.key, -1), wasOn ? 0 : 1);
            EXPECT_EQ(std::exchange(posted, {}), expected.notification);
        }
    }
}

TEST(Settings, TheGameInPlayFollows) {
    Game game = atSettings();
    game.choose("SETTING_NAME_SOUND");
    EXPECT_THAT(game.takeSounds(), ElementsAre("btn"));
    leave(game.choose("SETTING_NAME_TIMER").choose("game_over_settings_title"));
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    EXPECT_FALSE(game.showsTextContaining("00:0"));
    EXPECT_TRUE(game.showsLocal("MENU_TITLE_CHECK"));
}

TEST(Settings, TheErrorLimitIsAnnouncedOnLeavingAndOnlyIfItDiffers) {
    Game game = atSettings();
    EXPECT_TRUE(game.showsText("End the game when your mistakes reach 3"));
    std::vector<int> posted;
    const Subscription observer =
        runtime().notifications().observe(KNotficationChangeErrorLimit, [&posted](const std::any& value) {
            posted.push_back(std::any_cast<int>(value));
        });
    leave(game.choose("game_over_settings_title").choose("game_over_settings_title"));
    EXPECT_THAT(posted, IsEmpty());

    game.chooseFromMenu("SETTING_PAGE_TITLE").choose("game_over_settings_title").tapPicture("goback-btn.png");
    EXPECT_THAT(posted, ElementsAre(0));
}

TEST(Settings, TheLastTwoRowsOpenTheirPagesAndComeBack) {
    Game game = atSettings();
    game.tap(rowFromTop(game, 10)).finishTransition();
    EXPECT_EQ(game.find<SettingCell>(), nullptr);
    EXPECT_NE(game.find<EditBox>(), nullptr);
    game.tapPicture("goback-btn.png").finishTransition();
    EXPECT_NE(game.choose("SETTING_NAME_ABOUT").find<AboutScene>(), nullptr);
}

} // namespace
} // namespace sudoku
