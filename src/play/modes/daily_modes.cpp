/*
 * Two play modes for daily puzzles, one for a past day and one for today, both built on
 * `GivenPuzzleMode` and made by the factories at the end. The page asks a mode for its opening
 * game, then has it keep, restart or win that game; a win puts the day's mark and a won-day record
 * into the booking. The past mode takes its clock and hint from the fresh game, while today's mode
 * stores them in a `DailyFightState`, apart from the unfinished game's cells and errors.
 */
#include "engine/runtime.h"
#include "play/files/daily_fight_state.h"
#include "play/files/game_files.h"
#include "play/files/win_book.h"
#include "play/files/won_days.h"
#include "play/modes/given_puzzle_mode.h"
#include "services/notifications.h"
#include "services/text/localizable_util.h"

namespace sudoku {

namespace {

/// A past day's puzzle, from the calendar or the forum.
class FightMode : public GivenPuzzleMode {
public:
    FightMode(GameDictionary fresh, std::string resumePath, bool awardPoints, std::string date)
        : GivenPuzzleMode(std::move(fresh)),
          resumePath_(std::move(resumePath)),
          date_(std::move(date)),
          awardPoints_(awardPoints) {}

    PlayMode playMode() const override { return PlayMode::Fight; }
    std::string title(GameLevelType /*level*/) const override { return date_; }

    /// Only the cells are resumed: the clock, the hint and the errors start afresh.
    std::optional<GameDictionary> openingGame() override {
        GameDictionary game = fresh();
        if (std::optional<GameDictionary> unfinished = unfinishedIn(resumePath_))
            game.cells = std::move(unfinished->cells);
        return game;
    }

    // The game being played is ignored, so its clock, hints and errors are dropped, unlike in
    // `DailyFightMode`.
    GameDictionary restart(const GameDictionary& /*game*/) override {
        if (!resumePath_.empty())
            removeUnlessHeld(std::exchange(resumePath_, {}));
        return fresh();
    }

    bool keep(GameDictionary game, bool isSolved) override {
        // Past days share one file, so the date goes into the game to tell which day it belongs
        // to.
        game.dailyDate = date_;
        return keepIn(game_files::unfinishedPastDaily(), game, isSolved);
    }

    // However the puzzle was opened, from the calendar or the forum, its day is won.
    WinOutcome win(const GameDictionary& /*game*/, Booking& booking) override {
        booking.mark = dayMark(date_);
        booking.addWonDay(date_);
        // Tied to the points: a win without them still books its day but posts nothing.
        if (awardPoints_)
            runtime().notifications().post(KNotificationOldDailyFinished, date_);
        return {.awardPoints = awardPoints_};
    }

    std::string unfinishedFile() const override { return game_files::unfinishedPastDaily(); }

private:
    // Where the cells are resumed from, empty for none and after a restart. `keep` does not write
    // here but to the file that `unfinishedFile` names.
    std::string resumePath_;
    std::string date_;
    bool awardPoints_;
};

/// Today's challenge. Its hint and its clock belong to the day, not to one attempt.
class DailyFightMode : public GivenPuzzleMode {
public:
    DailyFightMode(GameDictionary fresh, std::string date)
        : GivenPuzzleMode(std::move(fresh)), date_(std::move(date)) {}

    PlayMode playMode() const override { return PlayMode::DailyFight; }
    std::string title(GameLevelType /*level*/) const override {
        return getLocalString("NEW_GAME_DIALOG_DAILY_CHALLENGE");
    }

    std::optional<GameDictionary> openingGame() override {
        // Uses the same test as `win`. Once the day no longer counts as a first win, its state is
        // put back to the defaults before it is read, so playing it again does not continue the
        // old clock and hint count.
        if (!isDailyFightFirstTime(date_))
            DailyFightState{.date = date_}.saveDailyFightDate();
        const DailyFightState state = DailyFightState::readDailyFightDate(date_);
        GameDictionary game = freshWith(state.hintCount, state.seconds);
        std::optional<GameDictionary> unfinished = unfinishedIn(game_files::unfinishedDaily());
        // The file may still hold another day's game, whose cells would not fit this puzzle, so
        // the date must match. Clock and hints come from the state even then.
        if (unfinished && unfinished->dailyDate == date_) {
            game.cells = std::move(unfinished->cells);
            game.errors = unfinished->errors;
        } else {
            removeUnlessHeld(game_files::unfinishedDaily());
        }
        return game;
    }

    GameDictionary restart(const GameDictionary& game) override {
        removeUnlessHeld(game_files::unfinishedDaily());
        // Restarting wins back neither time nor hints: a game restarted at 300 seconds goes on
        // from 300 with the same hint count.
        return freshWith(game.hints, game.seconds);
    }

    bool keep(GameDictionary game, bool isSolved) override {
        // Saved whether or not the game is solved and whatever `keepIn` returns, so the day's
        // clock does not depend on the unfinished file.
        saveCurrentDailyState(game);
        game.dailyDate = date_;
        return keepIn(game_files::unfinishedDaily(), game, isSolved);
    }

    // Stored at once instead of at the next `keep`, so a hint is counted even if the page closes
    // before that.
    void hintWasUsed(const GameDictionary& game) override { saveCurrentDailyState(game); }

    // A win again adds the day to the won days, should an earlier one have stored only the rest.
    WinOutcome win(const GameDictionary& game, Booking& booking) override {
        // Asked once, before the win is recorded, so that one answer decides both the recording
        // and the points.
        const bool isFirstWin = isDailyFightFirstTime(date_);
        if (isFirstWin)
            recordFirstDailyWin(date_, game.seconds);
        saveCurrentDailyState(game);
        // `FightMode` forms its mark the same way, so while a win of this date waits, a win in
        // either mode finds it paid.
        booking.mark = dayMark(date_);
        booking.addWonDay(date_);
        return {.viewType = ResultViewType::DailyFight, .awardPoints = isFirstWin, .dailyDate = date_};
    }

    std::string unfinishedFile() const override { return game_files::unfinishedDaily(); }

private:
    GameDictionary freshWith(int hints, int seconds) const {
        GameDictionary game = fresh();
        game.hints = hints;
        game.seconds = seconds;
        return game;
    }

    // Writes both values together, so `game` must carry the current hint count as well as the
    // clock.
    void saveCurrentDailyState(const GameDictionary& game) const {
        DailyFightState{.date = date_, .hintCount = game.hints, .seconds = game.seconds}.saveDailyFightDate();
    }

    std::string date_;
};

} // namespace

std::unique_ptr<GameMode> modes::fight(std::string_view gameText, const std::string& resumePath,
                                       GameLevelType level, bool awardPoints, const std::string& date) {
    // Null when `freshGame` makes no game of the text, and the page then gets no scene.
    std::optional<GameDictionary> game = GivenPuzzleMode::freshGame(gameText, level);
    return game ? std::make_unique<FightMode>(std::move(*game), resumePath, awardPoints, date) : nullptr;
}

std::unique_ptr<GameMode> modes::dailyFight(const std::string& date, std::string_view gameText) {
    // The caller gives no level here: today's challenge is always played as Expert.
    std::optional<GameDictionary> game = GivenPuzzleMode::freshGame(gameText, GameLevelType::Expert);
    return game ? std::make_unique<DailyFightMode>(std::move(*game), date) : nullptr;
}

} // namespace sudoku
