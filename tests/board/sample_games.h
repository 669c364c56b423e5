#pragma once

#include "puzzle_engine/sd_item.h"
#include "services/levels.h"

#include <functional>
#include <string>

namespace sudoku {

inline constexpr GridSizeType allGrids[] = {GridSizeType::Six, GridSizeType::Nine, GridSizeType::Sixteen};

/// A solution that is easy to follow: the top row reads 1 2 3 ..., and each row of a box starts one box
/// further on. On 9x9 the second row reads 4 5 6 7 8 9 1 2 3, and the fourth 2 3 4 5 6 7 8 9 1.
inline int sampleAnswer(GridSizeType grid, int x, int y) {
    const int shift = y % boxHeightOf(grid) * boxWidthOf(grid) + y / boxHeightOf(grid);
    return (x + shift) % gridSizeFromType(grid) + 1;
}

using CellTest = std::function<bool(int x, int y)>;

inline std::string sampleGameText(GridSizeType grid, const CellTest& isOpen) {
    const int side = gridSizeFromType(grid);
    std::string puzzle;
    std::string solution;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            solution += sudokuNumToCharacter(sampleAnswer(grid, x, y));
            puzzle += isOpen(x, y) ? '0' : solution.back();
        }
    }
    return puzzle + solution;
}

/// The two top rows, but for the clue 1 in the corner.
inline bool isInTopRows(int x, int y) {
    return y < 2 && x + y > 0;
}

inline std::vector<SdItem> sampleItems(GridSizeType grid = GridSizeType::Nine,
                                       const CellTest& isOpen = isInTopRows) {
    return itemsFromGameText(sampleGameText(grid, isOpen));
}

} // namespace sudoku
