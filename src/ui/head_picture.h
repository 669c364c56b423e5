#pragma once

#include <string>

namespace sudoku {

inline constexpr int headPictureCount = 12;
inline constexpr int noHeadPicture = -1;

/// The image name of a player's head picture; any index that has none gives the default head.
inline std::string headPictureName(int index) {
    if (index < 0 || index >= headPictureCount)
        return "default-head.png";
    return "p" + std::to_string(index) + ".png";
}

} // namespace sudoku
