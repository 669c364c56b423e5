/*
 * Holds the bounds for each level and tests a puzzle against them. The shape and clue checks come
 * before grading, so a puzzle that fails them is never graded.
 */
#include "puzzle_engine/core/recipes.h"

#include <algorithm>

namespace sudoku::puzzle {
namespace {

// Both bounds of a range are inclusive: Medium takes 27 to 33 clues, and where the two grades are
// equal only that one grade passes.
constexpr Recipe table[] = {
    {GameLevelType::Fast, Grade::NakedSingles, Grade::HiddenSingles, 14, 20},
    {GameLevelType::Beginner, Grade::NakedSingles, Grade::NakedSingles, 44, 50},
    {GameLevelType::Easy, Grade::NakedSingles, Grade::HiddenSingles, 35, 40},
    {GameLevelType::Medium, Grade::HiddenSingles, Grade::HiddenSingles, 27, 33},
    {GameLevelType::Hard, Grade::Pairs, Grade::Pairs, 0, 30},
    {GameLevelType::Expert, Grade::Patterns, Grade::Patterns, 0, 28},
    {GameLevelType::Evil, Grade::Beyond, Grade::Beyond, 0, 26},
    {GameLevelType::Large, Grade::NakedSingles, Grade::HiddenSingles, 130, 150},
    {GameLevelType::SuperLarge, Grade::Pairs, Grade::Pairs, 0, 110},
};

} // namespace

const GridShape& Recipe::shape() const {
    return GridShape::ofSide(gridSizeFromType(gridTypeFromLevel(level)));
}

bool Recipe::accepts(const Grid& puzzle) const {
    const int clues = puzzle.clueCount();
    // Shapes are compared by address, so this relies on one shared GridShape for each side.
    if (&puzzle.shape() != &shape() || clues < fewestClues || clues > mostClues)
        return false;
    const Grade grade = gradeOf(puzzle);
    // Grades compare in the order of their enumerators, which therefore has to run from easy to
    // hard.
    return easiest <= grade && grade <= hardest;
}

const Recipe* recipeFor(GameLevelType level) {
    const Recipe* found = std::ranges::find(table, level, &Recipe::level);
    return found == std::end(table) ? nullptr : found;
}

} // namespace sudoku::puzzle
