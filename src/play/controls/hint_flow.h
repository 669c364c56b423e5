#pragma once

#include "play/smart_hint/smart_hint_layer.h"
#include "services/levels.h"
#include "ui/dialogs/confirm_layer.h"

namespace sudoku {

class HintState;
class NumberInput;
class PlayView;

/// What the hint button does: reveals the selected cell, has an easy puzzle's next step explained, or trades
/// a rewarded ad for a hint. A hint that shows nothing costs nothing.
class HintFlow final : private SmartHintLayerDelegate, private ConfirmLayerDelegate {
public:
    HintFlow(Node& page, const PlayView& view, const NumberInput& input, std::function<void()> onHintUsed);

    /// For a game just loaded.
    void startWith(int hints, GameLevelType level);
    int hintsLeft() const;
    void addReward();

private:
    void hintBtnClicked();
    bool openSmartHint();

    void restoreBannerAdv() override;
    void closeButtonClicked() override;
    void applyNumButtonClicked(const SmhHintResult& hint) override;
    void tellOnceHowToTurnSmartHintsOff();
    void didDialogOKClicked(int /*dialogId*/) override {}

    Node& page_;
    BoardLayer& board_;
    HintState& badge_;
    const NumberInput& input_;
    std::function<void()> onHintUsed_;
    bool isEasyEnoughToExplain_ = false;
};

} // namespace sudoku
