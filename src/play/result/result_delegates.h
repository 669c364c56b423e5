#pragma once

#include "services/levels.h"

// How the result page asks the play page below it for the next game, just before it leaves.
namespace sudoku {

class ResultNextPlayDelegate {
public:
    virtual void wantToPlayNextNewGame(GameLevelType level) = 0;

protected:
    ~ResultNextPlayDelegate() = default;
};

/// For stages and for the puzzles of a trophy pack alike.
class ResultNextFightDelegate {
public:
    virtual void wantToPlayNextGuanka() = 0;

protected:
    ~ResultNextFightDelegate() = default;
};

} // namespace sudoku
