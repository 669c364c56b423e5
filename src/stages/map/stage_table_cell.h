#pragma once

#include "puzzle_engine/core/random.h"
#include "ui/themed.h"

#include <array>

namespace sudoku {

class StageStone;
class StageTimes;

inline constexpr int stagesPerRow = 15;

class SudokuChallengeItemDelegate {
public:
    /// Any stage may be tapped, a locked one too.
    virtual void itemClicked(int row, int indexInRow) = 0;

protected:
    ~SudokuChallengeItemDelegate() = default;
};

/// One screen of the stage map: stepping stones that wind upwards between two banks, past two islets.
class StageTableCell : public Node {
public:
    StageTableCell(SudokuChallengeItemDelegate& delegate, Size size);

    /// Also draws new lots for the islets.
    void updateWith(const StageTimes& bestTimes, int currentStage, int row);

private:
    /// Where a point of the 1440-wide design lies in this row: the path narrows with the screen, and is
    /// centred on a wide one, but keeps its heights.
    Point placeOf(Point design) const;
    void chooseDecorations();

    int row_ = 0;
    puzzle::Random random_;
    std::array<ThemedSprite*, 2> decorations_{};
    std::array<StageStone*, stagesPerRow> stones_{};
};

} // namespace sudoku
