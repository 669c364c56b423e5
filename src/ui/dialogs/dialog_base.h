#pragma once

#include "engine/scene/layer.h"

namespace sudoku {

/// The back key removes the topmost of a page's direct children with this tag.
inline constexpr int KDialogTag = 543335;
inline constexpr int dialogZOrder = 40;

/// A modal layer: it darkens the whole page and takes every touch that its own children leave. It has no
/// tag; a dialog that the back key may close sets KDialogTag.
class DialogBase : public Layer {
public:
    DialogBase();
    static Ref<DialogBase> createBase() { return make<DialogBase>(); }

    bool onTouchBegan(const Touch&) override { return true; }

protected:
    /// The dark mask, for a dialog that wants another colour or none.
    ColorLayer* maskLayer() const { return maskLayer_; }

private:
    ColorLayer* maskLayer_;
};

/// A panel without a mask that takes only the touches that begin inside it.
class DialogBase2 : public Layer {
public:
    explicit DialogBase2(Size size);
    static Ref<DialogBase2> createBase(Size size) { return make<DialogBase2>(size); }

    bool onTouchBegan(const Touch& touch) override { return contains(touch.location); }
};

} // namespace sudoku
