#pragma once

#include "services/single_instance.h"
#include "services/stored_keys.h"

#include <map>
#include <string>
#include <string_view>

namespace sudoku {

/// The integer settings with their defaults: held in memory, because every colour asks for the theme, and
/// written through to the user-data store on each change. Safe on any thread.
class SettingFactory : public SingleInstance<SettingFactory> {
public:
    SettingFactory();

    static SettingFactory* instance() { return getInstance(); }

    /// 0 for a key that is no setting.
    int getValueForKey(std::string_view key) const;
    void setValueForKey(std::string_view key, int value);

private:
    void addSetting(std::string_view key, int fallback);

    /// Guarded by the store's lock.
    std::map<std::string, int, std::less<>> values_;
};

inline bool isSettingOn(std::string_view key) {
    return SettingFactory::instance()->getValueForKey(key) != 0;
}

} // namespace sudoku
