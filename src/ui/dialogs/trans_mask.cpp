/*
 * On the first touch it runs the callback, if any, removes itself and returns false so as not to
 * claim the touch.
 */
#include "ui/dialogs/trans_mask.h"

#include "ui/dialogs/dialog_base.h"

namespace sudoku {

TransMaskNoFun::TransMaskNoFun(std::function<void()> onTouch) : onTouch_(std::move(onTouch)) {
    setTouchMode(TouchMode::Sharing);
    setZOrder(dialogZOrder);
}

bool TransMaskNoFun::onTouchBegan(const Touch&) {
    if (onTouch_)
        onTouch_();
    removeFromParent();
    return false;
}

} // namespace sudoku
