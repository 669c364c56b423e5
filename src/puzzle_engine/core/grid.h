#pragma once

#include "services/levels.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku::puzzle {

inline constexpr int largestSide = 16;
inline constexpr int largestCellCount = largestSide * largestSide;

using Cells = std::span<const std::uint8_t>;

/// Which cells belong together on a grid of side 6, 9 or 16. A cell is its index x + y * side. A unit is a
/// row, a column or a box; units are numbered in that order and list their cells in reading order.
class GridShape {
public:
    /// Any side other than 6 and 16 counts as 9.
    static const GridShape& ofSide(int side);
    /// Null unless the count is 36, 81 or 256.
    static const GridShape* withCellCount(std::size_t count);

    int side() const { return side_; }
    int cellCount() const { return side_ * side_; }
    int unitCount() const { return 3 * side_; }

    int rowOf(int cell) const { return unitsOf_[cell][0]; }
    int columnOf(int cell) const { return unitsOf_[cell][1]; }
    int boxOf(int cell) const { return unitsOf_[cell][2]; }
    /// The cell's row, column and box, as unit numbers.
    const std::array<std::uint8_t, 3>& unitsOf(int cell) const { return unitsOf_[cell]; }

    Cells cellsOf(int unit) const { return units_[unit]; }
    /// The other cells of the cell's three units, each once.
    Cells peersOf(int cell) const { return peers_[cell]; }
    bool contains(int unit, int cell) const;
    bool arePeers(int first, int second) const;

private:
    explicit GridShape(GridSizeType type);

    int side_;
    std::vector<std::array<std::uint8_t, 3>> unitsOf_;
    std::vector<std::vector<std::uint8_t>> units_;
    std::vector<std::vector<std::uint8_t>> peers_;
};

/// The numbers on a grid, 0 for an empty cell: a puzzle, a solution or anything between.
class Grid {
public:
    explicit Grid(const GridShape& shape) : shape_(&shape) {}

    /// None unless the text has 36, 81 or 256 characters, each "0" or a number of that grid.
    static std::optional<Grid> fromText(std::string_view text);
    std::string text() const;

    const GridShape& shape() const { return *shape_; }
    int operator[](int cell) const { return numbers_[cell]; }
    void set(int cell, int number) { numbers_[cell] = static_cast<std::uint8_t>(number); }

    int clueCount() const;
    bool isFull() const { return clueCount() == shape_->cellCount(); }
    /// No number stands twice in a unit.
    bool isValid() const;
    /// Whether the cell holds a number that also stands elsewhere in its row, column or box.
    bool isRepeated(int cell) const;

    bool operator==(const Grid&) const = default;

private:
    const GridShape* shape_;
    std::array<std::uint8_t, largestCellCount> numbers_{};
};

} // namespace sudoku::puzzle
