/*
 * Gives each colour role of the interface its own static function without arguments, so that views
 * name a role and leave the choice of the actual colour to the theme. The functions all have the
 * signature of ColorGetter, which lets a view hold the function itself and call it again after a
 * theme change. The stage map does so when it passes a getter to setColorRole, and the stage stone
 * keeps getters in a constexpr table. A Color that has already been fetched is only a value and
 * does not follow the theme, so long-lived views should store the getter and not its result.
 */
#pragma once

#include "engine/core/geometry.h"

namespace sudoku {

/// What a themed view keeps instead of a colour, to ask again when the theme changes.
using ColorGetter = Color (*)();

/// Every colour of the interface, by role. Each call answers for the theme of that moment.
class ColorDef {
public:
    // The class serves only as a scope for the getters. They have to stay static, because a
    // pointer to a non-static member function would not convert to ColorGetter.
    ColorDef() = delete;

    // Pages, headers and accents.
    static Color getSceneDefaultBackColor();
    static Color getSceneDefaultBackColorTrophy();
    static Color getSplashBackColor();
    static Color getMainPageHeaderBackColor();
    static Color getHeaderTitleTextColor();
    static Color getCommonBlueColor();
    static Color getHelpWindowTextColor();

    // Dialogs, menus and toasts.
    static Color getDialogTitleColor();
    static Color getDialogTextColor();
    static Color getDialogMaskColor();
    static Color getDialogMaskColorBlack();
    static Color getDialogBtnTextPressColor();
    static Color getBlue9SpriteButtonTextColor();
    static Color getMenuItemTextColor();
    static Color getMenuItemSeparatorColor();
    static Color getNotifyLayerTextColor();
    static Color getThemeDialogTitleColor();
    static Color getThemeDialogTextColor();
    static Color getThemeDialogSelectColor();

    // The play and result pages.
    static Color getMainPageBtnTextColor();
    static Color getMainPageBtnTextPressColor();
    static Color getMainPageStatusTextColor();
    static Color getHintNumberLabelColor();
    static Color getGameResultTitleColor();

    // The board.
    static Color getBoardBackColor();
    static Color getBoardCellCurSelectColor();
    static Color getBoardCellSameBlockColor();
    static Color getBoardCellSameNumColor();
    static Color getBoardFrameLineColor();
    static Color getBoardGridLineColor();
    static Color getBoardNumLabelColorOrg();
    static Color getBoardNumLabelColorFill();
    static Color getBoardNumLabelColorWrong();
    static Color getBoardNumLabelColorNote();
    static Color getBoardNumberLabelColorHighlightNote();
    static Color getFillOkCellBlinkColor();

    // The number bar.
    static Color getNumberBarDisableBlue();
    static Color getNumberBarDisableGray();

    // The smart hint's board.
    static Color getSmartHintBoardNumColor();
    static Color getSmartHintBoardNumBack();
    static Color getSmartHintBoardFrame();

    // List rows and text fields.
    static Color getSettingItemForground();
    static Color getSettingItemBackground();
    static Color getSettingItemTextColor();
    static Color getSettingItemDescColor();
    static Color getSettingItemDescBackground();
    static Color getSettingItemSeparatorColor();
    static Color getTextInputBackColor();
    static Color getTextInputColor();
    static Color getTextInputPlaceholderColor();

    // The profile page.
    static Color getMeSceneLoginTextColor();
    static Color getMeSceneHeadLevelTextColor();
    static Color getMeSceneStatusTextColor();
    static Color getMeSceneScoreTextColor();

    // The calendar.
    static Color getOldChallengeDateTitleColor();
    static Color getOldChallengeTextColor();
    static Color getOldChallengeSelectTextColor();
    static Color getOldChallengeJingjuTexColor();

    // The stage map.
    static Color getSudokuChallengeBackColor();
    // This and the next two getters colour the number on a stage's stone, here for a solved stage.
    // The stone's table of looks pairs each of them with a background picture, so the number and
    // the stone change together.
    static Color getSudokuChallengeTextColor();
    // For the number of the current stage, the one that also carries the marker.
    static Color getSudokuChallengeCurTextColor();
    // For the number of a stage beyond the current one.
    static Color getSudokuChallengeLockextColor();
    // For the best time, which stands on a box with a picture of its own and not on the stone, so
    // it has to be legible against that box.
    static Color getSudokuChallengeTimeTextColor();

    // Trophies.
    static Color getTrophyRoomHeadColor();
    static Color getTrophyRoomLevelNormalColor();
    static Color getTrophyRoomLevelPressColor();
    static Color getTrophyRoomLabelPassed();
    static Color getTrophyRoomLabelFight();
    static Color getTrophyRoomLabelLocked();
    static Color getTrophyDetailLevelColor();
    static Color getTrophyDetailPlayBtnColor();
    static Color getTrophyDetailPassedColor();
    static Color getTrophyDetailCellPassedColor();
    static Color getTrophyDetailCellFightColor();
    static Color getTrophyDetailCellLockedColor();
    static Color getTrophyTankingTabColorNormal();
    static Color getTrophyRankingTabColorPress();
};

} // namespace sudoku
