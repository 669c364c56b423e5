#pragma once

#include "engine/scene/layer.h"

#include <string>

namespace sudoku {

class HintState;
class ImageTextButton;
class ThemedSprite;

/// The tools under the board: undo, erase, notes with their switch, and the hint with its badge. Whoever
/// answers a button sets its callback.
class Toolbar : public Layer {
public:
    Toolbar();

    ImageTextButton& undoButton() const { return *undoButton_; }
    ImageTextButton& eraseButton() const { return *eraseButton_; }
    ImageTextButton& noteButton() const { return *noteButton_; }
    ImageTextButton& hintButton() const { return *hintButton_; }
    HintState& hintBadge() const { return *hintBadge_; }

    void showNoteMode(bool isOn);

private:
    ImageTextButton* addTool(const std::string& name, const char* textKey);
    void spreadTools();
    void placeNoteSwitch();
    void placeHintBadge();

    ImageTextButton* undoButton_;
    ImageTextButton* eraseButton_;
    ImageTextButton* noteButton_;
    ImageTextButton* hintButton_;
    ThemedSprite* noteSwitch_;
    HintState* hintBadge_;
};

} // namespace sudoku
