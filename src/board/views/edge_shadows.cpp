/*
 * Builds one layer of the board's size, with four stretched strips along its edges and four fixed
 * pictures in its corners, each placed by its centre with y growing upwards.
 */
#include "board/views/edge_shadows.h"

#include "ui/themed.h"

namespace sudoku {
namespace {

constexpr float depth = 8;
constexpr float cornerSide = 32;

} // namespace

Ref<Node> createEdgeShadows(Size board) {
    Ref<Node> shadows = make<Layer>(board);
    const auto addEdge = [&](const char* picture, Point center, Size size) {
        shadows->add<ThemedNineSlice>(picture, size)->setPosition(center);
    };
    const auto addCorner = [&](const char* picture, Point center) {
        shadows->add<ThemedSprite>(picture)->setPosition(center);
    };

    const Point middle = board.center();
    // The strips stop where the corner pictures begin: a board 400 wide gets strips 336 long. The
    // upright strips take this length too, so the board is expected to be square.
    const float length = board.width - 2 * cornerSide;
    addEdge("sl-left.png", {depth / 2, middle.y}, {depth, length});
    addEdge("sl-top.png", {middle.x, board.height - depth / 2}, {length, depth});
    addEdge("sl-right.png", {board.width - depth / 2, middle.y}, {depth, length});
    addEdge("sl-bottom.png", {middle.x, depth / 2}, {length, depth});

    const float inset = cornerSide / 2;
    addCorner("sl-left-top.png", {inset, board.height - inset});
    addCorner("sl-right-top.png", {board.width - inset, board.height - inset});
    addCorner("sl-right-bottom.png", {board.width - inset, inset});
    addCorner("sl-left-bottom.png", {inset, inset});
    return shadows;
}

} // namespace sudoku
