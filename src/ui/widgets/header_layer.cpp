/*
 * Builds a bar with a back arrow, a centred title and one hidden button on the right. A picture or
 * a text can be put on that button, and both ways end in enableRightButton, which shows it and
 * replaces its action. The title's room depends on the side buttons, so it is fitted again when
 * the right one widens.
 */
#include "ui/widgets/header_layer.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "engine/widgets/button.h"
#include "services/audio_helper.h"

namespace sudoku {
namespace {

constexpr float middle = HeaderLayer::barHeight / 2;
constexpr float arrowMargin = 60;
constexpr float titleFontSize = 72;
constexpr float rightFontSize = 60;
constexpr float rightTextMargin = 40;
constexpr float maxRightTextShare = 0.25;

} // namespace

HeaderLayer::HeaderLayer(std::string_view title, Callback onBack) : Layer({visibleSize().width, barHeight}) {
    alignTop(this, visibleSize().height);
    add<ThemedColorLayer>(ColorDef::getMainPageHeaderBackColor, Rect({}, size()));

    Node* arrow = add<ThemedSprite>("goback-btn.png");
    // The touch area is wider than the arrow: one 40 wide gives a button 160 wide and as high as
    // the bar.
    const Size buttonSize(arrow->width() + 2 * arrowMargin, barHeight);
    arrow->setPosition(buttonSize.center());
    auto* backButton = add<Button>(buttonSize);
    backButton->setPosition(buttonSize.center());
    // No click is added here, unlike on the right button; a page's goback plays its own.
    backButton->setTapCallback(std::move(onBack));

    titleLabel_ = add<ThemedLabel>(title, titleFontSize, ColorDef::getHeaderTitleTextColor);
    titleLabel_->setAlignment(HAlign::Center, VAlign::Middle);
    titleLabel_->setPosition(size().center());
    fitTitleBetween(buttonSize.width);

    rightButton_ = add<Button>(buttonSize);
    rightButton_->setPosition(width() - buttonSize.width / 2, middle);
    rightButton_->setVisible(false);
}

void HeaderLayer::enableRightButtonWith(std::string_view image, Callback onTap) {
    if (rightIcon_)
        rightIcon_->removeFromParent();
    rightIcon_ = add<ThemedSprite>(image);
    rightIcon_->setPosition(rightButton_->position());
    enableRightButton(std::move(onTap));
}

void HeaderLayer::enableRightTextButtonWith(std::string_view text, Callback onTap) {
    if (rightLabel_)
        rightLabel_->removeFromParent();
    rightLabel_ = add<ThemedLabel>(text, rightFontSize, ColorDef::getCommonBlueColor);
    // A long text shrinks to a quarter of the bar, 270 of 1080, before it is aligned by its final
    // width.
    rightLabel_->shrinkToFit({width() * maxRightTextShare, 0});
    alignRight(rightLabel_, width() - rightTextMargin);
    alignCenterY(rightLabel_, middle);

    const float neededWidth = rightLabel_->width() + rightTextMargin;
    // A short text keeps the button's width. In a bar 1080 wide, a text 200 wide needs 240:
    // centred on the text at 940, the button spans 820 to 1060, and the title must then keep 260
    // clear on each side.
    if (neededWidth > rightButton_->width()) {
        rightButton_->setSize({neededWidth, barHeight});
        rightButton_->setPosition(rightLabel_->position());
        fitTitleBetween(width() - rightButton_->frame().left());
    }
    enableRightButton(std::move(onTap));
}

void HeaderLayer::disableRightButton() {
    rightButton_->setVisible(false);
    if (rightIcon_)
        rightIcon_->setVisible(false);
}

void HeaderLayer::showMenu(std::vector<SdMenuItem> items, MenuTip tip) {
    // Without a picture, PictureEdge falls back to the button's lower edge.
    const Node* edge = tip == MenuTip::PictureEdge && rightIcon_ ? rightIcon_ : rightButton_;
    // The menu becomes a sibling of the header, so the header's position is added to reach the
    // parent's coordinates. The header must therefore already have a parent.
    const Point point = position() + Point(rightButton_->position().x, edge->frame().bottom());
    parent()->add<MenuLayer>(std::move(items), nullptr, MenuType::DropDown, point);
}

void HeaderLayer::enableRightButton(Callback onTap) {
    rightButton_->setVisible(true);
    rightButton_->setTapCallback([onTap = std::move(onTap)] {
        playSdSoundFile("btn");
        if (onTap)
            onTap();
    });
}

// Takes the same width from both sides, whichever button is wider, so the title stays in the
// middle: 160 a side leaves 760 of 1080.
void HeaderLayer::fitTitleBetween(float sideWidth) {
    const Size room(width() - 2 * sideWidth, barHeight);
    titleLabel_->setBox(room);
    titleLabel_->shrinkToFit(room);
}

} // namespace sudoku
