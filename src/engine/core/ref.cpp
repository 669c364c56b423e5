#include "engine/core/ref.h"

#include <limits>

namespace sudoku {

void RefCounted::drop() const {
    if (--holders_ > 0)
        return;
    // A reference taken and dropped by the destructor must not start a second destruction.
    holders_ = std::numeric_limits<int>::max() / 2;
    delete this;
}

} // namespace sudoku
