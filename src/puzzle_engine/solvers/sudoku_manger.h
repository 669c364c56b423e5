#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sudoku {

/// The editor's solver and generator for 9x9 puzzles, in terms of puzzle texts. It works on the calling
/// thread and keeps no state.
class SudokuManger {
public:
    static constexpr std::size_t puzzleLength = 81;

    /// The smallest solution in reading order; empty when the text has not 81 characters or there is none.
    /// Every character but "1" to "9" is an empty cell.
    static std::string startSolve(std::string_view text);

    /// A new puzzle followed by its solution. See generateScanPuzzle for the levels.
    static std::string startGenerate(int level, std::uint64_t seed);
};

} // namespace sudoku
