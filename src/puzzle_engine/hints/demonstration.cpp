#include "puzzle_engine/hints/demonstration.h"

#include <algorithm>

namespace sudoku {

using namespace puzzle;

namespace {

/// A region that cannot take the number again, because its `source` cell holds it.
struct Cover {
    int region;
    int source;
};

std::vector<Cover> coversFor(const Grid& grid, int number) {
    std::vector<Cover> covers;
    for (int cell = 0; cell < grid.shape().cellCount(); ++cell)
        if (grid[cell] == number)
            for (const HintTechnique technique : regionTechniques)
                covers.push_back({regionOf(grid.shape(), cell, technique), cell});
    return covers;
}

/// The cover with the most targets in it, and of equal ones the last; none when no cover has any.
std::optional<Cover> bestCover(const GridShape& shape, const std::vector<Cover>& covers,
                               const std::vector<int>& targets) {
    std::optional<Cover> best;
    std::ptrdiff_t most = 1;
    for (const Cover& cover : covers) {
        const auto count =
            std::ranges::count_if(targets, [&](int cell) { return shape.contains(cover.region, cell); });
        if (count >= most) {
            best = cover;
            most = count;
        }
    }
    return best;
}

/// Few regions make a short lesson, so each one chosen rules out as many of the remaining cells as it can.
bool getDemonstrationCells(const Grid& grid, int hintCell, SmhHintResult& hint) {
    const GridShape& shape = grid.shape();
    for (const int cell : shape.cellsOf(regionOf(shape, hintCell, hint.technique)))
        if (grid[cell] == 0 && cell != hintCell)
            hint.otherEmptyCells.push_back(cell);

    const std::vector<Cover> covers = coversFor(grid, hint.number);
    std::vector<int> targets = hint.otherEmptyCells;
    do {
        const std::optional<Cover> cover = bestCover(shape, covers, targets);
        if (!cover)
            return false;
        const Cells cells = shape.cellsOf(cover->region);
        hint.sourceCells.insert(cover->source);
        hint.coverCells.insert(hint.coverCells.end(), cells.begin(), cells.end());
        std::erase_if(targets, [&](int cell) { return shape.contains(cover->region, cell); });
    } while (!targets.empty());
    return true;
}

} // namespace

int regionOf(const GridShape& shape, int cell, HintTechnique technique) {
    if (technique == HintTechnique::OnlyInRow)
        return shape.rowOf(cell);
    return technique == HintTechnique::OnlyInColumn ? shape.columnOf(cell) : shape.boxOf(cell);
}

std::optional<SmhHintResult> demonstratedHint(const Grid& grid, int cell, int number,
                                              HintTechnique technique) {
    const SPoint point = SPoint::atIndex(cell);
    SmhHintResult hint{.hintX = point.x, .hintY = point.y, .number = number, .technique = technique};
    if (technique == HintTechnique::SingleCandidate) {
        const Cells peers = grid.shape().peersOf(cell);
        hint.peerCells = {peers.begin(), peers.end()};
        hint.peerCells.insert(cell);
    } else if (!getDemonstrationCells(grid, cell, hint)) {
        return std::nullopt;
    }
    return hint;
}

} // namespace sudoku
