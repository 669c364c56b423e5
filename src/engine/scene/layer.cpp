/*
 * Sets up containers that are placed by their corner but scale about their centre, and fills
 * rectangles for coloured layers and straight lines. Layers made without a size take the visible
 * area, so the runtime must exist by then.
 */
#include "engine/scene/layer.h"

#include "engine/runtime.h"
#include "engine/scene/painter.h"

namespace sudoku {

Layer::Layer() : Layer(visibleSize()) {}

Layer::Layer(Size size) {
    setSize(size);
    anchorAtCenter();
    // Has to come last, because anchorAtCenter() ends the placing by corner.
    placeByCorner();
}

ColorLayer::ColorLayer(Color color) : ColorLayer(color, visibleSize()) {}

ColorLayer::ColorLayer(Color color, Size size) : Layer(size) {
    setColor(color);
}

ColorLayer::ColorLayer(Color color, const Rect& frame) : ColorLayer(color, frame.size()) {
    setPosition(frame.origin());
}

void ColorLayer::draw(Painter& painter) {
    painter.drawsOwnPropertiesOnly();
    painter.fill(Rect({}, size()), color());
}

void LineNode::addLine(Point from, Point to, float thickness) {
    // The rectangle is centred on the line: (0, 0) to (100, 0) with thickness 4 covers y from -2
    // to 2. A slanting line would fill its whole bounding box.
    const Size size(std::max(std::abs(to.x - from.x), thickness),
                    std::max(std::abs(to.y - from.y), thickness));
    lines_.emplace_back((from + to) * 0.5F - size.center(), size);
    invalidate();
}

void LineNode::clear() {
    lines_.clear();
    invalidate();
}

void LineNode::draw(Painter& painter) {
    painter.drawsOwnPropertiesOnly();
    for (const Rect& line : lines_)
        painter.fill(line, color());
}

} // namespace sudoku
