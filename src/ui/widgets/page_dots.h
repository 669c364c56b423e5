#pragma once

#include "engine/scene/layer.h"

namespace sudoku {

/// A row of dots, one for each page of a page view, with a marker on the current one. Placed by its centre.
class PageDots : public Layer {
public:
    explicit PageDots(int count, int selected = 0);

    /// Pages count from 0; one that does not exist is ignored.
    void selectPage(int page);
    int selectedPage() const { return selected_; }

private:
    Node* addDot(std::string_view image, int page);

    int count_;
    int selected_ = 0;
    Node* marker_ = nullptr;
};

} // namespace sudoku
