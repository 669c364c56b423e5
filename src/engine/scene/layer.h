#pragma once

#include "engine/scene/node.h"

namespace sudoku {

/// A container, as large as the visible area unless given a size. It is placed by its bottom-left corner
/// until anchorAtCenter() or setAnchor() is called, and scales about its centre.
class Layer : public Node {
public:
    Layer();
    explicit Layer(Size size);
};

/// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);
    ColorLayer(Color color, const Rect& frame);

protected:
    void draw(Painter& painter) final;
};

/// The root of one screen; see SceneStack.
class Scene : public Layer {
public:
    Scene() = default;
    /// A scene whose only child is `page`.
    explicit Scene(const Ref<Node>& page) { addChild(page); }
};

/// Horizontal and vertical lines in the node's colour.
class LineNode : public Node {
public:
    void addLine(Point from, Point to, float thickness);
    void clear();

protected:
    void draw(Painter& painter) final;

private:
    std::vector<Rect> lines_;
};

} // namespace sudoku
