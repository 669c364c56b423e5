/*
 * Loads the settings once, on construction, and afterwards answers from memory. A change goes to
 * the map and, through SdUserDefault, to the store.
 */
#include "services/storage/setting_factory.h"

#include "engine/core/user_data.h"
#include "engine/runtime.h"
#include "services/storage/sd_user_default.h"

namespace sudoku {

SettingFactory::SettingFactory() {
    addSetting(KResourceExtractedSucc1, 0);
    addSetting(KResourceExtractedSucc3, 0);
    addSetting(KSettingSoundEffectEnable, 1);
    addSetting(KSettingTimerEnable, 1);
    addSetting(KSettingNumberInputFirst, 0);
    addSetting(KSettingSmartHint, 0);
    addSetting(KSettingShowDuplicate, 1);
    addSetting(KSettingShowSameNum, 1);
    addSetting(KSettingShowArea, 1);
    addSetting(KSettingAutoRemoveNote, 1);
    addSetting(KSettingHideUsedNumber, 1);
    addSetting(KSettingAppThemeKey, 0);
    addSetting(KSettingErrorLimit, 1);
    addSetting(KTrophyTabIndex, 1);
}

int SettingFactory::getValueForKey(std::string_view key) const {
    // Waits while another thread holds the store's lock, as during an SdUserDefault::Batch.
    const auto lock = runtime().userData().lock();
    const auto setting = values_.find(key);
    return setting == values_.end() ? 0 : setting->second;
}

void SettingFactory::setValueForKey(std::string_view key, int value) {
    // One lock spans both steps, so no other change comes between them; saveInt locks again, which
    // the recursive lock allows.
    const auto lock = runtime().userData().lock();
    // A key that the constructor did not list is added here, and reads back from then on.
    values_[std::string(key)] = value;
    SdUserDefault::saveInt(value, key, true);
}

void SettingFactory::addSetting(std::string_view key, int fallback) {
    values_[std::string(key)] = SdUserDefault::readInt(key, fallback);
}

} // namespace sudoku
