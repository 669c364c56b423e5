/*
 * Gives the two corner cells that mark out a hint's region on the 9x9 board.
 */
#include "puzzle_engine/hints/smh_hint_result.h"

namespace sudoku {

std::vector<SPoint> SmhHintResult::getAreaRect() const {
    // Integer division finds the block's first column: 7 / 3 * 3 is 6.
    const int left = hintX / 3 * 3;
    const int top = hintY / 3 * 3;
    switch (technique) {
    case HintTechnique::OnlyInBlock: return {{left, top + 2}, {left + 2, top}};
    case HintTechnique::OnlyInRow: return {{0, hintY}, {8, hintY}};
    case HintTechnique::OnlyInColumn: return {{hintX, 8}, {hintX, 0}};
    case HintTechnique::SingleCandidate: break;
    }
    return {};
}

} // namespace sudoku
