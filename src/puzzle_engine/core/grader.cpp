/*
 * Measures how hard a puzzle is by solving it with a fixed ladder of techniques. Both public
 * functions work on a Candidates state and call advance, which makes one step and then starts
 * again from the easiest technique.
 */
#include "puzzle_engine/core/grader.h"

#include "puzzle_engine/core/candidates.h"
#include "puzzle_engine/core/solver.h"
#include "puzzle_engine/core/techniques.h"

#include <algorithm>

namespace sudoku::puzzle {
namespace {

struct Technique {
    Grade grade;
    bool (*apply)(Candidates&);
};

// The order matters: advance takes the first entry that makes progress, so the grades must not
// decrease down the table, or a puzzle could be graded harder than it is.
constexpr Technique techniques[] = {
    {Grade::NakedSingles, [](Candidates& state) { return state.placeNakedSingles(); }},
    {Grade::HiddenSingles, [](Candidates& state) { return state.placeHiddenSingles(); }},
    {Grade::Pairs, eliminateLockedCandidates},
    {Grade::Pairs, [](Candidates& state) { return eliminateBySubsets(state, 2); }},
    {Grade::Patterns, eliminateByXyWings},
    {Grade::Patterns, [](Candidates& state) { return eliminateBySubsets(state, 3); }},
    {Grade::Patterns, [](Candidates& state) { return eliminateByFish(state, 2); }},
    {Grade::Patterns, [](Candidates& state) { return eliminateByFish(state, 3); }},
};

/// Applies the easiest technique that gets anywhere and gives its grade; none when stuck.
std::optional<Grade> advance(Candidates& state, Grade ceiling) {
    for (const Technique& technique : techniques)
        if (technique.grade <= ceiling && !state.isBroken() && technique.apply(state))
            return technique.grade;
    return std::nullopt;
}

} // namespace

Grade gradeOf(const Grid& puzzle) {
    Candidates state(puzzle);
    Grade hardest = Grade::NakedSingles;
    // When no technique helps, or the state is broken, advance gives none. That becomes Beyond and
    // ends the loop.
    while (!state.isSolved() && hardest != Grade::Beyond)
        hardest = std::max(hardest, advance(state, Grade::Patterns).value_or(Grade::Beyond));
    return hardest;
}

bool canDeduce(const Grid& puzzle, int cell, int number, Grade ceiling) {
    Candidates state(puzzle);
    if (state.of(cell) == only(number))
        return true;
    // Proof by contradiction: without this number in the cell no solution is left, so the cell
    // must hold it.
    if (ceiling == Grade::Beyond) {
        state.eliminate(cell, only(number));
        return !anySolution(state);
    }
    // Only whether the cell gets filled is checked, not with what. This relies on the caller's
    // promise that the number stands there in some solution, since the steps place only what is
    // forced.
    while (state.grid()[cell] == 0)
        if (!advance(state, ceiling))
            return false;
    return true;
}

} // namespace sudoku::puzzle
