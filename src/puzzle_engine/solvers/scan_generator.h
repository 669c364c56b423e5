#pragma once

#include "puzzle_engine/core/grid.h"

namespace sudoku {

namespace puzzle {
class Random;
}

/// A 9x9 puzzle thinned until scanning (filling cells that have one candidate) only just solves it. That is
/// level 5. Levels 1 to 4 then put 4 to 1 clues back and stay solvable by scanning; level 6 takes away two
/// more and every other level five, which may leave several solutions.
puzzle::Grid generateScanPuzzle(int level, puzzle::Random& random);

} // namespace sudoku
