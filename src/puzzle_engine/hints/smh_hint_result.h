#pragma once

#include <set>
#include <vector>

namespace sudoku {

enum class HintTechnique { SingleCandidate, OnlyInBlock, OnlyInRow, OnlyInColumn };

/// A cell of the 9x9 board: column, and row from the top.
struct SPoint {
    int x = 0;
    int y = 0;

    static constexpr SPoint atIndex(int index) { return {index % 9, index / 9}; }
    constexpr int index() const { return y * 9 + x; }
    constexpr bool isOnBoard() const { return x >= 0 && x < 9 && y >= 0 && y < 9; }

    bool operator==(const SPoint&) const = default;
};

/// One smart hint: which cell takes which number, and the cells that prove it. Cells are given by index.
struct SmhHintResult {
    int selectedX = -1;
    int selectedY = -1;
    int hintX = -1;
    int hintY = -1;
    int number = -1;
    HintTechnique technique = HintTechnique::SingleCandidate;

    /// For a single candidate: the hint cell's block, row and column, itself included.
    std::set<int> peerCells;

    // For the other techniques:
    /// The cells that hold the number and so keep it out of `otherEmptyCells`.
    std::set<int> sourceCells;
    /// The regions through which they do, one after another; a cell in two of them is listed twice.
    std::vector<int> coverCells;
    /// The empty cells of the hint's region, without the hint cell.
    std::vector<int> otherEmptyCells;

    /// The bottom-left and the top-right cell of the hint's region; empty for a single candidate.
    std::vector<SPoint> getAreaRect() const;

    bool operator==(const SmhHintResult&) const = default;
};

} // namespace sudoku
