#pragma once

#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "services/theme/color_def.h"

#include <string>

namespace sudoku {

/// A node that remembers its picture by name, or its colour by role, and so can follow a change of theme.
/// It sees only to itself: applyTheme reaches its children.
class Themed {
public:
    virtual void reloadTheme() = 0;

protected:
    ~Themed() = default;
};

/// Reloads every Themed node from `root` down. All widgets of the kit are built from such nodes.
void applyTheme(Node& root);

/// A sprite of a picture such as "menu-btn.png".
class ThemedSprite : public Sprite, public Themed {
public:
    explicit ThemedSprite(std::string_view imageName);

    const std::string& imageName() const { return imageName_; }
    /// Takes the new picture's size.
    void setImage(std::string_view imageName);
    void reloadTheme() override;

private:
    std::string imageName_;
};

/// A stretched picture; it keeps its size when the picture changes.
class ThemedNineSlice : public NineSlice, public Themed {
public:
    ThemedNineSlice(std::string_view imageName, Size size);

    void setImage(std::string_view imageName);
    void reloadTheme() override;

private:
    std::string imageName_;
};

/// A label whose colour has a role.
class ThemedLabel : public Label, public Themed {
public:
    ThemedLabel(std::string_view text, float fontSize, ColorGetter role);

    void setColorRole(ColorGetter role);
    void reloadTheme() override { setColor(role_()); }

private:
    ColorGetter role_;
};

/// A rectangle whose colour has a role, placed by its bottom-left corner.
class ThemedColorLayer : public ColorLayer, public Themed {
public:
    ThemedColorLayer(ColorGetter role, const Rect& frame);

    void setColorRole(ColorGetter role);
    void reloadTheme() override { setColor(role_()); }

private:
    ColorGetter role_;
};

} // namespace sudoku
