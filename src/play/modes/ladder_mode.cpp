#include "engine/data/kept_file.h"
#include "play/files/game_files.h"
#include "play/guanka_item.h"
#include "play/modes/given_puzzle_mode.h"
#include "services/text/localizable_util.h"

namespace sudoku {

namespace {

/// What tells the stages from a trophy pack.
struct Ladder {
    PlayMode mode;
    ResultViewType viewType;
    /// The one file for an unfinished game.
    std::string path;
    /// Whether replaying a solved puzzle takes that file over.
    bool keepsReplays;
};

/// Puzzles that a source hands out one after another.
class LadderMode : public GivenPuzzleMode {
public:
    LadderMode(Ladder ladder, GuankaSourceDelegate& source, GuankaItem item, GameDictionary fresh)
        : GivenPuzzleMode(std::move(fresh)),
          ladder_(std::move(ladder)),
          source_(source),
          item_(std::move(item)) {}

    PlayMode playMode() const override { return ladder_.mode; }
    std::string title(GameLevelType /*level*/) const override {
        return getLocalString("LEVEL") + ' ' + std::to_string(item_.index + 1);
    }

    // The game never writes a number that is none of the source's puzzles, so such a file is set aside
    // before anything takes its place.
    std::optional<GameDictionary> openingGame() override {
        std::optional<GameDictionary> game = GameDictionary::loadOrSetAside(ladder_.path);
        if (game && !(game->index >= 0 && game->index <= item_.lastIndex)) {
            GameDictionary::keeperOf(ladder_.path).setAside();
            game.reset();
        }
        if (!game || game->index != item_.index || game->gameText() != fresh().gameText())
            return fresh();
        game->level = fresh().level;
        game->hints = std::min(game->hints, challengeHints);
        return game;
    }

    Advance advance() override {
        std::optional<GuankaItem> item = source_.getGuankaAtIndex(item_.index + 1);
        if (!item)
            return Advance::NoneOffered;
        std::optional<GameDictionary> game = freshGame(item->puzzleText, item->level);
        if (!game)
            return Advance::Malformed;
        item_ = std::move(*item);
        setFresh(std::move(*game));
        return Advance::Moved;
    }

    bool keep(GameDictionary game, bool isSolved) override {
        game.index = item_.index;
        if (!(item_.isCurrent || ladder_.keepsReplays))
            return true;
        return keepIn(ladder_.path, game, isSolved);
    }

    WinOutcome win(const GameDictionary& game, Booking& booking) override {
        const WinOutcome outcome{.viewType = ladder_.viewType,
                                 .awardPoints = item_.isCurrent,
                                 .hasNext = item_.index < item_.lastIndex};
        source_.puzzleWon({.index = item_.index, .seconds = game.seconds}, booking);
        // Where no next puzzle takes its place, this one can be restarted, but only as a replay.
        item_.isCurrent = false;
        return outcome;
    }

    std::string unfinishedFile() const override { return ladder_.path; }

private:
    Ladder ladder_;
    GuankaSourceDelegate& source_;
    GuankaItem item_;
};

std::unique_ptr<GameMode> makeLadderMode(Ladder ladder, int index, GuankaSourceDelegate& source) {
    GuankaItem item = source.getGuankaAtIndex(index).value_or(GuankaItem());
    std::optional<GameDictionary> game = GivenPuzzleMode::freshGame(item.puzzleText, item.level);
    if (!game)
        return nullptr;
    return std::make_unique<LadderMode>(std::move(ladder), source, std::move(item), std::move(*game));
}

} // namespace

std::unique_ptr<GameMode> modes::guanka(int index, GuankaSourceDelegate& source) {
    return makeLadderMode({.mode = PlayMode::Guanka,
                           .viewType = ResultViewType::Guanka,
                           .path = game_files::unfinishedStage(),
                           .keepsReplays = false},
                          index, source);
}

std::unique_ptr<GameMode> modes::trophyFight(int index, GuankaSourceDelegate& source,
                                             const std::string& resumePath) {
    return makeLadderMode({.mode = PlayMode::TrophyFight,
                           .viewType = ResultViewType::Trophy,
                           .path = resumePath,
                           .keepsReplays = true},
                          index, source);
}

} // namespace sudoku
