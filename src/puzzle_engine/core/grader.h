#pragma once

#include "puzzle_engine/core/grid.h"

namespace sudoku::puzzle {

/// The techniques a player may need, from easy to hard. Each grade includes those before it.
enum class Grade {
    NakedSingles,  ///< cells with one candidate
    HiddenSingles, ///< numbers with one place in a unit
    Pairs,         ///< locked candidates, naked and hidden pairs
    Patterns,      ///< naked and hidden triples, X-wing, swordfish, XY-wing
    Beyond,        ///< more than all of those
};

/// The hardest technique needed when the easier ones are always tried first. A puzzle without exactly one
/// solution is Beyond.
Grade gradeOf(const Grid& puzzle);

/// Whether techniques up to `ceiling` show that the empty cell must hold `number`, as it does in some
/// solution of the puzzle.
bool canDeduce(const Grid& puzzle, int cell, int number, Grade ceiling);

} // namespace sudoku::puzzle
