/*
 * Gives each colour role its value under the current theme. A getter either hands three colours to
 * `themed` or returns one fixed colour that no theme changes. The theme is asked for on each call
 * and nothing is kept, so a colour fetched earlier stays as it was until its getter is called
 * again. Roles that look alike repeat their numbers instead of sharing them, so a change to one
 * has to be carried over by hand where they should stay equal.
 */
#include "services/theme/color_def.h"

#include "services/theme/app_theme.h"

namespace sudoku {
namespace {

// Sets red, green and blue to one level: grey(0) is black, grey(51) a dark grey and grey(255)
// white.
constexpr Color grey(std::uint8_t level) {
    return {level, level, level};
}

// The order of the colours matters, and as they share one type the compiler does not notice a
// swap. Midnight is what remains after the other two tests, in step with currentTheme, which turns
// an unknown value into midnight.
Color themed(Color standard, Color sunset, Color midnight) {
    const AppTheme theme = currentTheme();
    return theme == AppTheme::Default ? standard : theme == AppTheme::Sunset ? sunset : midnight;
}

} // namespace

// A table, one role to a line.
// clang-format off
Color ColorDef::getSceneDefaultBackColor() { return themed(grey(245), {242, 234, 219}, grey(0)); }
// Differs from getSceneDefaultBackColor only at midnight, with a dark blue-grey in place of black.
Color ColorDef::getSceneDefaultBackColorTrophy() { return themed(grey(245), {242, 234, 219}, {24, 25, 35}); }
// The standard scene background in every theme. It asks for no theme, and so does not need the
// settings.
Color ColorDef::getSplashBackColor() { return grey(245); }
Color ColorDef::getMainPageHeaderBackColor() { return themed(grey(226), {215, 205, 186}, grey(22)); }
Color ColorDef::getHeaderTitleTextColor() { return themed(grey(51), grey(51), grey(213)); }
// The same three blues serve getBoardNumLabelColorFill and getSmartHintBoardNumBack.
Color ColorDef::getCommonBlueColor() { return themed({79, 114, 220}, {90, 114, 191}, {97, 129, 227}); }
Color ColorDef::getHelpWindowTextColor() { return themed(grey(250), grey(213), grey(213)); }

Color ColorDef::getDialogTitleColor() { return themed(grey(51), grey(51), grey(213)); }
// Softer than the title in the two light themes; at midnight both are grey(213).
Color ColorDef::getDialogTextColor() { return themed(grey(102), grey(102), grey(213)); }
Color ColorDef::getDialogMaskColor() { return {0, 0, 0, 60}; }
// The same black as getDialogMaskColor, with the fourth component at 180 instead of 60.
Color ColorDef::getDialogMaskColorBlack() { return {0, 0, 0, 180}; }
Color ColorDef::getDialogBtnTextPressColor() { return themed(grey(236), grey(220), grey(236)); }
Color ColorDef::getBlue9SpriteButtonTextColor() { return grey(250); }
Color ColorDef::getMenuItemTextColor() { return themed(grey(51), grey(51), grey(213)); }
Color ColorDef::getMenuItemSeparatorColor() { return themed(grey(213), grey(213), grey(113)); }
// Runs against the other text colours: white in the light themes and dark at midnight.
Color ColorDef::getNotifyLayerTextColor() { return themed(grey(255), grey(255), grey(51)); }
Color ColorDef::getThemeDialogTitleColor() { return grey(51); }
Color ColorDef::getThemeDialogTextColor() { return themed(grey(51), grey(51), grey(213)); }
Color ColorDef::getThemeDialogSelectColor() { return themed(grey(236), {224, 218, 207}, grey(58)); }

Color ColorDef::getMainPageBtnTextColor() { return themed(grey(51), grey(51), grey(153)); }
// Moves away from the normal text colour in each theme: at midnight from 153 up to 255, in the
// standard theme from 51 up to 191.
Color ColorDef::getMainPageBtnTextPressColor() { return themed(grey(191), {163, 120, 40}, grey(255)); }
Color ColorDef::getMainPageStatusTextColor() { return grey(153); }
Color ColorDef::getHintNumberLabelColor() { return grey(250); }
Color ColorDef::getGameResultTitleColor() { return grey(250); }

// Equals the scene background in the two light themes, so the board blends in there; at midnight
// it is lighter than the black scene.
Color ColorDef::getBoardBackColor() { return themed(grey(245), {242, 234, 219}, {31, 32, 38}); }
// The light themes share one blue. The midnight one is also that of getFillOkCellBlinkColor.
Color ColorDef::getBoardCellCurSelectColor() { return themed({184, 207, 255}, {184, 207, 255}, {21, 46, 134}); }
Color ColorDef::getBoardCellSameBlockColor() { return themed({221, 224, 232}, {218, 209, 192}, {20, 26, 51}); }
Color ColorDef::getBoardCellSameNumColor() { return themed({250, 224, 192}, {216, 192, 148}, {101, 84, 51}); }
Color ColorDef::getBoardFrameLineColor() { return themed(grey(51), {85, 72, 54}, {73, 79, 99}); }
Color ColorDef::getBoardGridLineColor() { return themed({147, 156, 185}, {194, 176, 190}, grey(69)); }
Color ColorDef::getBoardNumLabelColorOrg() { return themed(grey(51), {75, 68, 59}, grey(193)); }
// Entered digits are blue in each theme, which tells them from the grey or brownish ones of
// getBoardNumLabelColorOrg.
Color ColorDef::getBoardNumLabelColorFill() { return themed({79, 114, 220}, {90, 114, 191}, {97, 129, 227}); }
Color ColorDef::getBoardNumLabelColorWrong() { return themed({223, 79, 79}, {180, 78, 78}, {221, 83, 83}); }
Color ColorDef::getBoardNumLabelColorNote() { return themed(grey(102), grey(110), grey(135)); }
// Stands out from getBoardNumLabelColorNote by contrast with the board: darker in the light themes
// (51 against 102 and 110), lighter at midnight (250 against 135).
Color ColorDef::getBoardNumberLabelColorHighlightNote() { return themed(grey(51), grey(51), grey(250)); }
Color ColorDef::getFillOkCellBlinkColor() { return themed({168, 196, 255}, {152, 166, 213}, {21, 46, 134}); }

Color ColorDef::getNumberBarDisableBlue() { return themed({178, 194, 242}, {190, 190, 205}, {61, 61, 100}); }
Color ColorDef::getNumberBarDisableGray() { return themed(grey(195), grey(195), grey(61)); }

// Has to stay readable on the blues of getSmartHintBoardNumBack, hence a light grey in each theme.
Color ColorDef::getSmartHintBoardNumColor() { return themed(grey(255), grey(245), grey(180)); }
Color ColorDef::getSmartHintBoardNumBack() { return themed({79, 114, 220}, {90, 114, 191}, {97, 129, 227}); }
// A darker shade of getSmartHintBoardNumBack in each theme, such as {70, 101, 195} beside {79,
// 114, 220}.
Color ColorDef::getSmartHintBoardFrame() { return themed({70, 101, 195}, {79, 100, 166}, {74, 99, 174}); }

Color ColorDef::getSettingItemForground() { return themed(grey(255), {242, 234, 219}, grey(32)); }
// In the sunset theme this equals getSettingItemForground, so there the fill alone does not set an
// item apart; the other themes differ, with 255 on 236 and 32 on 0.
Color ColorDef::getSettingItemBackground() { return themed(grey(236), {242, 234, 219}, grey(0)); }
Color ColorDef::getSettingItemTextColor() { return themed(grey(51), grey(51), grey(213)); }
Color ColorDef::getSettingItemDescColor() { return themed(grey(153), grey(153), grey(106)); }
Color ColorDef::getSettingItemDescBackground() { return themed(grey(245), {229, 220, 213}, grey(0)); }
Color ColorDef::getSettingItemSeparatorColor() { return themed(grey(213), grey(213), grey(50)); }
Color ColorDef::getTextInputBackColor() { return themed(grey(255), grey(255), grey(82)); }
Color ColorDef::getTextInputColor() { return themed(grey(51), grey(51), grey(213)); }
// Lies between the field and its text in brightness, so that it looks fainter than real input:
// 255, 213, 51 in the light themes and 82, 102, 213 at midnight.
Color ColorDef::getTextInputPlaceholderColor() { return themed(grey(213), grey(213), grey(102)); }

Color ColorDef::getMeSceneLoginTextColor() { return themed(grey(255), grey(255), grey(213)); }
Color ColorDef::getMeSceneHeadLevelTextColor() { return {245, 126, 33}; }
Color ColorDef::getMeSceneStatusTextColor() { return themed(grey(255), grey(255), grey(213)); }
Color ColorDef::getMeSceneScoreTextColor() { return themed(grey(51), grey(51), grey(213)); }

// The common blue in the light themes, but a much darker one at midnight.
Color ColorDef::getOldChallengeDateTitleColor() { return themed({79, 114, 220}, {90, 114, 191}, {21, 46, 134}); }
Color ColorDef::getOldChallengeTextColor() { return themed(grey(51), grey(51), grey(213)); }
Color ColorDef::getOldChallengeSelectTextColor() { return themed(grey(255), grey(255), grey(213)); }
Color ColorDef::getOldChallengeJingjuTexColor() { return grey(153); }

Color ColorDef::getSudokuChallengeBackColor() { return themed({124, 188, 255}, {242, 232, 219}, {23, 54, 79}); }
Color ColorDef::getSudokuChallengeTextColor() { return themed({56, 129, 245}, {56, 129, 245}, {21, 46, 134}); }
Color ColorDef::getSudokuChallengeCurTextColor() { return grey(255); }
// Greyer than getSudokuChallengeTextColor, which is a blue in each theme.
Color ColorDef::getSudokuChallengeLockextColor() { return themed(grey(153), grey(153), grey(102)); }
Color ColorDef::getSudokuChallengeTimeTextColor() { return grey(255); }

Color ColorDef::getTrophyRoomHeadColor() { return themed(grey(255), {239, 220, 201}, grey(190)); }
Color ColorDef::getTrophyRoomLevelNormalColor() { return themed(grey(68), grey(68), grey(151)); }
// Shares its light-theme colours with getTrophyRoomHeadColor; at midnight it is brighter, 213
// against 190.
Color ColorDef::getTrophyRoomLevelPressColor() { return themed(grey(255), {239, 220, 201}, grey(213)); }
Color ColorDef::getTrophyRoomLabelPassed() { return themed(grey(255), grey(255), grey(213)); }
// Sunset and midnight share one amber here, whereas getTrophyDetailCellFightColor keeps it for
// sunset only and has a blue at midnight.
Color ColorDef::getTrophyRoomLabelFight() { return themed({7, 52, 209}, {255, 184, 6}, {255, 184, 6}); }
Color ColorDef::getTrophyRoomLabelLocked() { return themed(grey(100), {225, 193, 166}, grey(151)); }
Color ColorDef::getTrophyDetailLevelColor() { return themed(grey(51), grey(51), grey(210)); }
Color ColorDef::getTrophyDetailPlayBtnColor() { return themed(grey(255), grey(255), grey(213)); }
Color ColorDef::getTrophyDetailPassedColor() { return themed({101, 131, 229}, {209, 181, 155}, grey(190)); }
Color ColorDef::getTrophyDetailCellPassedColor() { return themed(grey(51), grey(51), grey(190)); }
Color ColorDef::getTrophyDetailCellFightColor() { return themed({101, 129, 227}, {255, 184, 6}, {2, 81, 195}); }
Color ColorDef::getTrophyDetailCellLockedColor() { return themed(grey(147), grey(147), grey(151)); }
Color ColorDef::getTrophyTankingTabColorNormal() { return themed(grey(51), grey(51), grey(121)); }
// The standard theme uses the blue that is the midnight one in getCommonBlueColor; at midnight the
// pressed tab is told from the normal one by brightness alone, 213 against 121.
Color ColorDef::getTrophyRankingTabColorPress() { return themed({97, 129, 227}, {90, 114, 191}, grey(213)); }
// clang-format on

} // namespace sudoku
