/*
 * Lays out ten square keys in two rows with a wide play key at the right, all sized from the given
 * width. Each key is handed its number and the same delegate.
 */
#include "editor/editor_keypad.h"

#include "board/number_button.h"
#include "engine/scene/label.h"
#include "play/views/page_scale.h"
#include "services/text/localizable_util.h"

namespace sudoku {
namespace {

constexpr int keysPerRow = 5;
constexpr float keyGap = 20;
constexpr float rowGap = 10;
/// In widths of a digit key.
constexpr int playKeySpan = 2;
constexpr float playFontSize = 100;
constexpr float playTextMargin = 20;

} // namespace

EditorKeypad::EditorKeypad(float width, NumberButtonDelegate& delegate) {
    // Five digit keys, five gaps and a play key two keys wide fill the width: 1080 gives (1080 -
    // 100) / 7 = 140, and a height of 300.
    const float keySide = (width - keysPerRow * keyGap) / (keysPerRow + playKeySpan);
    setSize({width, 2 * keySide + keyGap});
    addDigitKeys(keySide, delegate);
    addPlayKey({playKeySpan * keySide, height()}, delegate);
}

void EditorKeypad::addDigitKeys(float keySide, NumberButtonDelegate& delegate) {
    const Size size(keySide, keySide);
    for (int number = 0; number < 2 * keysPerRow; ++number) {
        const std::string text = number == eraseKey ? "X" : std::to_string(number);
        Node* key = add<NumberButton>(number, size, NumberButtonType::Normal, text, &delegate,
                                      /*useTtfFont=*/true, /*longPressEnabled=*/false);
        // Numbers 0 to 4 take the upper row and 5 to 9 the lower. With keys of 140, number 7 is in
        // column 2, so its corner is at (320, 0).
        const Point corner(number % keysPerRow * (keySide + keyGap),
                           number < keysPerRow ? keySide + rowGap : 0);
        key->setPosition(corner + size.center());
    }
}

void EditorKeypad::addPlayKey(Size size, NumberButtonDelegate& delegate) {
    auto* key = add<NumberButton>(playKey, size, NumberButtonType::Normal, getLocalString("PLAY"), &delegate,
                                  /*useTtfFont=*/false, /*longPressEnabled=*/false);
    // Positions are centres, so this sets the key flush with the right edge.
    key->setPosition(width() - size.width / 2, height() / 2);
    key->label()->setFontSize(std::floor(playFontSize * pageScale()));
    key->label()->shrinkToFit({size.width - 2 * playTextMargin, 0});
}

} // namespace sudoku
