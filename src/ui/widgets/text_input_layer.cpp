/*
 * Fills a form row with a themed background, an icon at the left and an edit box over the
 * remaining width.
 */
#include "ui/widgets/text_input_layer.h"

#include "engine/scene/layout.h"

namespace sudoku {
namespace {

constexpr float iconMargin = 40;
constexpr float fontSize = 64;

} // namespace

TextInputLayer::TextInputLayer(Size size, std::string_view icon, std::string_view placeholder) : Layer(size) {
    anchorAtCenter();
    add<ThemedColorLayer>(ColorDef::getTextInputBackColor, Rect({}, size));
    Node* picture = add<ThemedSprite>(icon);
    alignLeft(picture, iconMargin);
    alignCenterY(picture, size.height / 2);

    // If the icon ends at 120 in a row 1000 wide, the box gets 1000 - 120 - 40 = 840, up to the
    // right edge.
    editBox_ =
        add<EditBox>(Size(size.width - picture->frame().right() - iconMargin, size.height / 2), fontSize);
    editBox_->setColor(ColorDef::getTextInputColor());
    editBox_->setPlaceholder(placeholder, ColorDef::getTextInputPlaceholderColor());
    alignRight(editBox_, size.width);
    alignCenterY(editBox_, size.height / 2);
}

void TextInputLayer::reloadTheme() {
    // The box was given a colour and not a getter, so the colour must be fetched again.
    editBox_->setColor(ColorDef::getTextInputColor());
}

} // namespace sudoku
