#pragma once

#include "stages/progress/ladder.h"
#include "ui/lists/row_button.h"
#include "ui/themed.h"

namespace sudoku {

/// One stage on the map: its number on a stone, with a marker above the current stage and the best time
/// under a solved one.
class StageStone : public RowButton {
public:
    StageStone();

    void show(int number, StepState state, std::optional<int> bestTime);

private:
    void addTimeBox();

    ThemedSprite* back_;
    ThemedLabel* numberLabel_;
    Node* marker_;
    Node* timeBox_ = nullptr;
    Label* timeLabel_ = nullptr;
};

} // namespace sudoku
