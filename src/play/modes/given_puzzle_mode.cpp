#include "play/modes/given_puzzle_mode.h"

#include "play/files/win_book.h"

namespace sudoku {

std::optional<GameDictionary> GivenPuzzleMode::freshGame(std::string_view gameText, GameLevelType level) {
    // A level from outside ends up in the unfinished game's file, whose reader would refuse an unknown one.
    return GameDictionary::fresh(gameText, levelInfo(level, GameLevelType::Easy).level, challengeHints);
}

// A day played from the calendar afresh has no file to resume from, and none to tell of.
std::optional<GameDictionary> GivenPuzzleMode::unfinishedIn(const std::string& path) const {
    if (path.empty())
        return std::nullopt;
    std::optional<GameDictionary> game = GameDictionary::loadOrSetAside(path);
    return game && game->gameText() == fresh_.gameText() ? game : std::nullopt;
}

void GivenPuzzleMode::removeUnlessHeld(const std::string& path) {
    if (!WinBook::getInstance()->holdsGame(path))
        GameDictionary::removeKept(path);
}

// A solved game is never written, nor may a save of it that failed be made up later: its win removes it.
bool GivenPuzzleMode::keepIn(const std::string& path, const GameDictionary& game, bool isSolved) {
    if (path.empty())
        return true;
    if (!isSolved)
        return game.keepAt(path);
    game.forgetUnkept(path);
    return true;
}

} // namespace sudoku
