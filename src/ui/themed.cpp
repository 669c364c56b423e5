/*
 * Lets nodes follow the theme by keeping the key of their look, a picture name or a colour getter,
 * instead of the result. Each reload resolves that key again, and applyTheme walks the tree to
 * trigger it, parent before children.
 */
#include "ui/themed.h"

#include "services/theme/image_path.h"

namespace sudoku {

void applyTheme(Node& root) {
    // Node and Themed are unrelated bases, hence the dynamic cast. Reloading comes before the
    // children are listed, so children that a node rebuilds here are visited too.
    if (auto* themed = dynamic_cast<Themed*>(&root))
        themed->reloadTheme();
    // A copy, since a node may rebuild itself, or its neighbours, for the new theme.
    const auto children = root.children();
    for (const auto& child : children)
        applyTheme(*child);
}

ThemedSprite::ThemedSprite(std::string_view imageName)
    : Sprite(getImagePathWidthName(imageName)), imageName_(imageName) {}

void ThemedSprite::setImage(std::string_view imageName) {
    imageName_ = imageName;
    setPicture(getImagePathWidthName(imageName_));
}

void ThemedSprite::reloadTheme() {
    // The new picture brings its own size, so a size set by the layout has to be saved and put
    // back.
    const Size stretched = size();
    setPicture(getImagePathWidthName(imageName_));
    setSize(stretched);
}

ThemedNineSlice::ThemedNineSlice(std::string_view imageName, Size size)
    : NineSlice(getImagePathWidthName(imageName), size), imageName_(imageName) {}

void ThemedNineSlice::setImage(std::string_view imageName) {
    imageName_ = imageName;
    reloadTheme();
}

void ThemedNineSlice::reloadTheme() {
    setPicture(getImagePathWidthName(imageName_));
}

ThemedLabel::ThemedLabel(std::string_view text, float fontSize, ColorGetter role)
    : Label(text, fontSize, role()), role_(role) {}

void ThemedLabel::setColorRole(ColorGetter role) {
    role_ = role;
    reloadTheme();
}

ThemedColorLayer::ThemedColorLayer(ColorGetter role, const Rect& frame)
    : ColorLayer(role(), frame), role_(role) {}

void ThemedColorLayer::setColorRole(ColorGetter role) {
    role_ = role;
    reloadTheme();
}

} // namespace sudoku
