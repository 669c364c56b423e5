/*
 * Makes puzzles by filling a grid at random, thinning it while scanning still solves it, then
 * adding or removing clues for the level. Each Attempt owns one grid and the count of moves left,
 * and may give up, upon which generateScanPuzzle starts another. Clues travel from the grid to
 * removed_ and back, while undo_ records what to write again before the final check.
 */
#include "puzzle_engine/solvers/scan_generator.h"

#include "puzzle_engine/core/candidates.h"
#include "puzzle_engine/core/random.h"
#include "puzzle_engine/core/solver.h"

#include <algorithm>

namespace sudoku {

using namespace puzzle;

namespace {

constexpr int side = 9;
constexpr int seedClueCount = 25;

struct PositionElement {
    int cell;
    int number;
};

/// Clues to put back after thinning; a negative count is clues to take away.
int levelToNumMoves(int level) {
    // Level 2 gives 3 clues to put back and level 5 gives 0, while level 6 gives -2 and a level
    // such as 0 or 7 gives -5.
    if (level >= 1 && level <= 5)
        return 5 - level;
    return level == 6 ? -2 : -5;
}

bool scanSolves(const Grid& grid) {
    Candidates state(grid);
    while (state.placeNakedSingles()) {
    }
    return state.isSolved();
}

bool hasFilledParts(const Grid& grid) {
    for (int unit = 0; unit < grid.shape().unitCount(); ++unit)
        if (std::ranges::all_of(grid.shape().cellsOf(unit), [&](int cell) { return grid[cell] != 0; }))
            return true;
    return false;
}

int randomCell(Random& random) {
    return random.below(side * side);
}

/// All cells row by row, wrapping around from a random one.
std::vector<int> cellsFromRandomCorner(Random& random) {
    const int corner = randomCell(random);
    std::vector<int> cells;
    for (int down = 0; down < side; ++down)
        for (int across = 0; across < side; ++across)
            cells.push_back((corner / side + down) % side * side + (corner + across) % side);
    return cells;
}

Grid generateRandomSolution(Random& random) {
    while (true) {
        Candidates state{Grid(GridShape::ofSide(side))};
        while (state.grid().clueCount() < seedClueCount) {
            const int cell = randomCell(random);
            const int number = random.between(1, side);
            // A number goes in only while it is still a candidate of its cell. The clues may still
            // allow no solution, and then the outer loop starts again from an empty grid.
            if (state.of(cell) & only(number))
                state.place(cell, number);
        }
        if (const std::optional<Grid> solution = smallestSolution(state.grid()))
            return *solution;
    }
}

/// One try at a puzzle, from a full grid of its own.
class Attempt {
public:
    Attempt(int moves, Random& random)
        : random_(random), grid_(generateRandomSolution(random)), moves_(moves) {}

    // The order matters: put-backs draw on what thinning removed, and the scan check comes before
    // the random removals, which may end scanning's success.
    std::optional<Grid> run() {
        // The last pass removes nothing, so at that point no single clue can go without scanning
        // failing.
        while (thinningPass()) {
        }
        while (moves_ > 0 && putBackPass()) {
        }
        // Moves left over mean that too few clues found a place. A grid with a completely filled
        // unit is turned down as well.
        if (moves_ > 0 || hasFilledParts(grid_))
            return std::nullopt;
        while (!undo_.empty())
            undoOne();
        // Putting clues back can lose others on the way, and with them the puzzle's one solution.
        if (!scanSolves(grid_))
            return std::nullopt;
        while (moves_ < 0)
            takeAwayAtRandom();
        return grid_;
    }

private:
    bool thinningPass() {
        const std::size_t removedBefore = removed_.size();
        for (const int cell : cellsFromRandomCorner(random_)) {
            const int number = grid_[cell];
            grid_.set(cell, 0);
            // The cell is emptied before the test, so the scan has to do without it. A cell that
            // was empty already takes the other branch, which writes its 0 back.
            if (number != 0 && scanSolves(grid_))
                removed_.push_back({cell, number});
            else
                grid_.set(cell, number);
        }
        return removed_.size() > removedBefore;
    }

    bool putBackPass() {
        const int movesBefore = moves_;
        for (const int cell : cellsFromRandomCorner(random_))
            if (moves_ > 0 && !removed_.empty())
                putBackInPlaceOf(cell);
        return moves_ < movesBefore;
    }

    void putBackInPlaceOf(int cell) {
        undo_.push_back({cell, grid_[cell]});
        grid_.set(cell, 0);
        for (auto clue = removed_.begin(); clue != removed_.end(); ++clue) {
            grid_.set(clue->cell, clue->number);
            const bool solvable = scanSolves(grid_);
            grid_.set(cell, 0);
            if (solvable) {
                // The clue is copied before the erase, which invalidates the iterator, so the loop
                // must end here.
                undo_.push_back(*clue);
                removed_.erase(clue);
                --moves_;
                return;
            }
            if (!undo_.empty())
                undoOne();
        }
    }

    // Works from the newest record back, so a cell recorded twice ends up with its older number.
    void undoOne() {
        grid_.set(undo_.back().cell, undo_.back().number);
        undo_.pop_back();
    }

    void takeAwayAtRandom() {
        const int cell = randomCell(random_);
        // Only a real clue counts as a move. From -2, two hits on filled cells end the loop, and
        // hits on empty ones just draw again.
        if (grid_[cell] != 0)
            ++moves_;
        grid_.set(cell, 0);
    }

    // Held by reference, so a new attempt continues the random sequence instead of repeating the
    // last one.
    Random& random_;
    Grid grid_;
    int moves_;
    std::vector<PositionElement> removed_;
    std::vector<PositionElement> undo_;
};

} // namespace

Grid generateScanPuzzle(int level, Random& random) {
    while (true)
        if (const std::optional<Grid> grid = Attempt(levelToNumMoves(level), random).run())
            return *grid;
}

} // namespace sudoku
