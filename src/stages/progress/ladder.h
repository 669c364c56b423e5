#pragma once

#include "play/guanka_item.h"
#include "puzzle_engine/core/puzzle_list.h"

#include <optional>

// The rules of anything that is won in order: the stages, a tab's trophies and a pack's puzzles.
namespace sudoku {

enum class StepState { Done, Current, Locked };

/// `current` is the first step that is not done yet.
constexpr StepState stepState(int index, int current) {
    if (index == current)
        return StepState::Current;
    return index < current ? StepState::Done : StepState::Locked;
}

/// The puzzle at `index` as the play page takes it; none when it is locked or out of range.
std::optional<GuankaItem> handOutPuzzle(const puzzle::PuzzleList& puzzles, int index, int current,
                                        int lastIndex);
std::optional<GuankaItem> handOutPuzzle(const puzzle::PackedPuzzleList& puzzles, int index, int current,
                                        int lastIndex);

/// In seconds: no longer time is kept as a best one, so none longer was ever stored.
inline constexpr int longestKeptTime = 999'999;

/// Whether a solving time is to be kept in place of the best one so far.
bool isBestTime(int seconds, std::optional<int> best);

} // namespace sudoku
