#pragma once

#include "play/modes/game_mode.h"

namespace sudoku {

/// The base of every mode but the main page's: another page chose the puzzle, and it comes with one hint.
class GivenPuzzleMode : public GameMode {
public:
    /// The untouched game; none for a malformed text.
    static std::optional<GameDictionary> freshGame(std::string_view gameText, GameLevelType level);

    GridSizeType grid() const override { return fresh_.grid(); }
    std::optional<GameDictionary> openingGame() override { return fresh_; }
    GameDictionary restart(const GameDictionary& /*game*/) override { return fresh_; }

protected:
    explicit GivenPuzzleMode(GameDictionary fresh) : fresh_(std::move(fresh)) {}

    const GameDictionary& fresh() const { return fresh_; }
    void setFresh(GameDictionary fresh) { fresh_ = std::move(fresh); }
    /// The file's game, if it is sound and of this very puzzle; none for no path.
    std::optional<GameDictionary> unfinishedIn(const std::string& path) const;
    /// Removes the unfinished game, unless it is a won game whose win waits for the disk.
    static void removeUnlessHeld(const std::string& path);
    /// False when the game could not be written.
    static bool keepIn(const std::string& path, const GameDictionary& game, bool isSolved);

private:
    GameDictionary fresh_;
};

} // namespace sudoku
