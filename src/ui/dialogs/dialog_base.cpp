/*
 * Gives both dialog layers the same z-order and has them swallow the touches that their
 * onTouchBegan() accepts.
 */
#include "ui/dialogs/dialog_base.h"

#include "services/theme/color_def.h"

namespace sudoku {

DialogBase::DialogBase() : maskLayer_(add<ColorLayer>(ColorDef::getDialogMaskColorBlack())) {
    setTouchMode(TouchMode::Swallowing);
    setZOrder(dialogZOrder);
}

DialogBase2::DialogBase2(Size size) : Layer(size) {
    setTouchMode(TouchMode::Swallowing);
    setZOrder(dialogZOrder);
}

} // namespace sudoku
