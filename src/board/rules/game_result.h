#pragma once

#include <array>

namespace sudoku {

/// How far a board has come.
struct GameResult {
    /// Every cell holds its answer.
    bool solved = false;
    /// Entry k - 1 is the number of cells that show k, rightly or not.
    std::array<int, 16> count{};

    /// 0 for anything that is no number of a grid.
    int countOf(int number) const {
        return number >= 1 && number <= static_cast<int>(count.size()) ? count[number - 1] : 0;
    }

    bool operator==(const GameResult&) const = default;
};

} // namespace sudoku
