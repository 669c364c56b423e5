/*
 * Puts the folder of a theme in front of a picture's name.
 */
#include "services/theme/image_path.h"

#include "services/theme/app_theme.h"
#include "services/theme/vesk_user_default.h"
#include "services/utility.h"

#include <array>

namespace sudoku {

std::string getImagePathWidthName(std::string_view name) {
    // Indexed by the numeric value of AppTheme, so the order has to match that enum.
    static constexpr std::array folders{"image/default/", "image/sunset/", "image/midnight/"};
    // The list is keyed without extensions: "hint-btn.png" is looked up as "hint-btn".
    const bool hasVariants =
        VeskUserDefault::getInstance()->getBoolForKey(Utility::deletePathExtension(name));
    std::string path = folders[static_cast<std::size_t>(hasVariants ? currentTheme() : AppTheme::Default)];
    path += name;
    return path;
}

} // namespace sudoku
