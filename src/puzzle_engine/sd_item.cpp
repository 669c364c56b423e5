/*
 * Turns a game text into one board item per cell, or into an empty list when the text can't be
 * parsed.
 */
#include "puzzle_engine/sd_item.h"

#include "puzzle_engine/core/game_text.h"

namespace sudoku {

std::vector<SdItem> itemsFromGameText(std::string_view gameText) {
    const std::optional<puzzle::Game> game = puzzle::Game::fromText(gameText);
    if (!game)
        return {};
    const puzzle::GridShape& shape = game->puzzle.shape();
    std::vector<SdItem> items;
    for (int cell = 0; cell < shape.cellCount(); ++cell) {
        const int clue = game->puzzle[cell];
        // Cells count row by row, so on a side of 9 cell 12 gets x 3 and y 1. A clue of 0 makes it
        // a player's cell.
        items.push_back({.x = cell % shape.side(),
                         .y = cell / shape.side(),
                         .numType = clue == 0 ? CellNumType::Player : CellNumType::Given,
                         .answer = game->solution[cell],
                         .orgNumber = clue,
                         .number = clue});
    }
    return items;
}

} // namespace sudoku
