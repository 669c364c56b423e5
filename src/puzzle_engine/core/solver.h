#pragma once

#include "puzzle_engine/core/grid.h"

#include <optional>

namespace sudoku::puzzle {

class Candidates;
class Random;

/// How many solutions the puzzle has, counting no further than `limit`.
int countSolutions(const Grid& puzzle, int limit = 2);

/// Some solution that keeps to the candidates left, if there is one.
std::optional<Grid> anySolution(const Candidates& candidates);

/// The solution whose text sorts first, if there is one.
std::optional<Grid> smallestSolution(const Grid& puzzle);

/// A full, valid grid, filled cell by cell at random.
Grid randomSolution(const GridShape& shape, Random& random);

} // namespace sudoku::puzzle
