/*
 * Answers the play page's header by opening menus, other pages or the question before leaving.
 * Header buttons play the tap sound and then call the same private methods that the menu entries
 * use, so those methods stay silent. Actions on the game itself are passed on to the page. The
 * menus and the question report back here as their delegate, and their callbacks hold this object,
 * so it must outlive them.
 */
#include "play/controls/play_menus.h"

#include "play/dialogs/level_menu.h"
#include "play/dialogs/theme_select_layer.h"
#include "play/hello_world.h"
#include "play/promotion/ads_policy.h"
#include "services/audio_helper.h"
#include "services/text/localizable_util.h"
#include "ui/page_router.h"

namespace sudoku {

namespace {

// Looks the title up at once, so an entry keeps the language in force when its menu was built.
SdMenuItem entry(const char* titleKey, std::function<void()> callback) {
    return {getLocalString(titleKey), std::move(callback)};
}

} // namespace

void PlayMenus::mainHeaderDelegateNewGame() {
    playSdSoundFile("btn");
    // The banner stays hidden while the sheet is open; didMenuHideFinished brings it back.
    ads::hideAdvs();
    std::vector<SdMenuItem> items = levelMenuItems([this](GameLevelType level) { page_.menuNewGame(level); });
    items.push_back(entry("NEW_GAME_DIALOG_DAILY_CHALLENGE", [this] { menuDailyChallenge(); }));
    items.push_back(entry("NEW_GAME_DIALOG_SUDOKU_CHALLENGE", [this] { menuSudokuChallenge(); }));
    items.push_back(entry("COLLECT_TROPHY_VIEW_TITLE", [this] { menuCollectTrophy(); }));
    showBottomSheet(page_, std::move(items), this);
}

void PlayMenus::mainHeaderDelegateMenu(Point point) {
    playSdSoundFile("btn");
    page_.addChild(MenuLayer::create(pageMenuItems(), this, MenuType::DropDown, point));
}

// Built anew for each opening, so the entries follow the page's present mode: ten in Normal, seven
// in TempFight, eight in any other. The pages behind the entries are made when one is tapped, not
// while the list is put together.
std::vector<SdMenuItem> PlayMenus::pageMenuItems() {
    std::vector<SdMenuItem> items{
        entry("ME", [] { pushPage(pageRouter().profile()); }),
        entry("SETTING_PAGE_TITLE", [] { pushPage(pageRouter().settings()); }),
        entry("MENU_TITLE_AUTO_NOTES", [this] { page_.menuAutoNotes(); }),
        entry("MENU_TITLE_CLEAR_AUTO_NOTES", [this] { page_.menuClearNotes(); }),
        entry("NEW_GAME_DIALOG_RESTART", [this] { page_.menuRestart(); }),
    };
    if (page_.playMode() != PlayMode::TempFight)
        items.push_back(entry("MENU_TITLE_EDITOR", [] { pushPage(pageRouter().editor()); }));
    items.push_back(entry("MENU_TITLE_SAVE", [this] { page_.menuFunctionSave(); }));
    if (page_.playMode() == PlayMode::Normal) {
        items.push_back(entry("NEW_GAME_DIALOG_Load", [this] { page_.menuLoad(); }));
        items.push_back(entry("MENU_TITLE_PLAYER_RANK", [this] { menuFunctionPlayerRank(); }));
    }
    items.push_back(
        entry("MENU_TITLE_HELP", [] { pushPage(pageRouter().tutorial(false), transitions::fade); }));
    return items;
}

// Serves both the bottom sheet and the drop-down menu. It ignores which entry was chosen, if any,
// so the banner returns in either case.
void PlayMenus::didMenuHideFinished(const SdMenuItem* /*item*/) {
    ads::showAdvs();
}

void PlayMenus::mainHeaderDelegateThemeChange() {
    playSdSoundFile("btn");
    page_.add<ThemeSelectLayer>(currentTheme());
}

void PlayMenus::mainHeaderDelegateGuanka() {
    playSdSoundFile("btn");
    menuSudokuChallenge();
}

void PlayMenus::mainHeaderDelegateDailyChallenge() {
    playSdSoundFile("btn");
    menuDailyChallenge();
}

void PlayMenus::mainHeaderDelegatePlayerRank() {
    playSdSoundFile("btn");
    menuFunctionPlayerRank();
}

void PlayMenus::mainHeaderDelegateCollectTrophy() {
    playSdSoundFile("btn");
    menuCollectTrophy();
}

void PlayMenus::menuSudokuChallenge() {
    // Hands over a function that makes the page, not a finished page, so that nothing is built
    // before pushPageOnce asks for it. The three methods below do the same.
    page_.pushPageOnce([] { return pageRouter().stageMap(); }, transitions::quickFade);
}

void PlayMenus::menuDailyChallenge() {
    page_.pushPageOnce([] { return pageRouter().dailyChallenge(); });
}

void PlayMenus::menuCollectTrophy() {
    page_.pushPageOnce([] { return pageRouter().trophyRoom(); });
}

void PlayMenus::menuFunctionPlayerRank() {
    page_.pushPageOnce([] { return pageRouter().totalRanking(); });
}

void PlayMenus::mainHeaderDelegateFightClose() {
    playSdSoundFile("btn");
    const Ref<ConfirmLayer> question = ConfirmLayer::create(
        {}, getLocalString("DAILY_SUDOKU_SCENE_CLOSE_CONFIRM"), getLocalString("OK"), this);
    // Turns off the dialog's own OK sound, so an OK here leads to goback without it.
    question->setPlaysOkSound(false);
    page_.addChild(question);
}

// The id can be ignored because the question before leaving is the only confirm dialog opened with
// this delegate. A second one would have to be told apart here, or its OK would leave the page
// too.
void PlayMenus::didDialogOKClicked(int /*dialogId*/) {
    page_.goback();
}

} // namespace sudoku
