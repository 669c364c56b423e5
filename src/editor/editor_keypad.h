#pragma once

#include "engine/scene/layer.h"

namespace sudoku {

class NumberButtonDelegate;

/// The keys under the editor's board: the eraser and the nine digits in two rows, and a large play key beside
/// them. Placed by its bottom-left corner; its height follows from its width.
class EditorKeypad : public Layer {
public:
    // The numbers that the two keys without a digit report.
    static constexpr int eraseKey = 0;
    static constexpr int playKey = 10;

    EditorKeypad(float width, NumberButtonDelegate& delegate);

private:
    void addDigitKeys(float keySide, NumberButtonDelegate& delegate);
    void addPlayKey(Size size, NumberButtonDelegate& delegate);
};

} // namespace sudoku
