/*
 * What the player sees and hears is derived from settings, the device's language and text tables,
 * and each derivation has a fallback for values it does not know. Colours and picture paths are
 * read anew after each change of the theme, while a change of the sound setting is also announced
 * by a notification. The parsing, formatting and language tests need no engine; the others run on
 * the service fixture.
 */
#include "services/audio_helper.h"
#include "services/notifications.h"
#include "services/services_fixture.h"
#include "services/storage/setting_factory.h"
#include "services/text/app_param.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "services/theme/image_path.h"

namespace sudoku {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Themes = ServicesTest;

TEST_F(Themes, ColoursAndMarkedPicturesFollowTheSettingAtOnce) {
    const std::tuple<int, Color, std::string> cases[] = {{0, {245, 245, 245}, "default"},
                                                         {1, {242, 234, 219}, "sunset"},
                                                         {2, {31, 32, 38}, "midnight"},
                                                         {7, {31, 32, 38}, "midnight"},
                                                         {-1, {31, 32, 38}, "midnight"}};
    for (const auto& [theme, board, folder] : cases) {
        SettingFactory::instance()->setValueForKey(KSettingAppThemeKey, theme);
        EXPECT_EQ(ColorDef::getBoardBackColor(), board) << theme;
        EXPECT_EQ(getImagePathWidthName("menu-btn.png"), "image/" + folder + "/menu-btn.png");
        // This name has a second dot before its extension, and it stays in the default folder
        // under each theme tried.
        EXPECT_EQ(getImagePathWidthName("menu-btn.big.png"), "image/default/menu-btn.big.png");
    }
}

TEST(Languages, FollowTheDeviceAndTheHostsNameForIt) {
    // A row holds the language code, the host's name for it and the expected file. A known name
    // wins over the code, whatever its case: "en" with "DA" gives da. An unknown one leaves the
    // code to decide, so "de" with "sv" stays de.
    const std::array<const char*, 3> cases[] = {
        {"en", "", "en"},      {"zh", "zh-TW", "tr"}, {"zh", "", "tr"},    {"zh", "zh-cn", "sc"},
        {"zh", "zh", "en"},    {"cs", "cs", "cs"},    {"en", "DA", "da"},  {"cs", "cs-cz", "en"},
        {"hu", "fi", "en"},    {"de", "sv", "de"},    {"tr", "tr", "tr1"}, {"ja", "", "jp"},
        {"ko", "ko-kr", "kr"}, {"nb", "nb", "nb"},    {"xx", "xx", "en"}};
    for (const auto& [code, name, file] : cases)
        EXPECT_EQ(textsResourceOf(chooseLanguage(code, name)), std::string("localizable/") + file + ".string")
            << code << ", " << name;
    EXPECT_EQ(textsResourceOf(Language{42}), "localizable/en.string");
}

TEST(TextTables, MalformedEntriesDoNotSpoilTheRest) {
    // A later duplicate replaces the earlier one, and an entry whose value contains an equals sign
    // is dropped. The raw string holds a backslash and an n, which the parser keeps as two
    // characters.
    const TextTable table = parseTextTable(R"(;; "twice" = "x";
        "equals" = "a=b"; "blank" =  ; "none" =; stray;
        "empty" = ""; "short" = "; "doubled"=="a\n b";
        "twice"
            = "y")");
    EXPECT_EQ(table, (TextTable{{"twice", "y"}, {"empty", ""}, {"short", ""}, {"doubled", "a\\n b"}}));
}

TEST(Formats, AreFilledWhenTheyMatchTheirArguments) {
    // The filled-in argument is not scanned again, so its own "%s" survives.
    EXPECT_EQ(formatText("%d%% of %s", {40, "100%s"}), "40% of 100%s");
    EXPECT_EQ(formatText("%2$s before %1$s", {"row", "box"}), "box before row");
}

TEST(Formats, AreShownAsTheyStandWhenTheyDoNot) {
    // With the single argument 3, "%s" has the wrong kind, "%d %d" asks for too many and "%2$d"
    // points past the end.
    for (const char* format : {"%s", "%d %d", "%n", "%d %", "%2$d", "%999999999d", "none"})
        EXPECT_EQ(formatText(format, {3}), format);
    EXPECT_EQ(formatText("%d", {"text"}), "%d");
}

using Texts = ServicesTest;

TEST_F(Texts, ComeInTheDevicesLanguage) {
    AppParam::getInstance();
    EXPECT_EQ(getGameLevelStrBy(GameLevelType::SuperLarge), "Hard 16x16");
    EXPECT_EQ(getGameLevelStrBy(GameLevelType{42}), "Expert");

    game_.host().code = "de";
    restart();
    EXPECT_EQ(AppParam::getInstance()->getLang(), Language::German);
    EXPECT_EQ(getGameLevelStrBy(GameLevelType::Hard), "Schwer");
}

TEST_F(Texts, AMissingKeyIsEmptyAndLoggedOnce) {
    game_.allowMissingResources();
    EXPECT_EQ(getLocalString("NO_SUCH_KEY"), "");
    EXPECT_EQ(getLocalString("NO_SUCH_KEY"), "");
    EXPECT_THAT(game_.log(), testing::Contains("resources: missing text: NO_SUCH_KEY").Times(1));
}

using Sounds = ServicesTest;

TEST_F(Sounds, FollowTheirSettingAndArePreloadedOnce) {
    const auto switchSound = [](int value) {
        // The setting is stored before the notification goes out, so a listener that reads it
        // finds the new value.
        SettingFactory::instance()->setValueForKey(KSettingSoundEffectEnable, value);
        runtime().notifications().post(KNotficationChangedSoundEffect);
    };
    switchSound(0);
    playSdSoundFile("btn");
    EXPECT_THAT(game_.sound().preloaded, IsEmpty());

    switchSound(1);
    playSdSoundFile("win");
    switchSound(0);
    // A sound asked for while the setting is off is dropped, not kept for later: only "win" is
    // heard.
    playSdSoundFile("hint");
    switchSound(1);
    EXPECT_THAT(game_.takeSounds(), ElementsAre("win"));
    EXPECT_THAT(game_.sound().preloaded,
                ElementsAre("select", "btn", "erase", "hint", "input", "invalid", "win"));
}

} // namespace
} // namespace sudoku
