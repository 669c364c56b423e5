#pragma once

#include "services/levels.h"

namespace sudoku {

/// The kind of game that a result page is for.
enum class ResultViewType {
    /// A new game of the main page.
    Play,
    /// Today's daily challenge.
    DailyFight,
    /// A past daily challenge, a forum puzzle or the editor's puzzle.
    Fight,
    Guanka,
    Trophy,
};

struct WonGame {
    ResultViewType viewType = ResultViewType::Play;
    GameLevelType level = GameLevelType::Easy;
    int seconds = 0;
    bool awardPoints = true;
};

/// The player's score, and their record of new games at one level.
struct Standing {
    int score = 0;
    int completed = 0;
    /// 0 while there is none.
    int bestTime = 0;
    int averageTime = 0;

    bool operator==(const Standing&) const = default;
};

/// What a win comes to.
struct ResultFigures {
    Standing standing;
    /// What the puzzle's level is worth, whether awarded or not.
    int points = 0;
    int playerLevel = 1;
    int pointsToNextLevel = 0;
    /// Only a new game celebrates a higher player level.
    bool isUpgrade = false;
};

/// Only a new game changes the level's record; the others change the score at most.
ResultFigures figuresOf(const WonGame& game, const Standing& before);

/// What the win comes to with the player's statistics as they stand, which it leaves alone.
ResultFigures figuresFor(const WonGame& game);
/// Enters the game into the player's statistics, which starts their uploads.
ResultFigures recordWin(const WonGame& game);

} // namespace sudoku
