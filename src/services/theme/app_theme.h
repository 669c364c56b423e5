#pragma once

namespace sudoku {

/// The values are those of the setting KSettingAppThemeKey.
enum class AppTheme { Default, Sunset, Midnight };

/// A stored value that is no theme counts as midnight.
AppTheme currentTheme();

} // namespace sudoku
