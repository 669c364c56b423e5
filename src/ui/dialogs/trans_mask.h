#pragma once

#include "engine/scene/layer.h"

namespace sudoku {

/// An invisible layer over the page that reports the next touch and goes. The touch itself passes through.
class TransMaskNoFun : public Layer {
public:
    explicit TransMaskNoFun(std::function<void()> onTouch);
    static Ref<TransMaskNoFun> createLayer(std::function<void()> onTouch) {
        return make<TransMaskNoFun>(std::move(onTouch));
    }

    bool onTouchBegan(const Touch& touch) override;

private:
    std::function<void()> onTouch_;
};

} // namespace sudoku
