#include "play/controls/error_rules.h"

#include "board/board_layer.h"
#include "play/controls/number_input.h"
#include "play/promotion/ads_policy.h"
#include "play/views/play_view.h"
#include "play/views/status_bar.h"
#include "services/ads_util.h"
#include "services/audio_helper.h"
#include "services/storage/setting_factory.h"
#include "services/text/localizable_util.h"
#include "ui/dialogs/trans_mask.h"
#include "ui/widgets/buttons.h"

namespace sudoku {

namespace {

/// The server may change it at any moment.
int maximumErrors() {
    return AdsUtil::getInstance()->maxErrorCount();
}

/// The two answers of a check, told apart when OK is tapped.
enum CheckDialogId { KCheckErrorsDialogId = 2178, KCheckCleanDialogId = 2179 };

} // namespace

ErrorRules::ErrorRules(Node& page, const PlayView& view, NumberInput& input, std::function<void()> onRestart)
    : page_(page),
      board_(view.board()),
      statusBar_(view.statusBar()),
      input_(input),
      onRestart_(std::move(onRestart)) {
    statusBar_.checkButton().setTapCallback([this] { menuFunctionCheck(); });
}

void ErrorRules::startWith(int errorCount) {
    errorCount_ = errorCount;
    showErrorLimitDialogIfNeeded();
}

// A counter that already stands at the maximum brings the dialog only with the next wrong number.
void ErrorRules::didNotifyErrorLimitChanged() {
    board_.setIsErrorLimit(isSettingOn(KSettingErrorLimit));
    showOrHideCheckButton();
}

void ErrorRules::showOrHideCheckButton() {
    errorCount_ = std::min(errorCount_, maximumErrors());
    if (isSettingOn(KSettingErrorLimit))
        statusBar_.showErrorCount(errorCount_, maximumErrors());
    else
        statusBar_.showCheckButton();
}

void ErrorRules::showErrorLimitDialogIfNeeded() {
    showOrHideCheckButton();
    if (!isSettingOn(KSettingErrorLimit) || errorCount_ < maximumErrors() || isDialogOpen_)
        return;
    // The finger that painted the last mistake may still be on the board.
    if (input_.lockedNumber())
        board_.setTouchOnceDisable(true);
    isDialogOpen_ = true;
    page_.addChild(ErrorLimitLayer::create(getLocalString("game_over_dialog_title"),
                                           formatLocalString("game_over_dialog_body", maximumErrors()),
                                           getLocalString("game_over_dialog_button_second_chance"),
                                           getLocalString("NEW_GAME_DIALOG_RESTART"), this));
}

void ErrorRules::secondChance() {
    playSdSoundFile("btn");
    isDialogOpen_ = false;
    startWith(0);
}

void ErrorRules::continuePlayPuzzleFromErrorLimit() {
    secondChance();
    ads::showFullAds();
}

void ErrorRules::restartPlayPuzzleFromErrorLimit() {
    secondChance();
    onRestart_();
}

void ErrorRules::menuFunctionCheck() {
    playSdSoundFile("btn");
    if (input_.lockedNumber())
        input_.releaseLockAndRepaint();
    const int wrongNumbers = board_.checkError();
    const bool isClean = wrongNumbers == 0;
    // Answered by the page in both cases, so that OK and close sound like every other dialog's buttons.
    page_.addChild(ConfirmLayer::create(getLocalString("CHECK_BOARD_TITLE"),
                                        formatLocalString("CHECK_BOARD_ERROR", wrongNumbers),
                                        getLocalString(isClean ? "OK" : "CHECK_BOARD_SHOW_ERROR"), this,
                                        isClean ? KCheckCleanDialogId : KCheckErrorsDialogId));
    ads::showFullAdsByChance();
}

void ErrorRules::didDialogOKClicked(int dialogId) {
    if (dialogId != KCheckErrorsDialogId)
        return;
    board_.showCheckError();
    page_.add<TransMaskNoFun>([this] { board_.updateAllBoard(); });
}

} // namespace sudoku
