/*
 * Tells a tap from a drag by comparing the list's scroll offset at the start and the end of a
 * touch.
 */
#include "ui/lists/row_button.h"

#include "engine/widgets/scroll_view.h"

namespace sudoku {

bool RowButton::onTouchBegan(const Touch& touch) {
    if (!Button::onTouchBegan(touch))
        return false;
    touchBeganOffset_ = listOffset();
    return true;
}

void RowButton::onTouchEnded(const Touch& touch) {
    // From offset 100, ending at 180 is a tap and at 181 is not. Only the net movement counts.
    if (std::abs(listOffset() - touchBeganOffset_) <= KCellTapTolerance)
        Button::onTouchEnded(touch);
    else
        Button::onTouchCancelled(touch);
}

float RowButton::listOffset() const {
    for (const Node* node = parent(); node; node = node->parent()) {
        if (const auto* list = dynamic_cast<const ScrollView*>(node))
            return list->offset();
    }
    return 0;
}

} // namespace sudoku
