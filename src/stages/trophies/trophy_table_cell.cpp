/*
 * Draws one row of the trophy room. The constructor lays out a desk and three slots in the
 * pictures' own units on a stand, which is then scaled as a whole. After that updateWith() only
 * changes pictures, texts, colours and visibility, so nothing moves when the cell is given another
 * row. Taps go to the delegate for any slot, and it is the delegate that decides whether a trophy
 * is there to open.
 */
#include "stages/trophies/trophy_table_cell.h"

#include "engine/scene/layout.h"
#include "play/views/page_scale.h"
#include "services/theme/image_path.h"
#include "stages/step_looks.h"
#include "ui/lists/row_button.h"

namespace sudoku {
namespace {

constexpr const char* deskImage = "trophy-desk.png";
constexpr const char* sampleTrophyImage = "trophy/trophy-light-1.png";
constexpr float trophyScale = 360.0F / 560;
/// How far a trophy's foot reaches down onto the desk.
constexpr float deskOverlap = 55;

constexpr float titleFontSize = 42;
constexpr float titleY = 120;
/// Leaves room for the longest title, so that the arrows never have to move.
constexpr Trophy widestTitled{.index = 998};
constexpr Size plateSize{304, 68};
constexpr float arrowGap = 8;
constexpr float arrowMargin = 10;

// Colours only: the picture comes from the trophy itself in updateWith().
constexpr StepLooks looks{
    .done = {.textColor = ColorDef::getTrophyRoomLabelPassed},
    .current = {.textColor = ColorDef::getTrophyRoomLabelFight},
    .locked = {.textColor = ColorDef::getTrophyRoomLabelLocked},
};

Size trophySize() {
    // The size of this one picture sets the layout of all slots and the row's height.
    return pictureSize(getImagePathWidthName(sampleTrophyImage)) * trophyScale;
}

/// The desk with its trophies, before scaling.
Size standSize() {
    const Size desk = pictureSize(getImagePathWidthName(deskImage));
    return {desk.width, desk.height + trophySize().height};
}

/// Around the title, which never shrinks: each arrow keeps its gap from the widest title and its margin from
/// the stand's ends, and the pair stays centred on the title, even where a long translation then has an arrow
/// reach over its end.
Node* addArrows(Node& parent, const Label& title, float standWidth) {
    Node* arrows = parent.add<Node>();
    Node* left = arrows->add<ThemedSprite>("trophy-arrow-left.png");
    Node* right = arrows->add<ThemedSprite>("trophy-arrow-right.png");
    const float titleX = title.position().x;
    float leftX = titleX - title.width() / 2 - arrowGap - left->width() / 2;
    float rightX = titleX + title.width() / 2 + arrowGap + right->width() / 2;
    // The second arrow mirrors the first about the title. With arrows 40 wide and a title 200 wide
    // at 150, leftX comes to 22 and is raised to 20 + 10 = 30, and rightX goes from 278 to 270.
    if (leftX < left->width() / 2 + arrowMargin) {
        leftX = left->width() / 2 + arrowMargin;
        rightX = 2 * titleX - leftX;
    } else if (rightX > standWidth - arrowMargin - right->width() / 2) {
        rightX = standWidth - arrowMargin - right->width() / 2;
        leftX = 2 * titleX - rightX;
    }
    left->setPosition(leftX, title.position().y);
    right->setPosition(rightX, title.position().y);
    return arrows;
}

} // namespace

float TrophyTableCell::rowHeight() {
    return standSize().height * pageScale();
}

TrophyTableCell::TrophyTableCell(TrophyChallengeDelegate& delegate, TrophyType type)
    : delegate_(delegate), type_(type) {
    setSize({visibleSize().width, rowHeight()});
    Node* stand = add<Layer>(standSize());
    stand->setScale(pageScale());
    centerInParent(stand);

    Node* desk = stand->add<ThemedSprite>(deskImage);
    // Puts the desk at the stand's foot, with the trophies' height free above it.
    desk->setPosition(desk->size().center());
    for (int slot = 0; slot < slotsPerRow; ++slot)
        addSlot(*stand, slot);
}

void TrophyTableCell::addSlot(Node& stand, int slot) {
    const Size trophy = trophySize();
    // The outer trophies touch the stand's ends: a stand of 1000 and trophies of 300 give a pitch
    // of 350 and centres at 150, 500 and 850.
    const float pitch = (stand.width() - trophy.width) / (slotsPerRow - 1);
    // With a desk 200 high and trophies of 300 the stand is 500 and the centre 295, so the foot is
    // at 145, 55 below the desk's top.
    const Point center(trophy.width / 2 + slot * pitch, stand.height() - trophy.height / 2 - deskOverlap);

    auto& [group, picture, plate, title, arrows] = slots_[slot];
    group = stand.add<Node>();
    picture = group->add<ThemedSprite>(sampleTrophyImage);
    picture->setScale(trophyScale);
    picture->setPosition(center);
    plate = group->add<ThemedNineSlice>("trophy-title-plate.png", plateSize);
    plate->setPosition(center.x, titleY);
    title = group->add<ThemedLabel>(widestTitled.title(), titleFontSize, looks.current.textColor);
    title->setPosition(plate->position());
    arrows = addArrows(*group, *title, stand.width());

    // A child of the stand and not of the group, so it stays when updateWith() hides an empty
    // slot's group.
    Button* button = stand.add<RowButton>(trophy);
    button->setPosition(center);
    button->setTapCallback([this, slot] { delegate_.itemClicked(trophyIn(slot)); });
}

void TrophyTableCell::updateWith(int count, int row) {
    // Set before the loop, as trophyIn() works out its index from it.
    row_ = row;
    for (int slot = 0; slot < slotsPerRow; ++slot) {
        const Trophy trophy = trophyIn(slot);
        // Asked anew at each fill, so that a reload shows a trophy just won.
        const StepState state = stepState(trophy.index, wonTrophyCount(type_));
        const auto& [group, picture, plate, title, arrows] = slots_[slot];
        // On a tab of 40, row 13 shows trophy 39 and hides the slots of 40 and 41.
        group->setVisible(trophy.index < count);
        picture->setImage(trophy.pictureName(state == StepState::Done));
        plate->setVisible(state == StepState::Done);
        title->setText(trophy.title());
        title->setColorRole(looks[state].textColor);
        arrows->setVisible(state == StepState::Current);
    }
}

} // namespace sudoku
