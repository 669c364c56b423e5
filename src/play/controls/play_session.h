#pragma once

#include "board/board_delegates.h"
#include "play/controls/error_rules.h"
#include "play/controls/hint_flow.h"
#include "play/controls/number_input.h"
#include "play/files/game_dictionary.h"
#include "play/views/play_view.h"

namespace sudoku {

class TimerLayer;

/// The game on the play page, the same in every mode: puts a game on the views, reads it back from them,
/// passes the board's reports on to the controls, and runs the clock and the pause.
class PlaySession final : private PlayPageEventDelegate {
public:
    struct Events {
        /// The player's last move has solved the board.
        std::function<void()> onWin;
        std::function<void()> onHintUsed;
        std::function<void()> onRestartWanted;
    };

    /// Builds the page's views, with an empty board.
    PlaySession(Node& page, MainPageHeaderType headerType, MainPageHeadLayerDelegate& headerDelegate,
                GridSizeType grid, Events events);

    /// Replaces the whole game in play.
    void load(const GameDictionary& game, std::string_view title, bool animate);
    /// None before the first load.
    std::optional<GameDictionary> currentGame() const;
    bool isSolved() const { return isSolved_; }

    void timerPause();
    /// A game that the player paused stays paused.
    void timerResume();

    PlayView& view() { return view_; }
    NumberInput& input() { return input_; }
    HintFlow& hints() { return hints_; }

private:
    void willUpdateCubeWith(const std::vector<int>& boxIndexes) override;
    void notifyGameResultToMainPage(const GameResult& result, bool byPlayer) override;
    void notifyInputErrorEvent() override { errors_.notifyInputErrorEvent(); }
    void notifyNumberBarRestartToNormal() override { input_.restartNumberBarToDefaultNormal(); }
    NumberState getNumberState() const override;
    bool isNumberInputFirst() const override { return input_.lockedNumber().has_value(); }
    bool isGameInNoteMode() const override { return input_.isNoteMode(); }

    TimerLayer& clock() const;
    void observeSettings();
    void didNotifyTimerChanged();
    void pauseGame();
    void resumeGame();

    Node& page_;
    std::function<void()> onWin_;
    PlayView view_;
    NumberInput input_;
    ErrorRules errors_;
    HintFlow hints_;
    /// Set by the first load.
    std::optional<GameLevelType> level_;
    bool isSolved_ = false;
    std::vector<Subscription> observers_;
};

} // namespace sudoku
