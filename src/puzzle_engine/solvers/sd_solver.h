#pragma once

#include <string>
#include <string_view>

namespace sudoku {

/// A 9x9 solver by constraint propagation. Of several solutions it gives the one reached by always filling
/// the first cell with the fewest candidates, with the smallest number that works.
class SdSolver {
public:
    /// The solution; empty when the text has not 81 characters, its clues clash or there is none. "0" and "."
    /// are empty cells, and any other character that is no digit is skipped.
    static std::string solve(std::string_view text);
};

} // namespace sudoku
