#include "board/views/edge_shadows.h"

#include "engine/scene/sprite.h"
#include "services/theme/image_path.h"

namespace sudoku {
namespace {

constexpr float depth = 8;
constexpr float cornerSide = 32;

} // namespace

EdgeShadows::EdgeShadows(Size board) {
    setSize(board);
    reloadTheme();
}

void EdgeShadows::reloadTheme() {
    removeAllChildren();
    const Point middle = size().center();
    const float length = width() - 2 * cornerSide;
    addEdge("sl-left.png", {depth / 2, middle.y}, {depth, length});
    addEdge("sl-top.png", {middle.x, height() - depth / 2}, {length, depth});
    addEdge("sl-right.png", {width() - depth / 2, middle.y}, {depth, length});
    addEdge("sl-bottom.png", {middle.x, depth / 2}, {length, depth});

    const float inset = cornerSide / 2;
    addCorner("sl-left-top.png", {inset, height() - inset});
    addCorner("sl-right-top.png", {width() - inset, height() - inset});
    addCorner("sl-right-bottom.png", {width() - inset, inset});
    addCorner("sl-left-bottom.png", {inset, inset});
}

void EdgeShadows::addEdge(const char* picture, Point center, Size size) {
    add<NineSlice>(getImagePathWidthName(picture), size)->setPosition(center);
}

void EdgeShadows::addCorner(const char* picture, Point center) {
    add<Sprite>(getImagePathWidthName(picture))->setPosition(center);
}

} // namespace sudoku
