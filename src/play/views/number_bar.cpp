/*
 * Lays the number keys out in one or two rows within the strip between the two limits. Each
 * rebuild drops the old keys, so a reference from key() must not be kept across it.
 */
#include "play/views/number_bar.h"

#include "play/views/page_scale.h"

namespace sudoku {

namespace {

constexpr float fullKeyHeight = 180;
constexpr float gapBelowToolbar = 50;
constexpr float gapBetweenRows = 10;
constexpr float gapAboveTwoRows = 25;

struct KeyLayout {
    int rows;
    float keyWidth;
    float sideMargin;
};

KeyLayout keyLayoutFor(GridSizeType grid) {
    if (grid == GridSizeType::Six)
        return {1, 150 * pageScale(), 50 * pageScale()};
    return {grid == GridSizeType::Sixteen ? 2 : 1, 128 * pageScale(), 40 * pageScale()};
}

} // namespace

void NumberBar::rebuild(GridSizeType grid, NumberButtonDelegate& delegate) {
    const auto [rows, keyWidth, sideMargin] = keyLayoutFor(grid);
    const float gaps = rows == 2 ? gapBetweenRows + gapAboveTwoRows : 0;
    // When the strip is too low the keys get shorter. The size must be set before the position,
    // which reads the height.
    setSize({width(), std::min(top_ - bottom_, rows * fullKeyHeight * pageScale() + gaps)});
    setPosition(0, std::max(bottom_, top_ - gapBelowToolbar - height()));

    const int count = gridSizeFromType(grid);
    const int perRow = count / rows;
    const Size keySize(keyWidth, (height() - gaps) / rows);
    // This is the distance between left edges. Six keys at scale 1 on a width of 1080 give (1080 -
    // 100 - 150) / 5 = 166, so keys 150 wide stand 16 apart.
    const float step = (width() - 2 * sideMargin - keyWidth) / (perRow - 1);
    removeAllChildren();
    keys_.clear();
    for (int index = 0; index < count; ++index) {
        // Heights count upwards, so the first row, with 1 to 8 of 16, has one row below it.
        const int rowsBelow = rows - 1 - index / perRow;
        const Point corner(sideMargin + step * (index % perRow),
                           (keySize.height + gapBetweenRows) * rowsBelow);
        keys_.push_back(add<NumberButton>(index + 1, keySize, NumberButtonType::Normal,
                                          sudokuNumToCharacter(index + 1), &delegate, true, true));
        keys_.back()->setPosition(corner + keySize.center());
    }
}

} // namespace sudoku
