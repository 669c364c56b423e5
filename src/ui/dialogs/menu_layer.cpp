/*
 * Builds one of three menus from the same entries and carries a tap through to the end. In a popup
 * or drop-down the tapped entry's callback runs at once and the menu closes. A bottom sheet only
 * remembers the entry, slides away, and then runs the callback from boardDownFinish. Both paths
 * end in close, which tells the delegate before the menu is removed. The entries stay in items_
 * unchanged for the menu's whole life, since buttons refer to them by index and selectedItem_
 * points into them.
 */
#include "ui/dialogs/menu_layer.h"

#include "engine/scene/layout.h"
#include "engine/widgets/button.h"
#include "services/audio_helper.h"
#include "services/theme/image_path.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/themed.h"

namespace sudoku {
namespace {

constexpr float separatorHeight = 3;
constexpr float textMargin = 50;

constexpr float panelFontSize = 60;
constexpr float panelPadding = 30;
constexpr float panelScreenMargin = 40;
constexpr float panelBeyondArrow = 25;
constexpr double popupFadeSeconds = 0.3;

constexpr float sheetFontSize = 75;
constexpr float sheetMoreAppFontSize = 50;
constexpr float sheetRowPadding = 90;
constexpr double slideSeconds = 0.2;
constexpr double pauseAfterSlide = 0.02;
constexpr float slideRate = 2.5;

// Above the rows, which would cover a part of so thin a line once their edges are rounded to pixels.
void addSeparator(Node& panel, float y) {
    const Rect line(0, y, panel.width(), separatorHeight);
    panel.add<ThemedColorLayer>(ColorDef::getMenuItemSeparatorColor, line)->setZOrder(1);
}

// Shrinking comes before placing because it can change the label's size. The left alignment then
// replaces only the horizontal part of the centring; it counts from the panel's edge, which works
// because rows start at x = 0.
void placeTitle(Label* label, const Rect& row, HAlign align) {
    label->setAlignment(align);
    label->shrinkToFit({row.width - 2 * textMargin, row.height});
    centerAt(label, row.center());
    if (align == HAlign::Left)
        alignLeft(label, textMargin);
}

} // namespace

/// What sets the popup's panel apart from the drop-down's.
struct MenuLayer::PanelStyle {
    /// The titles are measured at this size, whatever size they are shown at.
    float measuringFontSize;
    // The panel gets wider than this for a long title, but a narrow screen can still push it
    // below.
    float minWidth;
    // Added to the line height at measuringFontSize to give the height of a row.
    float rowPadding;
    const char* rowImage;
    HAlign align;
};

MenuLayer::MenuLayer(std::vector<SdMenuItem> items, MenuLayerDelegate* delegate, MenuType type, Point point)
    : items_(std::move(items)),
      delegate_(delegate),
      type_(type),
      mask_(add<ColorLayer>(ColorDef::getDialogMaskColor())) {
    setTag(KDialogTag);
    // Together with onTouchBegan returning true, this keeps touches from the page below and brings
    // their end to onTouchEnded.
    setTouchMode(TouchMode::Swallowing);
    switch (type) {
    case MenuType::Popup: layoutPopupLayer(); break;
    case MenuType::BottomSheet: layoutDown2UpLayer(); break;
    case MenuType::DropDown: layoutUp2DownLayer(point); break;
    }
}

Ref<MenuLayer> MenuLayer::create(std::vector<SdMenuItem> items, MenuLayerDelegate* delegate, MenuType type,
                                 Point point) {
    // Callers must check for null before they add the sheet or call show().
    if (type == MenuType::BottomSheet && items.empty())
        return nullptr;
    return make<MenuLayer>(std::move(items), delegate, type, point);
}

void MenuLayer::show() {
    // The sheet was laid out just below the bottom edge, so until this runs only the mask can be
    // seen. The other types need no such call.
    if (type_ == MenuType::BottomSheet)
        panel_->run(action::easeOut(action::moveTo(slideSeconds, {}), slideRate));
}

void MenuLayer::onTouchEnded(const Touch&) {
    if (type_ == MenuType::BottomSheet)
        hideSelf();
    else
        close(nullptr);
}

void MenuLayer::layoutPopupLayer() {
    addPanel({.measuringFontSize = 55,
              .minWidth = 960,
              .rowPadding = 69,
              .rowImage = "menu-item-normal-1.png",
              .align = HAlign::Center});
    centerInParent(panel_);
    // The fade acts on the panel alone; without the cascade its rows and titles would be visible
    // from the start.
    panel_->setCascadesOpacity(true);
    panel_->setOpacity(0);
    panel_->run(action::fadeIn(popupFadeSeconds));
}

void MenuLayer::layoutUp2DownLayer(Point point) {
    Node* arrow = add<ThemedSprite>("menu-arrow.png");
    alignCenterX(arrow, point.x);
    alignTop(arrow, point.y);
    addPanel({.measuringFontSize = panelFontSize,
              .minWidth = 580,
              .rowPadding = 103,
              .rowImage = "transparent1.png",
              .align = HAlign::Left});
    // If the arrow's right edge is at 300 and the panel is 580 wide, its left edge would be at 300
    // + 25 - 580 = -255, so it is moved to 0. The arrow itself stays at the point.
    alignRight(panel_, arrow->frame().right() + panelBeyondArrow);
    if (panel_->frame().left() < 0)
        alignLeft(panel_, 0);
    placeBelow(panel_, arrow, 0);
}

// The width is the largest of minWidth and each title plus both margins, capped last so that the
// screen wins. On a layer 1080 wide, a title measured at 1200 asks for 1300 and gets 1000. The
// popup measures at 55 but shows at 60, so even a title that fitted may be shrunk by placeTitle.
void MenuLayer::addPanel(const PanelStyle& style) {
    float panelWidth = style.minWidth;
    for (const SdMenuItem& item : items_)
        panelWidth =
            std::max(panelWidth, measureText(item.title, style.measuringFontSize).width + 2 * textMargin);
    panelWidth = std::min(panelWidth, width() - 2 * panelScreenMargin);
    const float rowHeight = Typesetter::lineHeight(style.measuringFontSize) + style.rowPadding;
    panel_ =
        add<ThemedNineSlice>("menu-back.png", Size(panelWidth, items_.size() * rowHeight + 2 * panelPadding));

    for (std::size_t index = 0; index < items_.size(); ++index) {
        // Coordinates grow upwards, so the first entry has the most rows below it: with three
        // entries, index 0 starts two row heights above the padding.
        const std::size_t rowsBelow = items_.size() - 1 - index;
        const Rect row(0, panelPadding + rowsBelow * rowHeight, panelWidth, rowHeight);
        // The button stands clear of the separator below its row and reaches under the one above.
        const Size buttonSize(row.width, row.height - separatorHeight);
        // For a row from y to y + h the button covers y + 4.5 to y + h + 1.5, while the separator
        // covers y to y + 3.
        const Point buttonCenter = row.center() + Point(0, separatorHeight);
        addRowButton(index, style.rowImage,
                     Rect(buttonCenter - Point(buttonSize.width / 2, buttonSize.height / 2), buttonSize));
        placeTitle(
            panel_->add<ThemedLabel>(items_[index].title, panelFontSize, ColorDef::getMenuItemTextColor), row,
            style.align);
        if (rowsBelow > 0)
            addSeparator(*panel_, row.y);
    }
}

void MenuLayer::layoutDown2UpLayer() {
    // Only the sheet stands with the dialogs; a popup or a drop-down lies among the page's own views.
    setZOrder(dialogZOrder);
    const float rowHeight = Typesetter::lineHeight(sheetFontSize) + sheetRowPadding;
    // Each row carries the room for one separator above it. The line at the top of a row therefore
    // fills the space up to the next one exactly, and the first row has none.
    const float pitch = rowHeight + separatorHeight;
    panel_ = add<Layer>(Size(width(), items_.size() * pitch));
    panel_->setPosition(0, -panel_->height());

    for (std::size_t index = 0; index < items_.size(); ++index) {
        const SdMenuItem& item = items_[index];
        const Rect row(0, (items_.size() - 1 - index) * pitch, width(), rowHeight);
        addRowButton(index, "menu-item-normal-1.png", row);
        auto* label = panel_->add<ThemedLabel>(item.title, sheetFontSize, ColorDef::getMenuItemTextColor);
        if (item.moreAppFlag) {
            // Size and weight are set before placeTitle, which shrinks the label by its final
            // look.
            label->setColorRole(ColorDef::getCommonBlueColor);
            label->setFontSize(sheetMoreAppFontSize);
            label->setBold(true);
        }
        placeTitle(label, row, HAlign::Center);
        if (index > 0)
            addSeparator(*panel_, row.top());
    }
}

void MenuLayer::addRowButton(std::size_t index, const char* image, const Rect& frame) {
    auto* button =
        panel_->add<Button>(getImagePathWidthName(image), getImagePathWidthName("menu-item-press-1.png"));
    button->setSize(frame.size());
    button->setPosition(frame.center());
    button->setTapCallback([this, index] { menuItemClicked(items_[index]); });
}

// An entry without a callback still closes the menu; in a popup or drop-down it does so without
// the click sound.
void MenuLayer::menuItemClicked(const SdMenuItem& item) {
    if (type_ == MenuType::BottomSheet) {
        // The rows still answer while the sheet slides away; the entry tapped last wins.
        selectedItem_ = &item;
        playSdSoundFile("btn");
        hideSelf();
        return;
    }
    if (item.callback) {
        playSdSoundFile("btn");
        item.callback();
    }
    close(nullptr);
}

// Runs once, however many taps arrive, so boardDownFinish is called a single time. A row tapped
// after a tap outside still sets selectedItem_ and is honoured while the sheet slides.
void MenuLayer::hideSelf() {
    if (std::exchange(isHiding_, true))
        return;
    mask_->setVisible(false);
    // Ends a slide up that may still be running, which would otherwise pull the panel against the
    // slide down.
    panel_->stopActions();
    panel_->run(
        action::sequence({action::easeIn(action::moveTo(slideSeconds, {0, -panel_->height()}), slideRate),
                          action::delay(pauseAfterSlide), action::call([this] { boardDownFinish(); })}));
}

void MenuLayer::boardDownFinish() {
    // Null when the sheet was dismissed by a tap outside and no row was tapped.
    if (selectedItem_ && selectedItem_->callback)
        selectedItem_->callback();
    close(selectedItem_);
}

// The delegate goes first because the reported entry lives in items_ and may vanish with the menu.
// It must not keep the pointer after the call.
void MenuLayer::close(const SdMenuItem* reported) {
    if (delegate_)
        delegate_->didMenuHideFinished(reported);
    removeFromParent();
}

} // namespace sudoku
