#pragma once

#include "board/board_layer.h"
#include "driver/driver.h"
#include "play/files/game_dictionary.h"

namespace sudoku {

/// A driver that knows how the game is played: it finds its way to the main page, reads the board and makes
/// moves, always by the taps that a player would make. What it reads and taps is the running scene's.
class Game : public Driver {
public:
    using Driver::Driver;

    /// A new player's main page, with the first puzzle of the bank.
    static Game atMainPage(DriverOptions options = {});
    /// Not launched yet. It will resume `game` on its main page and skip unpacking the puzzles, which makes
    /// it quick, but leaves it without new games and stages.
    static Game leftWith(const GameDictionary& game, DriverOptions options = {});
    /// The same puzzle of the level at every call, untouched.
    static GameDictionary sample(GameLevelType level = GameLevelType::Medium, std::uint64_t seed = 1);

    // Getting around. Each waits until the screen is at rest.
    /// Starts the application and waits for the main page.
    Game& launch();
    /// Waits for a play page with a game on its board.
    Game& waitForBoard();
    /// Pushes a play page, as made by one of HelloWorld's factories.
    Game& play(const Ref<Scene>& scene);
    /// Taps the text of a localisation key, and waits for the menu or page that this may move.
    Game& choose(std::string_view textKey);
    /// An entry of the menu in the header's corner.
    Game& chooseFromMenu(std::string_view textKey);
    Game& startNewGame(GameLevelType level);
    /// Closes a play page that is not the main page, and confirms it.
    Game& leavePlayPage();
    bool showsLocal(std::string_view textKey) const;

    // The board.
    BoardLayer& board() const;
    const CellItem& cellAt(int x, int y) const;
    int numberAt(int x, int y) const { return cellAt(x, y).number; }
    /// The cells that do not hold their answer yet, in reading order.
    std::vector<CellItem> openCells() const;
    int clockSeconds() const;
    int hintsLeft() const;

    // Moves.
    Game& tapCell(int x, int y);
    Game& tapCell(const CellItem& cell) { return tapCell(cell.x, cell.y); }
    Point numberKey(int number) const;
    Game& tapNumber(int number);
    Game& enterAnswer(const CellItem& cell);
    Game& enterMistake(const CellItem& cell);
    /// Enters every missing answer but the last `cellsLeft`. Notes must be off and the board free of
    /// mistakes.
    Game& solve(int cellsLeft = 0);
    /// Solves the board and waits for the result page.
    Game& win();

    // What is stored, whether the game is running or not.
    /// The path of a file in the game's root folder.
    std::string rootFile(std::string_view name) const;
    int storedInteger(std::string_view key, int fallback = 0);
    std::string storedText(std::string_view key);
    /// Settings and statistics are read at launch: store them before it.
    Game& store(std::string_view key, int value);
    Game& store(std::string_view key, std::string_view value);
    /// The host's calls since the last call of this.
    std::vector<std::string> takeHostCalls() const;

private:
    Game& settle();
};

} // namespace sudoku
