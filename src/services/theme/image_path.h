#pragma once

#include <string>
#include <string_view>

namespace sudoku {

/// The resource path of a picture such as "hint-btn.png": in the current theme's folder when the picture
/// has a variant per theme, else in the default one.
std::string getImagePathWidthName(std::string_view name);

} // namespace sudoku
