/*
 * Builds the header in an inner layer that keeps its unscaled sizes and is scaled as a whole. A
 * text button stands at the left, and the image buttons are chained from the right end. Taps go
 * straight to the delegate, except the menu's, which first works out where the menu is to hang.
 */
#include "play/views/main_page_head_layer.h"

#include "engine/scene/layout.h"
#include "play/views/page_scale.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "ui/widgets/buttons.h"

namespace sudoku {

namespace {

constexpr float barHeight = 230;
constexpr float leftMargin = 35;
constexpr float rightMargin = 3;
constexpr float newGameWidth = 420;
constexpr float closeWidth = 250;
constexpr float fontSize = 70;
constexpr float imageButtonWidth = 144;
constexpr float menuShift = 30;

} // namespace

// On a screen narrower than the design the inner layer still gets the full design width and relies
// on its scale to fit, so everything added to it is measured in unscaled units.
MainPageHeadLayer::MainPageHeadLayer(MainPageHeaderType type, MainPageHeadLayerDelegate* delegate)
    : Layer(Size(visibleSize().width, barHeight * pageScale())),
      delegate_(delegate),
      backLayer_(add<ThemedColorLayer>(ColorDef::getMainPageHeaderBackColor,
                                       Rect(0, 0, std::max(width(), designWidth), barHeight))) {
    backLayer_->setScale(pageScale());
    centerInParent(backLayer_);
    addTextButton(type);
    setHeaderBtn(type);
}

// The callback holds copies of the delegate pointer and the member pointer and not the header
// itself, so the delegate must outlive the buttons. Without a delegate the result is an empty
// function.
std::function<void()> MainPageHeadLayer::reporter(Report report) const {
    if (!delegate_)
        return nullptr;
    return [delegate = delegate_, report] { (delegate->*report)(); };
}

void MainPageHeadLayer::addTextButton(MainPageHeaderType type) {
    const bool isMain = type == MainPageHeaderType::Main;
    Node* button = backLayer_->add<TextButton>(
        Size(isMain ? newGameWidth : closeWidth, barHeight),
        getLocalString(isMain ? "MAIN_PAGE_BTN_NEW_GAME" : "RESULT_DIALOG_BTN_CLOSE"),
        ColorDef::getMainPageBtnTextColor,
        isMain ? ColorDef::getMainPageBtnTextPressColor : ColorDef::getMainPageBtnTextColor, fontSize,
        reporter(isMain ? &MainPageHeadLayerDelegate::mainHeaderDelegateNewGame
                        : &MainPageHeadLayerDelegate::mainHeaderDelegateFightClose),
        HAlign::Left);
    alignLeft(button, leftMargin);
    alignBottom(button, 0);
}

void MainPageHeadLayer::setHeaderBtn(MainPageHeaderType type) {
    using Delegate = MainPageHeadLayerDelegate;
    const bool isMain = type == MainPageHeaderType::Main;
    // The order of these calls is the order on screen from right to left, so the menu is outermost
    // and moving a call moves its button.
    menuButton_ = addImageButton("menu-btn", [this] { menuBtnClicked(); });
    if (isMain) {
        addImageButton("trophy-btn", reporter(&Delegate::mainHeaderDelegateCollectTrophy));
        addImageButton("daily-sudoku-btn", reporter(&Delegate::mainHeaderDelegateDailyChallenge));
        addImageButton("guanka-btn", reporter(&Delegate::mainHeaderDelegateGuanka));
    }
    addImageButton("theme-btn", reporter(&Delegate::mainHeaderDelegateThemeChange));
    if (isMain)
        addImageButton("player-rank-btn", reporter(&Delegate::mainHeaderDelegatePlayerRank));
}

/// The buttons fill the bar from its right end.
Node* MainPageHeadLayer::addImageButton(const std::string& name, std::function<void()> onTap) {
    Node* button = backLayer_->add<ImageButton>(Size(imageButtonWidth, barHeight), name + ".png",
                                                name + "-press.png", std::move(onTap));
    // The first button finds no neighbour and keeps to the right margin; the next ones end where
    // the one before begins. In a layer 1080 wide the first spans 933 to 1077 and the second 789
    // to 933.
    alignRight(button, leftmostButton_ ? leftmostButton_->frame().left() : backLayer_->width() - rightMargin);
    alignBottom(button, 0);
    leftmostButton_ = button;
    return button;
}

void MainPageHeadLayer::menuBtnClicked() const {
    // The button's frame is in the inner layer's units. That layer's transform applies first, then
    // the header's own, which gives units of the header's parent; the shift to the left is
    // therefore not scaled.
    const Point center = (transform() * backLayer_->transform()).apply(menuButton_->frame().center());
    if (delegate_)
        delegate_->mainHeaderDelegateMenu(center - Point(menuShift, 0));
}

} // namespace sudoku
