/*
 * Rules out candidates in a shared Candidates state, which each deduction changes in place.
 * Subsets and fish both reduce to Pigeonholes, which searches its own copy of the options and
 * hands back the losses once the search is over. Locked candidates compare the two sides of a line
 * and box overlap, and XY-wings grow from a pivot cell with two candidates. Numbers and positions
 * inside a NumberSet count from 1, while cells, units and array slots count from 0, hence the many
 * shifts by one.
 */
#include "puzzle_engine/core/techniques.h"

#include "puzzle_engine/core/candidates.h"

namespace sudoku::puzzle {
namespace {

/// Subsets and fish are one idea. Each of several needs must be met by a different one of its options; when
/// `size` needs have only `size` options between them, those options are lost to every other need.
class Pigeonholes {
public:
    using Options = std::array<NumberSet, largestSide>;

    // Only needs with one to `size` options can belong to a group; a need without options takes no
    // part. With size 2 and the options {1,2}, {1,2} and {1,2,5}, the first two needs form the
    // group and the third, though too wide to join it, loses 1 and 2.
    Pigeonholes(const Options& options, int size) : options_(options), size_(size) {
        NumberSet narrow = 0;
        for (int need = 1; need <= largestSide; ++need)
            if (options[need - 1] != 0 && sizeOf(options[need - 1]) <= size)
                narrow |= only(need);
        if (sizeOf(narrow) >= size)
            extend(0, 0, narrow);
    }

    /// Calls `remove(need, option)`, both counted from 1, for each option lost; true when there was one.
    template <class Remove>
    bool removeLost(Remove remove) const {
        for (const int need : Members(losers_))
            for (const int option : Members(lost_[need - 1]))
                remove(need, option);
        // A need enters `losers_` only along with a lost option, so true means that `remove` was
        // called at least once.
        return losers_ != 0;
    }

private:
    // Adds needs in ascending order, so that each combination is met once: {1,3} is tried, {3,1}
    // is not. The union of options can only grow, so a branch is dropped as soon as it exceeds
    // `size_`.
    void extend(NumberSet chosen, NumberSet covered, NumberSet rest) {
        if (sizeOf(chosen) == size_) {
            reserve(covered, chosen);
            return;
        }
        for (const int need : Members(rest)) {
            const NumberSet wider = covered | options_[need - 1];
            if (sizeOf(wider) <= size_)
                extend(chosen | only(need), wider, rest & ~numbersUpTo(need));
        }
    }

    // Losses are collected apart from `options_`, so every group is judged by the same starting
    // options. They are merged because several groups may each take something from one need.
    void reserve(NumberSet options, NumberSet owners) {
        for (const int need : Members(~owners)) {
            if (const NumberSet lost = options_[need - 1] & options) {
                lost_[need - 1] |= lost;
                losers_ |= only(need);
            }
        }
    }

    Options options_;
    int size_;
    Options lost_{};
    NumberSet losers_ = 0;
};

NumberSet candidatesOutside(const Candidates& state, int unit, int excludedUnit) {
    NumberSet numbers = 0;
    for (const int cell : state.shape().cellsOf(unit))
        if (!state.shape().contains(excludedUnit, cell))
            numbers |= state.of(cell);
    return numbers;
}

void eliminateOutside(Candidates& state, int unit, int excludedUnit, NumberSet numbers) {
    for (const int cell : state.shape().cellsOf(unit))
        if (!state.shape().contains(excludedUnit, cell))
            state.eliminate(cell, numbers);
}

bool eliminateLockedBetween(Candidates& state, int line, int box) {
    NumberSet shared = 0;
    for (const int cell : state.shape().cellsOf(line))
        if (state.shape().boxOf(cell) == box)
            shared |= state.of(cell);
    if (shared == 0)
        return false;
    // The exclusive or keeps the numbers found outside the overlap on exactly one side. If 5 is
    // also elsewhere in the box but nowhere else in the line, the box's other cells lose it. Found
    // on both sides it is not confined; found on neither there is nothing to remove.
    const NumberSet locked =
        shared & (candidatesOutside(state, line, box) ^ candidatesOutside(state, box, line));
    if (locked == 0)
        return false;
    // Both calls can take the whole set, because the side that confines a number has no candidate
    // of it to lose.
    eliminateOutside(state, line, box, locked);
    eliminateOutside(state, box, line, locked);
    return true;
}

bool eliminateBySubsetsIn(Candidates& state, int unit, int size) {
    const Cells cells = state.shape().cellsOf(unit);
    Pigeonholes::Options numbers{};
    for (std::size_t index = 0; index < cells.size(); ++index)
        numbers[index] = state.of(cells[index]);
    const auto eliminate = [&](int position, int number) {
        state.eliminate(cells[position - 1], only(number));
    };
    // For naked subsets the positions are the needs and the numbers their options; for hidden ones
    // the roles swap, and so do the arguments of the callback. The places are read after the naked
    // eliminations, so the hidden search builds on them.
    const bool naked = Pigeonholes(numbers, size).removeLost(eliminate);
    const bool hidden = Pigeonholes(state.placesIn(unit), size).removeLost([&](int number, int position) {
        eliminate(position, number);
    });
    return naked || hidden;
}

/// `firstLine` is the unit number of the first row or of the first column.
bool eliminateByFishAlong(Candidates& state, int firstLine, int size) {
    // Regroups the places by number first, then line. Each line is a need and its positions are
    // the options: if 4 fits only positions 3 and 8 in two rows, every other row loses 4 there.
    const GridShape& shape = state.shape();
    std::array<Pigeonholes::Options, largestSide> placesByNumber{};
    for (int line = 0; line < shape.side(); ++line) {
        const Places places = state.placesIn(firstLine + line);
        for (int index = 0; index < shape.side(); ++index)
            placesByNumber[index][line] = places[index];
    }
    bool found = false;
    for (int number = 1; number <= shape.side(); ++number) {
        found |= Pigeonholes(placesByNumber[number - 1], size).removeLost([&](int line, int position) {
            state.eliminate(shape.cellsOf(firstLine + line - 1)[position - 1], only(number));
        });
    }
    return found;
}

bool eliminateFromCommonPeers(Candidates& state, int first, int second, NumberSet numbers) {
    bool found = false;
    for (const int cell : state.shape().peersOf(first))
        if (state.shape().arePeers(cell, second))
            found |= state.eliminate(cell, numbers);
    return found;
}

// Expects a pivot with exactly two candidates. With pivot {1,2} and first {1,3}, the exclusive or
// gives {2,3} for the second cell, and the number common to both wings is 3. Whichever number the
// pivot takes, one wing becomes 3.
bool eliminateByXyWingAt(Candidates& state, int pivot) {
    const Cells peers = state.shape().peersOf(pivot);
    for (const int first : peers) {
        // Sharing exactly one number also rejects a twin of the pivot, for which `wanted` would be
        // empty.
        if (sizeOf(state.of(first)) != 2 || !isSingle(state.of(first) & state.of(pivot)))
            continue;
        const NumberSet wanted = state.of(first) ^ state.of(pivot);
        for (const int second : peers)
            if (state.of(second) == wanted &&
                eliminateFromCommonPeers(state, first, second, state.of(first) & wanted))
                return true;
    }
    return false;
}

} // namespace

bool eliminateLockedCandidates(Candidates& state) {
    const GridShape& shape = state.shape();
    bool found = false;
    // Counts on rows and columns being numbered before the boxes.
    for (int line = 0; line < 2 * shape.side(); ++line) {
        int box = -1;
        for (const int cell : shape.cellsOf(line)) {
            // The cells of a line that share a box are neighbours, so each overlap is handled
            // once, on entering the box.
            if (shape.boxOf(cell) != box) {
                box = shape.boxOf(cell);
                found |= eliminateLockedBetween(state, line, box);
            }
        }
    }
    return found;
}

bool eliminateBySubsets(Candidates& state, int size) {
    bool found = false;
    for (int unit = 0; unit < state.shape().unitCount(); ++unit)
        found |= eliminateBySubsetsIn(state, unit, size);
    return found;
}

bool eliminateByFish(Candidates& state, int size) {
    // Columns are searched only when the rows gave nothing.
    return eliminateByFishAlong(state, state.shape().rowOf(0), size) ||
           eliminateByFishAlong(state, state.shape().columnOf(0), size);
}

bool eliminateByXyWings(Candidates& state) {
    for (int pivot = 0; pivot < state.shape().cellCount(); ++pivot)
        if (sizeOf(state.of(pivot)) == 2 && eliminateByXyWingAt(state, pivot))
            return true;
    return false;
}

} // namespace sudoku::puzzle
