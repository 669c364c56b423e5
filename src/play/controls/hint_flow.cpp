/*
 * Answers a tap on the hint button by offering an ad, refusing, or giving a hint, and takes one
 * off the count only when a hint was given. The count is kept in the badge alone, so reading and
 * changing it go through the badge. An explained hint runs on after the tap: openSmartHint puts up
 * a layer that answers through the delegate methods below, which bring the banner back, restore
 * the highlights or enter the number.
 */
#include "play/controls/hint_flow.h"

#include "board/board_layer.h"
#include "play/controls/number_input.h"
#include "play/promotion/ads_policy.h"
#include "play/views/hint_state.h"
#include "play/views/play_view.h"
#include "play/views/toolbar.h"
#include "services/ads_util.h"
#include "services/audio_helper.h"
#include "services/storage/sd_user_default.h"
#include "services/storage/setting_factory.h"
#include "services/text/localizable_util.h"
#include "ui/dialogs/confirm_layer.h"
#include "ui/widgets/buttons.h"

namespace sudoku {

namespace {

constexpr const char* KCloseSmartHintFirstQury = "KCloseSmartHintFirstQury";
constexpr int KSmartHintNoticeDialogId = 2181;
constexpr float gapBelowBoard = 30;

// Passes its argument through, so that a reveal can be sounded and tested in one expression.
bool playedRevealSound(bool wasRevealed) {
    playSdSoundFile(wasRevealed ? "hint" : "invalid");
    return wasRevealed;
}

} // namespace

HintFlow::HintFlow(Node& page, const PlayView& view, const NumberInput& input,
                   std::function<void()> onHintUsed)
    : page_(page),
      board_(view.board()),
      badge_(view.toolbar().hintBadge()),
      input_(input),
      onHintUsed_(std::move(onHintUsed)) {
    view.toolbar().hintButton().setTapCallback([this] { hintBtnClicked(); });
}

void HintFlow::startWith(int hints, GameLevelType level) {
    badge_.setNumber(hints);
    isEasyEnoughToExplain_ = level == GameLevelType::Beginner || level == GameLevelType::Easy;
}

int HintFlow::hintsLeft() const {
    return badge_.getCurrentNumber();
}

// Sets the count to one whatever it was before; rewards do not add up.
void HintFlow::addReward() {
    badge_.setNumber(1);
}

// The ad badge is tested before the count, or else a badge at zero would only be refused. The
// explained hint is tried first, and the plain reveal only if that opens nothing. With 3 hints, a
// success by either way leaves 2, and onHintUsed_ runs after that, so it reads the new count.
void HintFlow::hintBtnClicked() {
    if (badge_.getCurrentType() == HintBadgeType::WatchAd) {
        AdsUtil::getInstance()->showReward(ads::getWinFlag());
    } else if (hintsLeft() == 0) {
        playSdSoundFile("invalid");
    } else if (openSmartHint() || playedRevealSound(board_.hintGrid())) {
        badge_.setNumber(hintsLeft() - 1);
        onHintUsed_();
    }
}

bool HintFlow::openSmartHint() {
    if (!isEasyEnoughToExplain_ || !isSettingOn(KSettingSmartHint))
        return false;
    const std::optional<SmhHintResult> hint = board_.hintGridSmart();
    if (!hint)
        return false;
    // From here on the hint is certain, so the sound, the hidden banner and the cleared board
    // happen only when a layer follows. restoreBannerAdv is the counterpart to hiding the banner.
    playSdSoundFile("btn");
    ads::hideAdvs();
    board_.clearAllSelect();
    board_.clearHighlightForAllNoteCell();
    const int roomBelowBoard = static_cast<int>(board_.frame().bottom() - gapBelowBoard);
    page_.addChild(SmartHintLayer::createLayer(this, roomBelowBoard, &board_, *hint));
    return true;
}

void HintFlow::restoreBannerAdv() {
    ads::showAdvs();
}

// Puts back highlights that openSmartHint cleared. A locked number goes before a selected cell,
// and with neither the board is left as it is.
void HintFlow::closeButtonClicked() {
    const CellPos selection = board_.getCurrentSelectPoint();
    if (const std::optional<int> locked = input_.lockedNumber())
        board_.updateSameNumberBackForNumber(*locked);
    else if (selection.isCell())
        board_.selectCell(selection.x, selection.y);
    tellOnceHowToTurnSmartHintsOff();
}

// With the page answering, its OK and close buttons sound as every other dialog's do; OK asks nothing more.
void HintFlow::tellOnceHowToTurnSmartHintsOff() {
    if (SdUserDefault::readInt(KCloseSmartHintFirstQury, 1) == 0)
        return;
    // Saved before the notice is shown, so it counts as told however the dialog is closed.
    SdUserDefault::saveInt(0, KCloseSmartHintFirstQury, true);
    page_.addChild(ConfirmLayer::create(getLocalString("smart_hint"), getLocalString("turn_off_smart_hint"),
                                        getLocalString("OK"), this, KSmartHintNoticeDialogId));
}

// The hint was counted when the dialog opened.
void HintFlow::applyNumButtonClicked(const SmhHintResult& hint) {
    playedRevealSound(board_.hintGrid(hint.hintX, hint.hintY));
    // The number may have been the last one missing. PlaySession clears the selection of a solved
    // board, and selecting here would bring it back; with a locked number no cell is selected
    // either.
    if (!input_.lockedNumber() && !board_.getBoardResult().solved)
        board_.selectCell(hint.hintX, hint.hintY);
}

} // namespace sudoku
