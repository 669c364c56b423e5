#pragma once

#include "engine/scene/layer.h"

#include <string>

namespace sudoku {

enum class MainPageHeaderType {
    /// "New game", and buttons for the ranking, the theme, the stages, the daily puzzle, the trophies and
    /// the menu.
    Main,
    /// "Close", and buttons for the theme and the menu.
    Fight,
};

class MainPageHeadLayerDelegate {
public:
    virtual void mainHeaderDelegateNewGame() = 0;
    virtual void mainHeaderDelegateThemeChange() = 0;
    virtual void mainHeaderDelegateGuanka() = 0;
    virtual void mainHeaderDelegateDailyChallenge() = 0;
    virtual void mainHeaderDelegatePlayerRank() = 0;
    virtual void mainHeaderDelegateCollectTrophy() = 0;
    /// The menu hangs from `point`, in the units of the header's parent.
    virtual void mainHeaderDelegateMenu(Point point) = 0;
    virtual void mainHeaderDelegateFightClose() = 0;

protected:
    ~MainPageHeadLayerDelegate() = default;
};

/// The bar across the top of the play page, placed by its bottom-left corner. It shrinks with a narrow
/// screen and widens with a wide one, and only reports its taps.
class MainPageHeadLayer : public Layer {
public:
    /// Without a delegate it is just a picture of the header.
    MainPageHeadLayer(MainPageHeaderType type, MainPageHeadLayerDelegate* delegate);
    static Ref<MainPageHeadLayer> createHead(MainPageHeaderType type, MainPageHeadLayerDelegate* delegate) {
        return make<MainPageHeadLayer>(type, delegate);
    }

private:
    using Report = void (MainPageHeadLayerDelegate::*)();

    std::function<void()> reporter(Report report) const;
    void addTextButton(MainPageHeaderType type);
    void setHeaderBtn(MainPageHeaderType type);
    Node* addImageButton(const std::string& name, std::function<void()> onTap);
    void menuBtnClicked() const;

    MainPageHeadLayerDelegate* delegate_;
    Node* backLayer_;
    Node* menuButton_ = nullptr;
    Node* leftmostButton_ = nullptr;
};

} // namespace sudoku
