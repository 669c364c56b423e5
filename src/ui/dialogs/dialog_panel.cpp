/*
 * Builds a dialog box from the bottom up. Every row goes through stackNode, which sets it on the
 * current content height and raises that height to the row's top, so the order of calls is the
 * order of rows from bottom to top. After each change layOut resizes the box and centres it again.
 * The close button is a child of the layer and not of the box, so layOut has to move it along as
 * the box grows.
 */
#include "ui/dialogs/dialog_panel.h"

#include "engine/scene/layout.h"
#include "ui/widgets/buttons.h"

namespace sudoku {
namespace {

constexpr float topMargin = 92;
constexpr float buttonHeight = 175;
constexpr float buttonFontSize = 72;
constexpr float lineThickness = 3;
constexpr float messageFontSize = 58;

// With texts of this height the box and its close button still fit on the screen.
constexpr float maxMessageHeight = 1000;
constexpr float maxTitleHeight = 330;

Ref<TextButton> makeButton(float width, std::string_view text, ColorGetter color,
                           DialogPanel::Callback onTap) {
    return make<TextButton>(Size(width, buttonHeight), text, color, ColorDef::getDialogBtnTextPressColor,
                            buttonFontSize, std::move(onTap));
}

} // namespace

DialogPanel::DialogPanel() : DialogPanel(Measures{}) {}

DialogPanel::DialogPanel(const Measures& measures)
    : measures_(measures), box_(add<ThemedNineSlice>("dlg-back.png", Size())) {
    // A layer 1000 wide with the standard measures gets the scale (1000 - 60) / 1250 = 0.752. At
    // exactly 1250 the scale stays 1 and no margin is kept.
    if (width() < measures.width)
        setScale((width() - measures.screenMargin) / measures.width);
    layOut();
}

void DialogPanel::addSpace(float height) {
    contentHeight_ += height;
    layOut();
}

void DialogPanel::addButton(std::string_view text, Callback onTap) {
    if (text.empty())
        return;
    stack(makeButton(measures_.width, text, ColorDef::getCommonBlueColor, std::move(onTap)), 0);
    addSeparator();
}

void DialogPanel::addButtonPair(std::string_view leftText, Callback onLeft, std::string_view rightText,
                                Callback onRight) {
    // With the standard width each half is 625, so the buttons are centred at 312.5 and 937.5.
    const float half = measures_.width / 2;
    Node* row = stack(make<Layer>(Size(measures_.width, buttonHeight)), 0);
    row->addChild(makeButton(half, leftText, ColorDef::getCommonBlueColor, std::move(onLeft)))
        ->setPosition(half / 2, buttonHeight / 2);
    row->addChild(makeButton(half, rightText, ColorDef::getMainPageBtnTextColor, std::move(onRight)))
        ->setPosition(half + half / 2, buttonHeight / 2);
    row->add<ThemedColorLayer>(ColorDef::getMenuItemSeparatorColor,
                               Rect(half, 0, lineThickness, buttonHeight));
    addSeparator();
}

Label* DialogPanel::addMessage(std::string_view text, float gap) {
    if (text.empty())
        return nullptr;
    return stack(makeText(text, messageFontSize, ColorDef::getDialogTextColor, maxMessageHeight), gap);
}

Label* DialogPanel::addTitle(std::string_view text, ColorGetter color, float gap, float fontSize,
                             bool isBold) {
    if (text.empty())
        return nullptr;
    const Ref<Label> title = makeText(text, fontSize, color, maxTitleHeight);
    title->setBold(isBold);
    return stack(title, gap);
}

void DialogPanel::addCloseButton(Callback onTap, float gap) {
    closeButton_ = addChild(makeCloseButton(std::move(onTap)));
    closeGap_ = gap;
    layOut();
}

Ref<Node> DialogPanel::makeCloseButton(Callback onTap) {
    return make<ImageButton>(closeButtonSize, "dlg-close.png", "dlg-close-press.png", std::move(onTap));
}

void DialogPanel::stackNode(const Ref<Node>& node, float gap) {
    const float bottom = std::floor(contentHeight_ + gap);
    box_->addChild(node);
    alignCenterX(node.get(), measures_.width / 2);
    alignBottom(node.get(), bottom);
    contentHeight_ = std::floor(bottom + node->frame().height);
    layOut();
}

Ref<Label> DialogPanel::makeText(std::string_view text, float fontSize, ColorGetter color,
                                 float maxHeight) const {
    const auto label = make<ThemedLabel>(text, fontSize, color);
    label->setAlignment(HAlign::Center);
    // The width is set before shrinking, so the text is wrapped first and gets smaller only if the
    // wrapped lines are higher than maxHeight.
    label->setBox({measures_.textWidth, 0});
    label->shrinkToFit({measures_.textWidth, maxHeight});
    return label;
}

void DialogPanel::addSeparator() {
    // Stacked like any row, so the line's thickness counts towards the content height and the next
    // part starts above it.
    stack(make<ThemedColorLayer>(ColorDef::getMenuItemSeparatorColor,
                                 Rect(0, 0, measures_.width, lineThickness)),
          0);
}

// Safe to repeat, as it derives everything from the current heights. The box is placed by its
// centre, so each growth also lowers its bottom edge, and the close button must follow.
void DialogPanel::layOut() {
    box_->setSize({measures_.width, contentHeight_ + topMargin});
    box_->setPosition(size().center() + Point(0, measures_.lift));
    if (!closeButton_)
        return;
    alignCenterX(closeButton_, width() / 2);
    alignTop(closeButton_, std::ceil(box_->frame().bottom()) - closeGap_);
}

} // namespace sudoku
