#pragma once

#include "engine/scene/node.h"

/// Placing by edges, whatever a node's anchor and scale. Each moves the node along one axis unless it says
/// otherwise; the two nodes of a pair are measured as children of one parent.
namespace sudoku {

void alignLeft(Node* node, float x);
void alignRight(Node* node, float x);
void alignBottom(Node* node, float y);
void alignTop(Node* node, float y);
void alignCenterX(Node* node, float x);
void alignCenterY(Node* node, float y);

/// Both axes.
void centerAt(Node* node, Point center);
void centerInParent(Node* node);

void placeBelow(Node* node, const Node* other, float gap);
void placeAbove(Node* node, const Node* other, float gap);
void placeLeftOf(Node* node, const Node* other, float gap);
void placeRightOf(Node* node, const Node* other, float gap);

} // namespace sudoku
