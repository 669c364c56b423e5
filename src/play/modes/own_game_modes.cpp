/*
 * Supplies the modes for a freely chosen game and for the editor's puzzle, along with the level
 * that the main page falls back on. The first keeps no game in memory: its layout, its opening
 * game and its saves all go through the one last-game file, so what `keep` writes is what
 * `openingGame` later reads. The second holds its puzzle in the base class and touches no file.
 * Neither closes the play page after a win.
 */
#include "play/files/game_files.h"
#include "play/files/win_book.h"
#include "play/modes/given_puzzle_mode.h"
#include "services/storage/sd_user_default.h"
#include "services/stored_keys.h"
#include "services/text/localizable_util.h"

// The two modes whose result page returns to the play page.
namespace sudoku {

namespace {

/// The main page. It plays whatever the player starts or loads there.
class NormalMode : public GameMode {
public:
    PlayMode playMode() const override { return PlayMode::Normal; }
    std::string title(GameLevelType level) const override { return getGameLevelStrBy(level); }

    // Reads the same file as `openingGame`, so the page is laid out for the game that is about to
    // appear on it. Without a usable file the grid follows the last played level.
    GridSizeType grid() const override {
        const std::optional<GameDictionary> game = GameDictionary::loadOrSetAside(game_files::lastGame());
        return game ? game->grid() : gridTypeFromLevel(lastPlayedLevel());
    }

    std::optional<GameDictionary> openingGame() override {
        return GameDictionary::loadOrSetAside(game_files::lastGame());
    }

    GameDictionary restart(const GameDictionary& game) override {
        // If no fresh game can be made from the text, the game comes back as it was, progress
        // included.
        return GameDictionary::fresh(game.gameText(), game.level).value_or(game);
    }

    // Loading a saved game that is already solved does not cost the player their unfinished one.
    bool keep(GameDictionary game, bool isSolved) override {
        if (!isSolved)
            return game.keepAt(game_files::lastGame());
        game.forgetUnkept(game_files::lastGame());
        return true;
    }

    WinOutcome win(const GameDictionary& game, Booking& booking) override {
        // The mark comes from the puzzle's text alone, so time, level and hints do not change it.
        booking.mark = gameMark(game.gameText());
        return {.viewType = ResultViewType::Play, .closesPlayPage = false};
    }

    std::string unfinishedFile() const override { return game_files::lastGame(); }
};

/// The editor's puzzle.
class TempFightMode : public GivenPuzzleMode {
public:
    explicit TempFightMode(GameDictionary fresh) : GivenPuzzleMode(std::move(fresh)) {}

    PlayMode playMode() const override { return PlayMode::TempFight; }
    std::string title(GameLevelType /*level*/) const override { return {}; }
    // True although nothing is written: false would report a failed save.
    bool keep(GameDictionary /*game*/, bool /*isSolved*/) override { return true; }
    // Pays no points and leaves the booking untouched; the view type stays at its default, Fight.
    WinOutcome win(const GameDictionary& /*game*/, Booking& /*booking*/) override {
        return {.awardPoints = false, .closesPlayPage = false};
    }
    std::string unfinishedFile() const override { return {}; }
};

} // namespace

std::unique_ptr<GameMode> modes::normal() {
    return std::make_unique<NormalMode>();
}

std::unique_ptr<GameMode> modes::tempFight(std::string_view gameText) {
    std::optional<GameDictionary> game = GivenPuzzleMode::freshGame(gameText, GameLevelType::Easy);
    return game ? std::make_unique<TempFightMode>(std::move(*game)) : nullptr;
}

GameLevelType lastPlayedLevel() {
    constexpr GameLevelType firstLevel = GameLevelType::Beginner;
    const int stored = SdUserDefault::readInt(KLastPlayLevelKey, static_cast<int>(firstLevel));
    // A stored number that is no known level yields Beginner, as a missing one does.
    return levelInfo(static_cast<GameLevelType>(stored), firstLevel).level;
}

} // namespace sudoku
