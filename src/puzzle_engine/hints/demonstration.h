#pragma once

#include "puzzle_engine/core/grid.h"
#include "puzzle_engine/hints/smh_hint_result.h"

#include <array>
#include <optional>

namespace sudoku {

/// The techniques that look at one region, in the order in which a player spots them.
inline constexpr std::array regionTechniques{HintTechnique::OnlyInBlock, HintTechnique::OnlyInRow,
                                             HintTechnique::OnlyInColumn};

/// The unit of the cell that one of `regionTechniques` looks at.
int regionOf(const puzzle::GridShape& shape, int cell, HintTechnique technique);

/// The hint that the cell takes the number, with the cells that prove it; none when the numbers on the grid
/// do not keep it out of every other empty cell of the technique's region.
std::optional<SmhHintResult> demonstratedHint(const puzzle::Grid& grid, int cell, int number,
                                              HintTechnique technique);

} // namespace sudoku
