#pragma once

#include "engine/scene/layer.h"
#include "puzzle_engine/hints/smh_hint_result.h"

namespace sudoku {

class BoardLayer;

/// Told how the smart-hint dialog was left, once its panel has slid away. The back key tells nothing.
class SmartHintLayerDelegate {
public:
    /// Follows either of the other two.
    virtual void restoreBannerAdv() = 0;
    virtual void closeButtonClicked() = 0;
    virtual void applyNumButtonClicked(const SmhHintResult& hint) = 0;

protected:
    ~SmartHintLayerDelegate() = default;
};

/// The dialog that explains a smart hint in three pages. Add it to the board's parent.
class SmartHintLayer : public Layer {
public:
    /// `height` is the room below the board; the delegate may be null. Null without a board.
    static Ref<SmartHintLayer> createLayer(SmartHintLayerDelegate* delegate, int height,
                                           const BoardLayer* board, const SmhHintResult& hint);
};

} // namespace sudoku
