/*
 * Ties one game together: the view, the number input, the error rules, the hints and the clock.
 * load spreads a stored game over these parts, and currentGame gathers it from them again, so the
 * parts hold the present values and the session keeps only the level and whether the game is
 * solved. The board reports back through the notify and timer methods, and changed settings arrive
 * through observers.
 */
#include "play/controls/play_session.h"

#include "board/board_layer.h"
#include "engine/runtime.h"
#include "play/dialogs/pause_mask_layer.h"
#include "play/views/cube_ctl.h"
#include "play/views/status_bar.h"
#include "play/views/timer_layer.h"
#include "services/audio_helper.h"
#include "services/notifications.h"
#include "services/play_layer.h"
#include "services/storage/setting_factory.h"

namespace sudoku {

// Members are built in the order of their declaration, not of this list: view_ must come before
// input_, and both before errors_ and hints_, which are given references to them.
PlaySession::PlaySession(Node& page, MainPageHeaderType headerType, MainPageHeadLayerDelegate& headerDelegate,
                         GridSizeType grid, Events events)
    : page_(page),
      onWin_(std::move(events.onWin)),
      view_(page, headerType, grid,
            {.header = headerDelegate, .board = *this, .onPause = [this] { pauseGame(); }}),
      input_(view_),
      errors_(page, view_, input_, std::move(events.onRestartWanted)),
      hints_(page, view_, input_, std::move(events.onHintUsed)) {
    observeSettings();
    // Applies the stored setting once, since the observer tells only of later changes.
    didNotifyTimerChanged();
    clock().startTimer();
}

void PlaySession::observeSettings() {
    const auto observe = [this](const char* name, auto handler) {
        observers_.push_back(
            runtime().notifications().observe(name, [handler](const std::any&) { handler(); }));
    };
    // Handlers drop the notification's payload and read the settings anew. The change of hidden
    // numbers is observed twice, once to refresh the keys and once, in the loop, to release the
    // lock and repaint.
    observe(KNotficationChangedTimer, [this] { didNotifyTimerChanged(); });
    observe(KNotficationChangeErrorLimit, [this] { errors_.didNotifyErrorLimitChanged(); });
    observe(KNotficationChangeMaxErrorLimitNum, [this] { errors_.showErrorLimitDialogIfNeeded(); });
    observe(KNotficationChangedHideUsedNum, [this] { input_.updateKeys(); });
    for (const char* name :
         {KNotficationChangedShowDuplicate, KNotficationChangedShowArea, KNotficationChangedShowSameNum,
          KNotficationChangedNumberInputFirst, KNotficationChangedHideUsedNum})
        observe(name, [this] { input_.releaseLockAndRepaint(); });
}

// The order matters. isSolved_ is reset and the clock enabled before the cells go in, because the
// board may report a solved game, which must be able to switch the clock off again. The errors
// follow the cells, as a count at the limit opens a dialog at once.
void PlaySession::load(const GameDictionary& game, std::string_view title, bool animate) {
    level_ = game.level;
    isSolved_ = false;
    view_.setBoard(game.grid());
    view_.statusBar().setTitle(title);
    input_.setNumberBoard(game.grid());
    hints_.startWith(game.hints, game.level);
    clock().stopTimer();
    clock().setTimerStartSeconds(game.seconds);
    clock().enableTimer(true);
    view_.board().updateWithSudoku(game.cells, isSettingOn(KSettingErrorLimit), animate);
    willUpdateCubeWith({});
    errors_.startWith(game.errors);
    timerResume();
}

// Empty until the first load, so there is nothing to store before a game exists.
std::optional<GameDictionary> PlaySession::currentGame() const {
    if (!level_)
        return std::nullopt;
    return GameDictionary{.cells = view_.board().getBoard(),
                          .level = *level_,
                          .seconds = clock().getTimerBySeconds(),
                          .hints = hints_.hintsLeft(),
                          .errors = errors_.errorCount()};
}

void PlaySession::willUpdateCubeWith(const std::vector<int>& boxIndexes) {
    view_.statusBar().boxProgress().updateCellWith(boxIndexes);
}

void PlaySession::notifyGameResultToMainPage(const GameResult& result, bool byPlayer) {
    // Runs for unsolved results too, as any change may use up a number or free it again.
    input_.updateKeys();
    // The flag is set only by a solved result, and only the first one since load goes on. A board
    // solved, undone and solved again therefore wins once.
    if (!result.solved || std::exchange(isSolved_, true))
        return;
    clock().enableTimer(false);
    view_.board().clearAllSelect();
    // A game that is solved without the player's doing stops the clock but brings neither the
    // sound nor onWin_.
    if (byPlayer) {
        playSdSoundFile("win");
        onWin_();
    }
}

// A number of -1 means that no key is locked.
NumberState PlaySession::getNumberState() const {
    return {.number = input_.lockedNumber().value_or(-1), .isNote = input_.isNoteMode()};
}

TimerLayer& PlaySession::clock() const {
    return view_.statusBar().clock();
}

void PlaySession::didNotifyTimerChanged() {
    clock().setVisible(isSettingOn(KSettingTimerEnable));
}

void PlaySession::timerPause() {
    clock().stopTimer();
}

void PlaySession::timerResume() {
    // A paused game must stay paused when something else asks the clock to go on, so the mask on
    // the page is checked first.
    if (!page_.childByTag(KPauseMaskTag))
        clock().startTimer();
}

// The cells go too, so that the puzzle cannot be studied while the clock stands.
void PlaySession::pauseGame() {
    playSdSoundFile("btn");
    page_.add<PauseMaskLayer>([this] { resumeGame(); });
    view_.board().pauseBoard();
}

void PlaySession::resumeGame() {
    playSdSoundFile("btn");
    // Starts the clock directly, since timerResume would do nothing if the mask were still on the
    // page when its callback runs.
    clock().startTimer();
    view_.board().resumeBoard();
}

} // namespace sudoku
