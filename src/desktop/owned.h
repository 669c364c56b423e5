#pragma once

#include <memory>

namespace sudoku {

template <auto Destroy>
struct Destroyer {
    void operator()(auto* object) const { Destroy(object); }
};

/// An object of a C library, with the function that frees it.
template <class T, auto Destroy>
using Owned = std::unique_ptr<T, Destroyer<Destroy>>;

} // namespace sudoku
