/*
 * Reads the theme setting afresh on each call, so a changed setting holds from the next call on.
 */
#include "services/theme/app_theme.h"

#include "services/storage/setting_factory.h"

namespace sudoku {

AppTheme currentTheme() {
    const auto theme = static_cast<AppTheme>(SettingFactory::instance()->getValueForKey(KSettingAppThemeKey));
    return theme == AppTheme::Default || theme == AppTheme::Sunset ? theme : AppTheme::Midnight;
}

} // namespace sudoku
