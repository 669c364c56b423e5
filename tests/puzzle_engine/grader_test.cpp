/*
 * Draws small candidate patterns by hand on an empty nine by nine grid, runs one elimination
 * technique on them and compares the exact set of cells that lose a number. A Position is narrowed
 * by chained calls, and its lose method then measures a technique on a copy. The grader tests at
 * the end use whole generated grids instead.
 */
#include "puzzle_engine/core/candidates.h"
#include "puzzle_engine/core/generator.h"
#include "puzzle_engine/core/grader.h"
#include "puzzle_engine/core/techniques.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace sudoku::puzzle {
namespace {

// Cells are written as two digits, row then column, both counted from 1.
int cellAt(int rowAndColumn) {
    // The cell 25 becomes (2 - 1) * 9 + 5 - 1 = 13; lose turns an index back the same way.
    return (rowAndColumn / 10 - 1) * 9 + rowAndColumn % 10 - 1;
}

/// The candidates of an empty grid, narrowed by hand to show one pattern.
class Position {
public:
    Position& cellHas(int cell, std::initializer_list<int> numbers) {
        NumberSet others = numbersUpTo(9);
        // Starts from all nine numbers and takes out the listed ones, so {1, 2} strikes 3 to 9.
        // Calls only ever strike numbers, so a later one cannot bring a candidate back.
        for (const int number : numbers)
            others &= ~only(number);
        state_.eliminate(cellAt(cell), others);
        return *this;
    }

    /// The first of the cells names the unit, with `unitOf`.
    Position& confine(int number, int (GridShape::*unitOf)(int) const, const std::vector<int>& cells) {
        // The projection cellAt turns each listed cell into an index before it is compared. The
        // list must not be empty, since its first cell picks the unit.
        for (const int cell : state_.shape().cellsOf((state_.shape().*unitOf)(cellAt(cells[0]))))
            if (std::ranges::find(cells, cell, cellAt) == cells.end())
                state_.eliminate(cell, only(number));
        return *this;
    }

    /// The cells that lose the number to the technique.
    std::set<int> lose(int number, const std::function<bool(Candidates&)>& technique) const {
        // Works on a copy, so that one Position can be tried with several techniques.
        Candidates after = state_;
        technique(after);
        std::set<int> cells;
        // A cell counts only if it had the number before. Those already struck by confine or
        // cellHas never show up in the expected sets.
        for (int cell = 0; cell < 81; ++cell)
            if (state_.of(cell) & ~after.of(cell) & only(number))
                cells.insert((cell / 9 + 1) * 10 + cell % 9 + 1);
        return cells;
    }

private:
    Candidates state_{Grid(GridShape::ofSide(9))};
};

constexpr auto row = &GridShape::rowOf;
constexpr auto column = &GridShape::columnOf;
constexpr auto box = &GridShape::boxOf;

// Binds the size, which leaves the one-argument call that lose expects.
auto subsets(int size) {
    return [size](Candidates& state) { return eliminateBySubsets(state, size); };
}

auto fish(int size) {
    return [size](Candidates& state) { return eliminateByFish(state, size); };
}

TEST(Techniques, LockedCandidatesWorkFromABoxAndFromALine) {
    EXPECT_EQ(Position().confine(5, box, {11, 13}).lose(5, eliminateLockedCandidates),
              (std::set{14, 15, 16, 17, 18, 19}));
    // Column 9 has its 5 in rows 4 and 5 only, both in one box, so that box loses it in columns 7
    // and 8. Cell 69 is not listed because confine already struck it.
    EXPECT_EQ(Position().confine(5, column, {49, 59}).lose(5, eliminateLockedCandidates),
              (std::set{47, 48, 57, 58, 67, 68}));
}

TEST(Techniques, NakedSubsetsClearTheRestOfTheirUnit) {
    EXPECT_EQ(Position().cellHas(11, {1, 2}).cellHas(19, {1, 2}).lose(2, subsets(2)),
              (std::set{12, 13, 14, 15, 16, 17, 18}));
    // No two of these cells share the same pair, so a search for pairs finds nothing and only size
    // 3 works.
    const Position triple = Position().cellHas(11, {1, 2}).cellHas(41, {2, 3}).cellHas(71, {1, 3});
    EXPECT_EQ(triple.lose(3, subsets(3)), (std::set{21, 31, 51, 61, 81, 91}));
    EXPECT_TRUE(triple.lose(3, subsets(2)).empty());
}

TEST(Techniques, HiddenSubsetsClearTheirOwnCells) {
    // The 1 and the 2 need both cells, which leaves no room there for a 9.
    EXPECT_EQ(Position().confine(1, box, {11, 22}).confine(2, box, {11, 22}).lose(9, subsets(2)),
              (std::set{11, 22}));
    const Position triple =
        Position().confine(1, row, {51, 54}).confine(2, row, {54, 57}).confine(3, row, {51, 57});
    EXPECT_EQ(triple.lose(9, subsets(3)), (std::set{51, 54, 57}));
    EXPECT_TRUE(triple.lose(9, subsets(2)).empty());
}

TEST(Techniques, FishClearTheCrossingLines) {
    EXPECT_EQ(Position().confine(7, row, {11, 15}).confine(7, row, {41, 45}).lose(7, fish(2)),
              (std::set{21, 31, 51, 61, 71, 81, 91, 25, 35, 55, 65, 75, 85, 95}));
    // Each column keeps the 7 in two of the rows 1, 4 and 7, but no two columns in the same two
    // rows, so it takes all three.
    const Position swordfish =
        Position().confine(7, column, {11, 41}).confine(7, column, {44, 74}).confine(7, column, {17, 77});
    EXPECT_EQ(swordfish.lose(7, fish(3)),
              (std::set{12, 13, 15, 16, 18, 19, 42, 43, 45, 46, 48, 49, 72, 73, 75, 76, 78, 79}));
    EXPECT_TRUE(swordfish.lose(7, fish(2)).empty());
}

TEST(Techniques, AnXyWingClearsWhatSeesBothWings) {
    // If 11 is 1, then 15 is 3; if it is 2, then 22 is 3. A cell that sees both 15 and 22 can
    // therefore never be 3.
    EXPECT_EQ(
        Position().cellHas(11, {1, 2}).cellHas(15, {1, 3}).cellHas(22, {2, 3}).lose(3, eliminateByXyWings),
        (std::set{12, 13, 24, 25, 26}));
}

TEST(Grader, NeverSolvesAPuzzleThatHasSeveralSolutionsOrNone) {
    // An evil puzzle has no clue to spare.
    const Grid minimal = generateGame(GameLevelType::Evil, 1)->puzzle;
    for (int cell = 0; cell < 81; ++cell) {
        Grid loose = minimal;
        // Where the cell is empty already this changes nothing, so the evil puzzle itself must be
        // graded Beyond too.
        loose.set(cell, 0);
        EXPECT_EQ(gradeOf(loose), Grade::Beyond);
    }
    Grid clashing = generateGame(GameLevelType::Easy, 1)->solution;
    // The grid stays full but has one number twice in its first row, so having no empty cell must
    // not pass for solved.
    clashing.set(0, clashing[1]);
    EXPECT_EQ(gradeOf(clashing), Grade::Beyond);
}

} // namespace
} // namespace sudoku::puzzle
