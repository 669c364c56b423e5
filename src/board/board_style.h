#pragma once

#include "engine/scene/label.h"
#include "services/levels.h"

// The lettering that all boards and number bars share.
namespace sudoku {

inline constexpr const char* numberFont = "fonts/font_n.ttf";
inline constexpr const char* boldNumberFont = "fonts/font_b.ttf";

/// The font size of a cell's number on a board of full width.
constexpr float numberFontSize(GridSizeType grid) {
    return grid == GridSizeType::Sixteen ? 60 : grid == GridSizeType::Six ? 180 : 120;
}

/// "1" to "9", then "A" to "G"; empty for 0.
std::string numToShowNum(int number);

/// The number in the boards' own font.
Ref<Label> createNumberLabel(int number, float fontSize, Color color);

} // namespace sudoku
