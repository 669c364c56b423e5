/*
 * Shows one of two faces of the hint badge, a count or an ad offer, chosen from the number of
 * hints and whether a rewarded ad is ready. Both faces are built once and then only shown or
 * hidden. Setting a number and a change in the ads end in the same refresh.
 */
#include "play/views/hint_state.h"

#include "engine/scene/layout.h"
#include "play/files/game_dictionary.h"
#include "services/ads_util.h"
#include "services/notifications.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "ui/themed.h"

namespace sudoku {

namespace {

constexpr float numberFontSize = 30;
constexpr float adFontSize = 25;
constexpr float adTextMargin = 8;
constexpr const char* enabledImage = "hint-enable-back.png";
constexpr const char* disabledImage = "hint-disable-back.png";

} // namespace

HintState::HintState()
    : currentNumber_(newGameHints),
      adBackground_(add<ThemedSprite>("adv-back.png")),
      countBackground_(add<ThemedSprite>(enabledImage)),
      adLabel_(
          add<ThemedLabel>(getLocalString("MAIN_PAGE_BTN_ADV"), adFontSize, ColorDef::getCommonBlueColor)),
      numberLabel_(add<ThemedLabel>("", numberFontSize, ColorDef::getHintNumberLabelColor)) {
    // The ad picture gives the badge its size, and the placing below reads that size, so this must
    // come first.
    setSize(adBackground_->size());
    centerInParent(adBackground_);
    adLabel_->shrinkToFit({width() - 2 * adTextMargin, 0});
    centerInParent(adLabel_);
    countBackground_->setPosition(countBackground_->width() / 2, height() / 2);
    numberLabel_->setPosition(countBackground_->position());
    observe(KNotificationRewardAdsChanged, [this] { updateUi(); });
    updateUi();
}

void HintState::setNumber(int number) {
    currentNumber_ = std::max(number, 0);
    updateUi();
}

void HintState::updateUi() {
    // A negative number was stored as 0, so testing for 0 is enough. With 0 hints and no ad ready,
    // the disabled picture shows a "0".
    const bool offersAd = currentNumber_ == 0 && AdsUtil::getInstance()->isRewardReady();
    currentType_ = offersAd ? HintBadgeType::WatchAd : HintBadgeType::Count;
    adBackground_->setVisible(offersAd);
    adLabel_->setVisible(offersAd);
    countBackground_->setVisible(!offersAd);
    countBackground_->setImage(currentNumber_ > 0 ? enabledImage : disabledImage);
    numberLabel_->setVisible(!offersAd);
    numberLabel_->setText(std::to_string(currentNumber_));
}

} // namespace sudoku
