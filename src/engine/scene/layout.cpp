/*
 * Measures a node's frame in its parent's units and shifts its position by the distance from an
 * edge or centre to its target. The frame moves by the same amount as the position, so one shift
 * is enough.
 */
#include "engine/scene/layout.h"

namespace sudoku {
namespace {

void shift(Node* node, float x, float y) {
    node->setPosition(node->position() + Point(x, y));
}

} // namespace

void alignLeft(Node* node, float x) {
    shift(node, x - node->frame().left(), 0);
}

void alignRight(Node* node, float x) {
    shift(node, x - node->frame().right(), 0);
}

void alignBottom(Node* node, float y) {
    shift(node, 0, y - node->frame().bottom());
}

void alignTop(Node* node, float y) {
    shift(node, 0, y - node->frame().top());
}

void alignCenterX(Node* node, float x) {
    shift(node, x - node->frame().center().x, 0);
}

void alignCenterY(Node* node, float y) {
    shift(node, 0, y - node->frame().center().y);
}

void centerAt(Node* node, Point center) {
    alignCenterX(node, center.x);
    alignCenterY(node, center.y);
}

// Needs a parent. Its unscaled size is the right one, as children are placed in its own units.
void centerInParent(Node* node) {
    centerAt(node, node->parent()->size().center());
}

// Y grows upwards: with the other's bottom at 100 and a gap of 8, the top goes to 92.
void placeBelow(Node* node, const Node* other, float gap) {
    alignTop(node, other->frame().bottom() - gap);
}

void placeAbove(Node* node, const Node* other, float gap) {
    alignBottom(node, other->frame().top() + gap);
}

void placeLeftOf(Node* node, const Node* other, float gap) {
    alignRight(node, other->frame().left() - gap);
}

void placeRightOf(Node* node, const Node* other, float gap) {
    alignLeft(node, other->frame().right() + gap);
}

} // namespace sudoku
