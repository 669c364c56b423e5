#pragma once

#include "engine/scene/node.h"

namespace sudoku {

/// The shadows inside the edges of a board that zooms: they make it a window, whatever part shows.
class EdgeShadows : public Node {
public:
    explicit EdgeShadows(Size board);

    void reloadTheme();

private:
    void addEdge(const char* picture, Point center, Size size);
    void addCorner(const char* picture, Point center);
};

} // namespace sudoku
