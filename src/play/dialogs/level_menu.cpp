/*
 * Builds the entries of a new-game menu and puts such a menu on a page as a bottom sheet.
 */
#include "play/dialogs/level_menu.h"

#include "play/promotion/more_app.h"
#include "services/text/localizable_util.h"

namespace sudoku {

std::vector<SdMenuItem> levelMenuItems(const std::function<void(GameLevelType)>& onChosen) {
    std::vector<SdMenuItem> items;
    if (more_app::isOffered())
        items.push_back({.title = more_app::menuTitle(), .callback = more_app::open, .moreAppFlag = true});
    // Each entry holds its own copy of the callback and of its level, so the list may outlive the
    // function object passed in.
    for (const LevelInfo& info : levelTable)
        items.push_back({getGameLevelStrBy(info.level), [onChosen, level = info.level] { onChosen(level); }});
    return items;
}

void showBottomSheet(Node& page, std::vector<SdMenuItem> items, MenuLayerDelegate* delegate) {
    page.addChild(MenuLayer::create(std::move(items), delegate, MenuType::BottomSheet))->show();
}

} // namespace sudoku
