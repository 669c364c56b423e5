/*
 * Turns numbers into the text and labels that boards show; 0 becomes an empty text, hence a blank
 * label.
 */
#include "board/board_style.h"

namespace sudoku {

std::string numToShowNum(int number) {
    return number == 0 ? std::string() : sudokuNumToCharacter(number);
}

Ref<Label> createNumberLabel(int number, float fontSize, Color color) {
    Ref<Label> label = make<Label>(numToShowNum(number), fontSize, color);
    label->setFontFile(numberFont);
    return label;
}

} // namespace sudoku
