#pragma once

#include "play/views/main_page_head_layer.h"
#include "ui/dialogs/confirm_layer.h"
#include "ui/dialogs/menu_layer.h"

namespace sudoku {

class HelloWorld;

/// The play page's answer to its header: the level menu, the page menu, the theme chooser, the question
/// before leaving, and the ways to all other pages.
class PlayMenus final : public MainPageHeadLayerDelegate,
                        private MenuLayerDelegate,
                        private ConfirmLayerDelegate {
public:
    explicit PlayMenus(HelloWorld& page) : page_(page) {}

private:
    void mainHeaderDelegateNewGame() override;
    void mainHeaderDelegateThemeChange() override;
    void mainHeaderDelegateGuanka() override;
    void mainHeaderDelegateDailyChallenge() override;
    void mainHeaderDelegatePlayerRank() override;
    void mainHeaderDelegateCollectTrophy() override;
    void mainHeaderDelegateMenu(Point point) override;
    void mainHeaderDelegateFightClose() override;

    void didMenuHideFinished(const SdMenuItem* item) override;
    void didDialogOKClicked(int dialogId) override;

    std::vector<SdMenuItem> pageMenuItems();
    void menuSudokuChallenge();
    void menuDailyChallenge();
    void menuCollectTrophy();
    void menuFunctionPlayerRank();

    HelloWorld& page_;
};

} // namespace sudoku
