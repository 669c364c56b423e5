#pragma once

#include "puzzle_engine/core/candidates.h"
#include "puzzle_engine/hints/smh_hint_result.h"

#include <array>
#include <optional>

namespace sudoku {

/// The smart-hint engine: finds, on one position of a 9x9 board, an empty cell that plain deduction fills.
/// It is a small value, made for each request.
class SmhPuzzle {
public:
    /// The board's correct numbers by row, then column; 0 for every other cell.
    using Values = std::array<std::array<int, 9>, 9>;

    explicit SmhPuzzle(const Values& values);

    /// The hint nearest to the selected cell (x, y); a cell off the board means no selection. A `number` of
    /// 1 to 9 is the locked one of number-first input: hints for it come first, then for the numbers after
    /// it.
    std::optional<SmhHintResult> findHint(int x, int y, int number = -1) const;

private:
    std::optional<SmhHintResult> findNear(SPoint selected) const;
    std::optional<SmhHintResult> findByNumber(SPoint selected, int firstNumber) const;
    /// The plainest reason, if any, why the cell must take one of the numbers.
    std::optional<SmhHintResult> getValidHint(int cell, puzzle::NumberSet numbers) const;

    puzzle::Candidates candidates_;
};

} // namespace sudoku
