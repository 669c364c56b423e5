#pragma once

#include "engine/widgets/button.h"
#include "ui/themed.h"

/// The kit's buttons. All are placed by their centre, take touches over exactly their size, and are silent:
/// the callback, which may be null, plays what the tap should sound like. A text too long for its button
/// shrinks.
namespace sudoku {

/// What they share: a pressed look while a finger is down, and one call when it lifts inside.
class TapButton : public Button {
public:
    using Callback = std::function<void()>;

    void setTapCallback(Callback onTap) { onTap_ = std::move(onTap); }

protected:
    TapButton(Size size, Callback onTap);

    virtual void showPressed(bool isPressed) = 0;

private:
    void buttonClicked(TouchPhase phase);

    Callback onTap_;
};

/// A picture at its own size in the middle of the touch area.
class ImageButton : public TapButton {
public:
    ImageButton(Size size, std::string_view image, std::string_view pressedImage, Callback onTap);
    static Ref<ImageButton> createButton(Size size, std::string_view image, std::string_view pressedImage,
                                         Callback onTap) {
        return make<ImageButton>(size, image, pressedImage, std::move(onTap));
    }

    ThemedSprite* imageSprite() const { return sprite_; }

private:
    void showPressed(bool isPressed) override;

    std::string image_;
    std::string pressedImage_;
    ThemedSprite* sprite_;
};

/// A tool of a toolbar: an icon with a caption under it, as large as the two need.
class ImageTextButton : public ImageButton {
public:
    ImageTextButton(std::string_view image, std::string_view pressedImage, std::string_view text,
                    Callback onTap);
    static Ref<ImageTextButton> createButton(std::string_view image, std::string_view pressedImage,
                                             std::string_view text, Callback onTap) {
        return make<ImageTextButton>(image, pressedImage, text, std::move(onTap));
    }

    /// Grows the touch area; icon and caption stay where they are from the bottom-left corner.
    void resizeButtonSize(float moreWidth, float moreHeight);
    ThemedLabel* textLabel() const { return label_; }

private:
    ThemedLabel* label_;
};

/// A picture stretched to the button's size, with a text on it.
class Image9SpriteButton : public TapButton {
public:
    Image9SpriteButton(Size size, std::string_view image, std::string_view pressedImage,
                       std::string_view text, ColorGetter textColor, Callback onTap);
    static Ref<Image9SpriteButton> createButton(Size size, std::string_view image,
                                                std::string_view pressedImage, std::string_view text,
                                                ColorGetter textColor, Callback onTap) {
        return make<Image9SpriteButton>(size, image, pressedImage, text, textColor, std::move(onTap));
    }

    /// Null when the button was made without a text.
    ThemedLabel* textLabel() const { return label_; }

private:
    void showPressed(bool isPressed) override;

    std::string image_;
    std::string pressedImage_;
    ThemedNineSlice* background_;
    ThemedLabel* label_ = nullptr;
};

/// A text that changes its colour under the finger.
class TextButton : public TapButton {
public:
    TextButton(Size size, std::string_view text, ColorGetter color, ColorGetter pressedColor, float fontSize,
               Callback onTap, HAlign align = HAlign::Center);
    static Ref<TextButton> createButton(Size size, std::string_view text, ColorGetter color,
                                        ColorGetter pressedColor, float fontSize, Callback onTap,
                                        HAlign align = HAlign::Center) {
        return make<TextButton>(size, text, color, pressedColor, fontSize, std::move(onTap), align);
    }

    /// The new text is centred where the first one was.
    void setText(std::string_view text) { label_->setText(text); }
    /// One colour both at rest and pressed.
    void setTextColor(ColorGetter color);
    ThemedLabel* textLabel() const { return label_; }

private:
    void showPressed(bool isPressed) override;

    ColorGetter color_;
    ColorGetter pressedColor_;
    ThemedLabel* label_;
};

} // namespace sudoku
