#pragma once

#include "stages/trophies/three_across_table.h"
#include "ui/themed.h"

#include <array>

namespace sudoku {

class PackProgress;

class TrophyPuzzleDelegate {
public:
    /// Any place of a row may be tapped, an empty one too.
    virtual void puzzleItemClicked(int row, int index) = 0;

protected:
    ~TrophyPuzzleDelegate() = default;
};

/// A row of a pack's page: three cards, each with its puzzle's state and its best time, or else its number.
class TrophyPuzzleCell : public Node {
public:
    static float rowHeight();

    explicit TrophyPuzzleCell(TrophyPuzzleDelegate& delegate);

    void updateWith(const PackProgress& progress, int row);

private:
    struct Slot {
        Node* card = nullptr;
        ThemedSprite* icon = nullptr;
        ThemedLabel* label = nullptr;
    };

    Slot addCard(Size size, Point center);

    int row_ = 0;
    std::array<Slot, slotsPerRow> slots_;
};

} // namespace sudoku
