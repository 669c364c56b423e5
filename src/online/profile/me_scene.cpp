/*
 * Shows the account panel above a scrolling column of statistics cards. A login or a new head
 * picture replaces the whole panel, while the cards are made once and only refreshed. The head
 * picture chosen on the selection page comes back through the shared headChoice_, and a
 * notification tells this page to look at it.
 */
#include "online/profile/me_scene.h"

#include "engine/widgets/scroll_view.h"
#include "online/account/login_scene.h"
#include "online/account/reg_infor_select_scene.h"
#include "online/profile/profile_panel.h"
#include "online/profile/statistics_card.h"
#include "online/views/page_parts.h"
#include "services/account.h"
#include "services/audio_helper.h"
#include "services/notifications.h"
#include "services/stats/score_utility.h"
#include "services/text/localizable_util.h"
#include "ui/head_picture.h"
#include "ui/widgets/header_layer.h"

namespace sudoku {
namespace {

constexpr float cardGap = 40;
// 670 for the card and 40 for the gap make 710.
constexpr float cardPitch = StatisticsCard::cardHeight + cardGap;

} // namespace

MeScene::MeScene() : header_(addHeader(getLocalString("ME"))) {
    addCards();
    updatePageData();
    observe(KNotificationLoginSucceed, [this] { updatePageData(); });
    observe(KNotificationChangeHeadIcon, [this] { headIconChangedObserver(); });
}

void MeScene::addCards() {
    auto* list = add<ScrollView>(Size(width(), areaBelowHeader().height - ProfilePanel::panelHeight));
    list->setContentSize({width(), levelCount * cardPitch});
    // Cards are placed from the top down. Nine levels make the content 6390 high, so the first
    // card stands at 5680 and the last at 0, each with its gap above it.
    float bottom = list->contentSize().height;
    for (const LevelInfo& info : levelTable) {
        auto* card = list->content()->add<StatisticsCard>(
            info.level, [this, level = info.level] { showDialogWith(level); });
        bottom -= cardPitch;
        card->setPosition(0, bottom);
        // didDialogOKClicked finds a card by its level's number, so levelTable must list the
        // levels in the order of their values, starting from 0.
        cards_.push_back(card);
    }
}

void MeScene::updatePageData() {
    // The panel reads the login state and the head picture only when it is made, so it has to be
    // replaced rather than updated.
    if (panel_)
        panel_->removeFromParent();
    panel_ = add<ProfilePanel>(ProfilePanel::Actions{.changeHead = [this] { changeHeadBtnClicked(); },
                                                     .logIn = [this] { startLogin(); }});
    hangBelow(panel_, header_, 0);
    for (StatisticsCard* card : cards_)
        card->refresh();
}

void MeScene::changeHeadBtnClicked() {
    playSdSoundFile("btn");
    pushPageOnce([this] {
        return RegInforSelectScene::createScene(headChoice_, RegInforSelectType::Head,
                                                KNotificationChangeHeadIcon);
    });
}

void MeScene::startLogin() {
    // A login that succeeds is noticed through the observer of KNotificationLoginSucceed, which
    // rebuilds the panel.
    playSdSoundFile("btn");
    openRegistration(*this);
}

void MeScene::headIconChangedObserver() {
    const int head = headChoice_->headIndex;
    // No choice, or the picture already in use, needs neither saving nor a request.
    if (head == noHeadPicture || head == SdUserDefault::readInt(KHeadIndex, noHeadPicture))
        return;
    // Saved before the update, because the new panel reads its picture from KHeadIndex.
    SdUserDefault::saveInt(head, KHeadIndex, true);
    updatePageData();
    // The picture stays on this device whatever the server answers.
    if (isLoggedIn())
        updateHeadTask_.get(serverUrl(updateHeadAction(head, userToken())), nullptr);
}

// The level travels as the dialog's id and is cast back when the player confirms, so no member has
// to remember which card was tapped.
void MeScene::showDialogWith(GameLevelType level) {
    playSdSoundFile("btn");
    addChild(ConfirmLayer::create("", formatLocalString("ME_SCENE_RESET_CONFIRM", getGameLevelStrBy(level)),
                                  getLocalString("ME_SCENE_RESET_BTN_TITLE"), this, static_cast<int>(level)));
}

void MeScene::didDialogOKClicked(int dialogId) {
    ScoreUtility::getInstance()->updateUserStatus(static_cast<GameLevelType>(dialogId), 0, 0, 0);
    cards_.at(dialogId)->refresh();
}

} // namespace sudoku
