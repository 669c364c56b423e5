#pragma once

#include "engine/scene/layer.h"

namespace sudoku {

class Label;
class ThemedSprite;

enum class HintBadgeType { Count, WatchAd };

/// The badge on the hint button, placed by its bottom-left corner, and the only keeper of the hints left.
/// With none left it offers a rewarded ad for as long as the host has one ready.
class HintState : public Layer {
public:
    HintState();
    static Ref<HintState> createState() { return make<HintState>(); }

    /// Less than none counts as none.
    void setNumber(int number);
    int getCurrentNumber() const { return currentNumber_; }
    HintBadgeType getCurrentType() const { return currentType_; }

private:
    void updateUi();

    int currentNumber_;
    HintBadgeType currentType_ = HintBadgeType::Count;
    ThemedSprite* adBackground_;
    ThemedSprite* countBackground_;
    Label* adLabel_;
    Label* numberLabel_;
};

} // namespace sudoku
