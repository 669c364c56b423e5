#pragma once

#include "stages/progress/trophy.h"
#include "stages/trophies/three_across_table.h"
#include "ui/themed.h"

namespace sudoku {

class TrophyChallengeDelegate {
public:
    /// Any place on a desk may be tapped, an empty one too.
    virtual void itemClicked(const Trophy& trophy) = 0;

protected:
    ~TrophyChallengeDelegate() = default;
};

/// A row of the trophy room: three trophies on a desk, with their titles on its front. A won trophy has its
/// title on a plate, clear in the themes whose desk carries the title's colour, and the one to win next has
/// it between arrows.
class TrophyTableCell : public Node {
public:
    static float rowHeight();

    TrophyTableCell(TrophyChallengeDelegate& delegate, TrophyType type);

    /// `count` is the number of trophies on the tab.
    void updateWith(int count, int row);

private:
    struct Slot {
        /// Holds the others.
        Node* group = nullptr;
        ThemedSprite* picture = nullptr;
        Node* plate = nullptr;
        ThemedLabel* title = nullptr;
        Node* arrows = nullptr;
    };

    void addSlot(Node& stand, int slot);
    Trophy trophyIn(int slot) const { return {type_, row_ * slotsPerRow + slot}; }

    TrophyChallengeDelegate& delegate_;
    TrophyType type_;
    int row_ = 0;
    std::array<Slot, slotsPerRow> slots_;
};

} // namespace sudoku
