/*
 * Draws one row of a pack's page. The constructor makes the three cards and their buttons once,
 * and updateWith() then gives them the pictures, colours and texts of whichever row is wanted.
 */
#include "stages/trophies/trophy_puzzle_cell.h"

#include "play/views/page_scale.h"
#include "services/utility.h"
#include "stages/progress/pack_progress.h"
#include "stages/step_looks.h"
#include "ui/lists/row_button.h"

namespace sudoku {
namespace {

constexpr float designRowHeight = 470;
constexpr Size designCardSize{380, 430};
/// The space beside the cards is shared out as two gaps, and two margins of two gaps each.
constexpr int gapsPerRow = 6;
constexpr float iconRise = 10;
constexpr float labelGap = 20;
constexpr float labelFontSize = 48;

constexpr StepLooks looks{
    .done = {"trophy-puzzle-item-passed.png", ColorDef::getTrophyDetailCellPassedColor},
    .current = {"trophy-puzzle-item-fight.png", ColorDef::getTrophyDetailCellFightColor},
    .locked = {"trophy-puzzle-item-locked.png", ColorDef::getTrophyDetailCellLockedColor},
};

} // namespace

float TrophyPuzzleCell::rowHeight() {
    return designRowHeight * pageScale();
}

TrophyPuzzleCell::TrophyPuzzleCell(TrophyPuzzleDelegate& delegate) {
    setSize({visibleSize().width, rowHeight()});
    // On a wide screen the cards widen; on a narrow one they are scaled down whole.
    const Size card(designCardSize.width * std::max(width() / designWidth, 1.0F), designCardSize.height);
    const Size shown = card * pageScale();
    // Cards shown 380 wide in a row of 1260 leave 120, so a gap is 20 and a margin 40.
    const float gap = (width() - slotsPerRow * shown.width) / gapsPerRow;

    for (int slot = 0; slot < slotsPerRow; ++slot) {
        // Slot 1 is in the middle; the others lie a card and a gap to either side.
        const Point center = size().center() + Point((slot - 1) * (shown.width + gap), 0);
        slots_[slot] = addCard(card, center);
        Button* button = add<RowButton>(shown);
        button->setPosition(center);
        // row_ is read at the tap, so a refilled cell reports its present row. The delegate is
        // held by reference and must outlive the cell.
        button->setTapCallback([this, &delegate, slot] { delegate.puzzleItemClicked(row_, slot); });
    }
}

TrophyPuzzleCell::Slot TrophyPuzzleCell::addCard(Size size, Point center) {
    Node* card = add<ThemedNineSlice>("trophy-puzzle-item-back.png", size);
    // The card scales its children with it, so the icon and label below are placed in unscaled
    // units.
    card->setScale(pageScale());
    card->setPosition(center);

    auto* icon = card->add<ThemedSprite>(looks.locked.picture);
    icon->setPosition(size.center() + Point(0, iconRise));
    auto* label = card->add<ThemedLabel>("", labelFontSize, looks.locked.textColor);
    // The label is placed by its centre, hence the half line: its top is labelGap below the icon.
    label->setPosition(size.width / 2,
                       icon->frame().bottom() - labelGap - Typesetter::lineHeight(labelFontSize) / 2);
    return {card, icon, label};
}

void TrophyPuzzleCell::updateWith(const PackProgress& progress, int row) {
    row_ = row;
    for (int slot = 0; slot < slotsPerRow; ++slot) {
        // Row 2, slot 1 is puzzle 7, which shows as 8 until it has a best time.
        const int index = row * slotsPerRow + slot;
        const auto& [card, icon, label] = slots_[slot];
        card->setVisible(index < progress.puzzleCount());
        // The last row may be part empty; leaving here keeps bestTime() from being asked for a
        // puzzle past the end.
        if (!card->isVisible())
            continue;
        const StepLooks::Look& look = looks[stepState(index, progress.passedCount())];
        const std::optional<int> time = progress.bestTime(index);
        icon->setImage(look.picture);
        label->setColorRole(look.textColor);
        label->setText(time ? Utility::getTimeByInerval(*time) : std::to_string(index + 1));
    }
}

} // namespace sudoku
