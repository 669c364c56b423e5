#pragma once

#include "board/number_button.h"
#include "engine/scene/layer.h"
#include "services/levels.h"

namespace sudoku {

/// The keys that enter numbers: one row, or two for a 16x16 grid.
class NumberBar : public Layer {
public:
    /// The bar keeps between `top` and `bottom`, in its parent's units.
    NumberBar(float top, float bottom) : top_(top), bottom_(bottom) {}

    /// Replaces the keys by those of the grid, and takes its place.
    void rebuild(GridSizeType grid, NumberButtonDelegate& delegate);
    int keyCount() const { return static_cast<int>(keys_.size()); }
    /// From 1 to `keyCount`.
    NumberButton& key(int number) const { return *keys_[number - 1]; }

private:
    float top_;
    float bottom_;
    std::vector<NumberButton*> keys_;
};

} // namespace sudoku
