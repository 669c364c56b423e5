/*
 * Splits a game text in the middle, reads both halves as grids and accepts them only if the second
 * solves the first; both isSoundGameText forms rely on this.
 */
#include "puzzle_engine/core/game_text.h"

namespace sudoku::puzzle {

std::optional<Game> Game::fromText(std::string_view text) {
    // With an odd length the second half is one longer. No two grid sizes differ by one, so at
    // least one half is then refused.
    const std::size_t half = text.size() / 2;
    const std::optional<Grid> puzzle = Grid::fromText(text.substr(0, half));
    const std::optional<Grid> solution = Grid::fromText(text.substr(half));
    if (!puzzle || !solution || !solution->isFull() || !solution->isValid())
        return std::nullopt;
    for (int cell = 0; cell < puzzle->shape().cellCount(); ++cell)
        if ((*puzzle)[cell] != 0 && (*puzzle)[cell] != (*solution)[cell])
            return std::nullopt;
    return Game{*puzzle, *solution};
}

bool isSoundGameText(std::string_view text) {
    return Game::fromText(text).has_value();
}

bool isSoundGameText(std::string_view text, int side) {
    const std::optional<Game> game = Game::fromText(text);
    return game && game->puzzle.shape().side() == side;
}

} // namespace sudoku::puzzle
