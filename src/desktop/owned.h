#pragma once

#include <memory>

namespace sudoku {

template <auto Destroy>
struct Destroyer {
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): to the analyser, SDL_free is free, and this is its RAII.
    void operator()(auto* object) const { Destroy(object); }
};

/// An object of a C library, with the function that frees it.
template <class T, auto Destroy>
using Owned = std::unique_ptr<T, Destroyer<Destroy>>;

} // namespace sudoku
