/*
 * Builds the tables of rows, columns, boxes and peers for the three grid sizes, and reads, writes
 * and checks grids with their help. A grid holds only a pointer to its shape, so the shapes are
 * shared objects that live until the program ends. The number of characters in a text alone
 * decides which shape it gets.
 */
#include "puzzle_engine/core/grid.h"

#include "puzzle_engine/core/number_set.h"

#include <algorithm>

namespace sudoku::puzzle {

// cellCount() and unitCount() read side_, so side_ must stay declared before the vectors that are
// sized with them.
GridShape::GridShape(GridSizeType type)
    : side_(gridSizeFromType(type)), unitsOf_(cellCount()), units_(unitCount()), peers_(cellCount()) {
    const int boxesAcross = side_ / boxWidthOf(type);
    for (int cell = 0; cell < cellCount(); ++cell) {
        const int x = cell % side_;
        const int y = cell / side_;
        // Integer division gives the box's column and row. With boxes of 3 by 3 on side 9, cell 40
        // has x = 4 and y = 4, so its box is 1 + 1 * 3 = 4 and its unit 18 + 4 = 22.
        const int box = x / boxWidthOf(type) + y / boxHeightOf(type) * boxesAcross;
        unitsOf_[cell] = {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(side_ + x),
                          static_cast<std::uint8_t>(2 * side_ + box)};
        for (const int unit : unitsOf_[cell])
            units_[unit].push_back(cell);
    }
    // Testing each pair of cells once lists a peer once even if it shares both row and box, and
    // leaves the lists in ascending order.
    for (int cell = 0; cell < cellCount(); ++cell)
        for (int other = 0; other < cellCount(); ++other)
            if (arePeers(cell, other))
                peers_[cell].push_back(other);
}

// Each shape exists once, so comparing two grids by their shape pointers is enough to tell
// different sizes apart.
const GridShape& GridShape::ofSide(int side) {
    static const GridShape small(GridSizeType::Six);
    static const GridShape usual(GridSizeType::Nine);
    static const GridShape large(GridSizeType::Sixteen);
    if (side == small.side())
        return small;
    return side == large.side() ? large : usual;
}

const GridShape* GridShape::withCellCount(std::size_t count) {
    for (const int side : {6, 9, 16})
        if (count == static_cast<std::size_t>(side) * side)
            return &ofSide(side);
    return nullptr;
}

bool GridShape::contains(int unit, int cell) const {
    // Rows, columns and boxes have separate ranges of unit numbers, so at most one of these can
    // match.
    return rowOf(cell) == unit || columnOf(cell) == unit || boxOf(cell) == unit;
}

bool GridShape::arePeers(int first, int second) const {
    return first != second && (rowOf(first) == rowOf(second) || columnOf(first) == columnOf(second) ||
                               boxOf(first) == boxOf(second));
}

std::optional<Grid> Grid::fromText(std::string_view text) {
    const GridShape* shape = GridShape::withCellCount(text.size());
    if (!shape)
        return std::nullopt;
    Grid grid(*shape);
    for (int cell = 0; cell < shape->cellCount(); ++cell) {
        // The position in the alphabet is the number itself. For an unknown character find gives
        // npos, which is larger than any side, so one test rejects both strangers and numbers too
        // big for this grid.
        const std::size_t number = puzzleCharacters.find(text[cell]);
        if (number > static_cast<std::size_t>(shape->side()))
            return std::nullopt;
        grid.set(cell, static_cast<int>(number));
    }
    return grid;
}

std::string Grid::text() const {
    std::string text;
    for (int cell = 0; cell < shape_->cellCount(); ++cell)
        text += puzzleCharacters[numbers_[cell]];
    return text;
}

int Grid::clueCount() const {
    // The array has 256 entries on every grid, and those past a smaller grid stay 0. A 9 by 9
    // puzzle with 30 clues has 226 zeros, and 256 - 226 = 30.
    return largestCellCount - static_cast<int>(std::ranges::count(numbers_, 0));
}

bool Grid::isValid() const {
    for (int unit = 0; unit < shape_->unitCount(); ++unit) {
        NumberSet seen = 0;
        for (const int cell : shape_->cellsOf(unit)) {
            // Empty cells give the empty set and so never count as repeated.
            if (seen & only(numbers_[cell]))
                return false;
            seen |= only(numbers_[cell]);
        }
    }
    return true;
}

bool Grid::isRepeated(int cell) const {
    const auto holdsTheSame = [&](int peer) { return numbers_[peer] == numbers_[cell]; };
    return numbers_[cell] != 0 && std::ranges::any_of(shape_->peersOf(cell), holdsTheSame);
}

} // namespace sudoku::puzzle
