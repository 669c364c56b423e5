#pragma once

#include "puzzle_engine/core/grader.h"
#include "services/levels.h"

namespace sudoku::puzzle {

/// What makes a puzzle one of its level: the hardest technique it needs and how many clues it shows.
struct Recipe {
    GameLevelType level;
    Grade easiest;
    Grade hardest;
    /// 0 where a puzzle keeps only the clues that it cannot do without.
    int fewestClues;
    int mostClues;

    const GridShape& shape() const;
    /// Judges shape, clues and grade. Only for Grade::Beyond does that leave the count of solutions open.
    bool accepts(const Grid& puzzle) const;
};

/// Null for a value that is no level.
const Recipe* recipeFor(GameLevelType level);

} // namespace sudoku::puzzle
