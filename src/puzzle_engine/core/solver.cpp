#include "puzzle_engine/core/solver.h"

#include "puzzle_engine/core/candidates.h"
#include "puzzle_engine/core/random.h"

namespace sudoku::puzzle {
namespace {

struct Guess {
    int cell = 0;
    int number = 0;
};

/// Depth-first search that either takes a guess or rules it out. It guesses where there are the fewest
/// options, be they a cell's candidates or a number's places in a unit, and prefers the units in which it
/// has met contradictions: without that, a sparse puzzle that is impossible in one corner has every
/// filling of the other corners tried first.
class Search {
public:
    Search(const Candidates& start, int limit) : limit_(limit) { explore(start); }

    int count() const { return count_; }
    const std::optional<Grid>& lastSolution() const { return lastSolution_; }

private:
    void explore(Candidates state) {
        while (count_ < limit_) {
            if (!state.settle()) {
                ++failures_[state.brokenUnit()];
                return;
            }
            if (state.isSolved()) {
                ++count_;
                lastSolution_ = state.grid();
                return;
            }
            const Guess guess = bestGuess(state);
            Candidates guessed = state;
            guessed.place(guess.cell, guess.number);
            explore(guessed);
            state.eliminate(guess.cell, only(guess.number));
        }
    }

    Guess bestGuess(const Candidates& state) const {
        Guess best;
        long bestOptions = 1;
        long bestWeight = 0;
        for (int unit = 0; unit < state.shape().unitCount(); ++unit) {
            const long weight = 1 + failures_[unit];
            const auto beatsBest = [&](long options) { return weight * bestOptions > bestWeight * options; };
            // The singles are placed, so nothing in this unit has fewer than two options.
            if (!beatsBest(2))
                continue;
            const auto offer = [&](NumberSet options, Guess guess) {
                if (beatsBest(sizeOf(options))) {
                    best = guess;
                    bestOptions = sizeOf(options);
                    bestWeight = weight;
                }
            };
            forEachChoice(state, unit, offer);
        }
        return best;
    }

    template <class Visit>
    static void forEachChoice(const Candidates& state, int unit, Visit visit) {
        const Cells cells = state.shape().cellsOf(unit);
        for (const int cell : cells)
            if (const NumberSet numbers = state.of(cell))
                visit(numbers, {cell, smallestOf(numbers)});
        const Places places = state.placesIn(unit);
        for (int number = 1; number <= state.shape().side(); ++number)
            if (const NumberSet positions = places[number - 1])
                visit(positions, {cells[smallestOf(positions) - 1], number});
    }

    int limit_;
    int count_ = 0;
    std::optional<Grid> lastSolution_;
    std::array<long, 3 * largestSide> failures_{};
};

int randomMember(NumberSet set, Random& random) {
    for (int skip = random.below(sizeOf(set)); skip > 0; --skip)
        set = withoutSmallest(set);
    return smallestOf(set);
}

} // namespace

int countSolutions(const Grid& puzzle, int limit) {
    return Search(Candidates(puzzle), limit).count();
}

std::optional<Grid> anySolution(const Candidates& candidates) {
    return Search(candidates, 1).lastSolution();
}

std::optional<Grid> smallestSolution(const Grid& puzzle) {
    Candidates state(puzzle);
    std::optional<Grid> best = anySolution(state);
    // The cells before this one are final; lower it for as long as a solution remains.
    for (int cell = 0; best && cell < puzzle.shape().cellCount(); ++cell) {
        if (puzzle[cell] != 0)
            continue;
        while (state.of(cell) & numbersUpTo((*best)[cell] - 1)) {
            Candidates lower = state;
            lower.eliminate(cell, ~numbersUpTo((*best)[cell] - 1));
            const std::optional<Grid> better = anySolution(lower);
            if (!better)
                break;
            best = better;
        }
        state.place(cell, (*best)[cell]);
    }
    return best;
}

Grid randomSolution(const GridShape& shape, Random& random) {
    // Dead ends are rare enough that starting afresh beats backing out of them.
    while (true) {
        Candidates state{Grid(shape)};
        while (state.settle()) {
            if (state.isSolved())
                return state.grid();
            const int cell = state.tightestCell();
            state.place(cell, randomMember(state.of(cell), random));
        }
    }
}

} // namespace sudoku::puzzle
