/*
 * Keeps the settings as a list of items and serves them to a table as its source. The list is
 * filled once, in the constructor, before the table first loads, and its indices are the table's
 * indices from then on. A touch either flips a stored setting and redraws that row, or runs the
 * item's action to open another page. The error limit is remembered at the start and compared when
 * the page is left.
 */
#include "pages/settings/setting_scene.h"

#include "engine/runtime.h"
#include "pages/about/about_scene.h"
#include "pages/settings/setting_cell.h"
#include "services/ads_util.h"
#include "services/audio_helper.h"
#include "services/notifications.h"
#include "services/storage/setting_factory.h"
#include "services/stored_keys.h"
#include "services/text/localizable_util.h"
#include "ui/page_router.h"
#include "ui/widgets/header_layer.h"

#include <algorithm>

namespace sudoku {
namespace {

/// From the top down. The game reads a setting without a notification each time it needs it.
std::vector<SettingItem> switchItems() {
    const auto text = getLocalString;
    return {
        {text("SETTING_NAME_SOUND"), {}, KSettingSoundEffectEnable, KNotficationChangedSoundEffect},
        {text("SETTING_NAME_TIMER"), {}, KSettingTimerEnable, KNotficationChangedTimer},
        {text("SETTING_NUMBER_INPUT_FIRST_TITLE"), text("SETTING_NUMBER_INPUT_FIRST_DESC"),
         KSettingNumberInputFirst, KNotficationChangedNumberInputFirst},
        {text("smart_hint"), text("smart_hint_desc"), KSettingSmartHint},
        {text("game_over_settings_title"),
         formatLocalString("game_over_settings_body", AdsUtil::getInstance()->maxErrorCount()),
         KSettingErrorLimit},
        {text("SETTING_HIDE_USED_NUM_TITLE"), text("SETTING_HIDE_USED_NUM_DESC"), KSettingHideUsedNumber,
         KNotficationChangedHideUsedNum},
        {text("SETTING_NAME_SHOW_DUPLICATES"), text("SETTING_DESC_SHOW_DUPLICATES"), KSettingShowDuplicate,
         KNotficationChangedShowDuplicate},
        {text("SETTING_NAME_SHOW_AREA"), text("SETTING_DESC_SHOW_AREA"), KSettingShowArea,
         KNotficationChangedShowArea},
        {text("SETTING_NAME_SHOW_SAME_NUMBER"), text("SETTING_DESC_SHOW_SAME_NUMBER"), KSettingShowSameNum,
         KNotficationChangedShowSameNum},
        {text("SETTING_AUTO_REMOVE_NOTE_TITLE"), text("SETTING_AUTO_REMOVE_NOTE_DESC"),
         KSettingAutoRemoveNote},
    };
}

// The new value is stored before the notification goes out, so a listener that reads the setting
// finds it changed.
void flipSwitch(const SettingItem& item) {
    SettingFactory::instance()->setValueForKey(item.key, isSettingOn(item.key) ? 0 : 1);
    if (item.notification)
        runtime().notifications().post(item.notification);
}

} // namespace

// The error limit is read before the player can touch a switch, which makes it the value that
// goback compares with.
SettingScene::SettingScene() : hadErrorLimit_(isSettingOn(KSettingErrorLimit)) {
    // Has to come before the reload below, which needs the items for the number and heights of the
    // rows.
    initItems();
    const Node* header = addHeader(getLocalString("SETTING_PAGE_TITLE"));
    add<TableView>(Size(width(), header->frame().bottom()), static_cast<TableSource&>(*this))->reload();
}

void SettingScene::goback() {
    // Its item carries no notification, so flipSwitch stays silent and this is where the change is
    // posted. Switching from off to on and back to off posts nothing; ending on posts 1, and
    // ending off after starting on posts 0.
    if (const bool hasErrorLimit = isSettingOn(KSettingErrorLimit); hasErrorLimit != hadErrorLimit_)
        runtime().notifications().post(KNotficationChangeErrorLimit, hasErrorLimit ? 1 : 0);
    SceneBase2::goback();
}

void SettingScene::initItems() {
    items_ = switchItems();
    // These items leave the key null, which is what makes rowTouched run their action, so an item
    // without a key must have one.
    items_.push_back({.title = getLocalString("SETTING_NAME_FEEDBACK"),
                      .action = [this] { pushPageOnce([] { return pageRouter().feedback(); }); }});
    items_.push_back({.title = getLocalString("SETTING_NAME_ABOUT"),
                      .action = [this] { pushPageOnce(AboutScene::createScene); }});
    // The items are listed from the top down, but the table counts from the bottom. Of the twelve,
    // the sound switch moves from index 0 to 11 and the about page ends at 0.
    std::ranges::reverse(items_);
}

float SettingScene::rowHeight(int index) const {
    return SettingCell::heightFor(items_[index]);
}

Ref<Node> SettingScene::createRow() {
    // The cell is empty until fillRow gives it an item, so any cell can serve a plain or a
    // described row.
    return make<SettingCell>();
}

void SettingScene::fillRow(Node& row, int index) {
    static_cast<SettingCell&>(row).updateCellWithItem(items_[index], width());
}

void SettingScene::rowTouched(Node& row, int index) {
    playSdSoundFile("btn");
    const SettingItem& item = items_[index];
    if (item.isSwitch()) {
        flipSwitch(item);
        // Redraws only this row, to show the other switch picture. Its height depends on the
        // description alone, so the table needs no reload.
        fillRow(row, index);
    } else {
        item.action();
    }
}

} // namespace sudoku
