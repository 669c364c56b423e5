/*
 * Decides which puzzle of a ladder may be played and whether a time counts as the best. Both list
 * types go through one template, so the same limits hold for either.
 */
#include "stages/progress/ladder.h"

namespace sudoku {

namespace {

template <class Records>
std::optional<GuankaItem> handOut(const Records& puzzles, int index, int current, int lastIndex) {
    // The current stage itself is allowed, anything above it is not. The last check covers a list
    // shorter than the ladder.
    if (index < 0 || index > current || index > lastIndex || index >= std::ssize(puzzles))
        return std::nullopt;
    // A packed list makes the record, which the reference then keeps.
    const puzzle::PuzzleRecord& record = puzzles[static_cast<std::size_t>(index)];
    // A record without a level is handed out as Beginner.
    return GuankaItem{.puzzleText = record.gameText(),
                      .isCurrent = index == current,
                      .level = record.level.value_or(GameLevelType::Beginner),
                      .index = index,
                      .lastIndex = lastIndex};
}

} // namespace

std::optional<GuankaItem> handOutPuzzle(const puzzle::PuzzleList& puzzles, int index, int current,
                                        int lastIndex) {
    return handOut(puzzles, index, current, lastIndex);
}

std::optional<GuankaItem> handOutPuzzle(const puzzle::PackedPuzzleList& puzzles, int index, int current,
                                        int lastIndex) {
    return handOut(puzzles, index, current, lastIndex);
}

bool isBestTime(int seconds, std::optional<int> best) {
    // Equalling the best counts too. Without an earlier time, anything up to longestKeptTime is a
    // best.
    return seconds <= best.value_or(longestKeptTime);
}

} // namespace sudoku
