#pragma once

#include "play/files/game_dictionary.h"
#include "play/play_mode.h"
#include "play/result/result_figures.h"

#include <memory>

namespace sudoku {

class GuankaSourceDelegate;
struct Booking;

/// What a mode makes of a win.
struct WinOutcome {
    ResultViewType viewType = ResultViewType::Fight;
    bool awardPoints = true;
    /// Whether closing the result page closes the play page too.
    bool closesPlayPage = true;
    bool hasNext = false;
    /// For today's daily challenge: its day.
    std::string dailyDate = {};
};

/// Everything in which the six modes of the play page differ: where the game comes from, what it is called,
/// where it is kept while unfinished and who learns of the win. A mode knows no view.
class GameMode {
public:
    enum class Advance { Moved, NoneOffered, Malformed };

    virtual ~GameMode() = default;

    virtual PlayMode playMode() const = 0;
    /// The grid to lay the page out for before a game is on it.
    virtual GridSizeType grid() const = 0;
    virtual std::string title(GameLevelType level) const = 0;

    /// The unfinished game if there is one, else the mode's own puzzle. The main page has none of its own.
    virtual std::optional<GameDictionary> openingGame() = 0;
    /// The game in play from its start.
    virtual GameDictionary restart(const GameDictionary& game) = 0;
    /// Moves on to the source's next puzzle, which `openingGame` then gives.
    virtual Advance advance() { return Advance::NoneOffered; }

    /// Called whenever the page may not get another chance to. False when the game could not be written. A
    /// solved game is never written, and its file stays: the win's booking removes it.
    virtual bool keep(GameDictionary game, bool isSolved) = 0;
    virtual void hintWasUsed(const GameDictionary& /*game*/) {}
    /// Does the mode's own bookkeeping in the user data, inside the win's batch, and describes the rest in
    /// `booking`: the mark of what the win pays for, and its records elsewhere (a stage's best time, a pack's
    /// progress, the day won). The editor's puzzle, which pays nothing, leaves it empty.
    virtual WinOutcome win(const GameDictionary& game, Booking& booking) = 0;
    /// Where the unfinished game is kept, which goes once its win is on disk; empty for nowhere.
    virtual std::string unfinishedFile() const = 0;
};

/// The level of the last new game; beginner before the first.
GameLevelType lastPlayedLevel();

/// Each is null when its puzzle is malformed, or its source does not hand one out.
namespace modes {

std::unique_ptr<GameMode> normal();
std::unique_ptr<GameMode> fight(std::string_view gameText, const std::string& resumePath, GameLevelType level,
                                bool awardPoints, const std::string& date);
std::unique_ptr<GameMode> dailyFight(const std::string& date, std::string_view gameText);
std::unique_ptr<GameMode> tempFight(std::string_view gameText);
std::unique_ptr<GameMode> guanka(int index, GuankaSourceDelegate& source);
std::unique_ptr<GameMode> trophyFight(int index, GuankaSourceDelegate& source, const std::string& resumePath);

} // namespace modes
} // namespace sudoku
