/*
 * Turns touch phases into a pressed look and a single callback. TapButton handles the touches, and
 * each derived button supplies showPressed, which swaps a picture or a colour role. As the swap
 * goes through themed nodes, a later theme change reloads whichever look is showing.
 */
#include "ui/widgets/buttons.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"

namespace sudoku {
namespace {

constexpr float wideButtonFontSize = 72;
constexpr float textMargin = 20;

constexpr float captionFontSize = 40;
constexpr float captionGap = 10;
// Sets the widest caption: a quarter of the screen less both margins, so 230 on a screen 1080
// wide.
constexpr int toolsPerToolbar = 4;

} // namespace

TapButton::TapButton(Size size, Callback onTap) : Button(size), onTap_(std::move(onTap)) {
    setTouchCallback([this](TouchPhase phase) { buttonClicked(phase); });
}

void TapButton::buttonClicked(TouchPhase phase) {
    // A moving finger changes nothing, so the look set by Began stays until another phase arrives.
    if (phase == TouchPhase::Moved)
        return;
    // Phases other than Began restore the resting look, but only Ended goes on to the callback.
    // The look is restored first, because the callback may lead away from this button.
    showPressed(phase == TouchPhase::Began);
    if (phase != TouchPhase::Ended)
        return;
    // A copy, since the callback may replace itself.
    if (const Callback onTap = onTap_)
        onTap();
}

ImageButton::ImageButton(Size size, std::string_view image, std::string_view pressedImage, Callback onTap)
    : TapButton(size, std::move(onTap)),
      image_(image),
      pressedImage_(pressedImage),
      sprite_(add<ThemedSprite>(image)) {
    centerInParent(sprite_);
}

void ImageButton::showPressed(bool isPressed) {
    sprite_->setImage(isPressed ? pressedImage_ : image_);
}

// The base starts with an empty size because the real one depends on the loaded icon and the
// shrunken caption, both measured below.
ImageTextButton::ImageTextButton(std::string_view image, std::string_view pressedImage, std::string_view text,
                                 Callback onTap)
    : ImageButton({}, image, pressedImage, std::move(onTap)),
      label_(add<ThemedLabel>(text, captionFontSize, ColorDef::getMainPageBtnTextColor)) {
    // A shrunken caption keeps the full line, so that the icons of a toolbar stay level.
    const float captionHeight = Typesetter::lineHeight(captionFontSize);
    label_->shrinkToFit({visibleSize().width / toolsPerToolbar - 2 * textMargin, captionHeight});

    Node* icon = imageSprite();
    // The wider of icon and caption sets the width. A 100 by 100 icon over a caption 160 wide with
    // a line height of 50 gives 200 by 160, with the caption centred at height 25 and the icon at
    // 110.
    setSize({std::max(icon->width(), label_->width()) + 2 * textMargin,
             icon->height() + captionGap + captionHeight});
    label_->setPosition(width() / 2, captionHeight / 2);
    icon->setPosition(width() / 2, height() - icon->height() / 2);
}

void ImageTextButton::resizeButtonSize(float moreWidth, float moreHeight) {
    setSize({width() + moreWidth, height() + moreHeight});
}

Image9SpriteButton::Image9SpriteButton(Size size, std::string_view image, std::string_view pressedImage,
                                       std::string_view text, ColorGetter textColor, Callback onTap)
    : TapButton(size, std::move(onTap)),
      image_(image),
      pressedImage_(pressedImage),
      background_(add<ThemedNineSlice>(image, size)) {
    centerInParent(background_);
    if (text.empty())
        return;
    label_ = add<ThemedLabel>(text, wideButtonFontSize, textColor);
    label_->setAlignment(HAlign::Center);
    label_->shrinkToFit({size.width - 2 * textMargin, size.height});
    centerInParent(label_);
}

void Image9SpriteButton::showPressed(bool isPressed) {
    background_->setImage(isPressed ? pressedImage_ : image_);
}

TextButton::TextButton(Size size, std::string_view text, ColorGetter color, ColorGetter pressedColor,
                       float fontSize, Callback onTap, HAlign align)
    : TapButton(size, std::move(onTap)),
      color_(color),
      pressedColor_(pressedColor),
      label_(add<ThemedLabel>(text, fontSize, color)) {
    label_->shrinkToFit({size.width, 0});
    centerInParent(label_);
    // Runs after shrinking and centring: the edge alignment depends on the final text width and
    // replaces the horizontal place that centring gave.
    if (align == HAlign::Left)
        alignLeft(label_, 0);
    else if (align == HAlign::Right)
        alignRight(label_, size.width);
}

void TextButton::setTextColor(ColorGetter color) {
    // Both roles change, so a release after this call cannot bring an old colour back.
    color_ = color;
    pressedColor_ = color;
    label_->setColorRole(color);
}

void TextButton::showPressed(bool isPressed) {
    label_->setColorRole(isPressed ? pressedColor_ : color_);
}

} // namespace sudoku
