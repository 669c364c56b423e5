/*
 * Lays out one page of the map: two banks, two decorations and fifteen stones. The constructor
 * places the banks and stones for good, while updateWith gives the cell a row, refreshes each
 * stone and moves the decorations, so one cell can serve different rows in turn.
 */
#include "stages/map/stage_table_cell.h"

#include "engine/scene/layout.h"
#include "play/views/page_scale.h"
#include "stages/map/stage_stone.h"
#include "stages/progress/stage_times.h"

namespace sudoku {
namespace {

// In stage order from the bottom up, in design coordinates; each entry is the centre of the stone
// with the same index.
constexpr std::array<Point, stagesPerRow> stagePoints{{
    {1083, 158},
    {820, 313},
    {545, 418},
    {307, 588},
    {350, 849},
    {610, 954},
    {862, 1092},
    {1077, 1274},
    {820, 1407},
    {532, 1512},
    {300, 1682},
    {337, 1943},
    {597, 2048},
    {848, 2186},
    {1064, 2378},
}};

/// Each decoration stands on one of its two points.
constexpr std::array<std::array<Point, 2>, 2> decorationPoints{{
    {{{228, 1360}, {228, 2308}}},
    {{{1276, 606}, {1276, 1288}}},
}};
constexpr int decorationPictureCount = 8;

std::string decorationName(int number) {
    return "bj" + std::to_string(number) + ".png";
}

} // namespace

StageTableCell::StageTableCell(SudokuChallengeItemDelegate& delegate, Size size)
    : random_(runtime().clock().randomSeed()) {
    setSize(size);
    Node* leftEdge = add<ThemedSprite>("guanka-list-left.png");
    leftEdge->setPosition(leftEdge->width() / 2, height() / 2);
    // Placed by the left bank's width, so both pictures have to be equally wide to sit flush with
    // the edges.
    add<ThemedSprite>("guanka-list-right.png")->setPosition(width() - leftEdge->width() / 2, height() / 2);

    for (ThemedSprite*& decoration : decorations_) {
        // The first picture only fills the place until updateWith draws one.
        decoration = add<ThemedSprite>(decorationName(0));
        decoration->setScale(pageScale());
    }
    for (int index = 0; index < stagesPerRow; ++index) {
        StageStone* stone = stones_[index] = add<StageStone>();
        stone->setScale(pageScale());
        stone->setPosition(placeOf(stagePoints[index]));
        // The position is captured by value, but row_ is read at the moment of the tap, so a
        // reused cell reports its present row. The delegate is held by reference and has to
        // outlive the cell.
        stone->setTapCallback([this, &delegate, index] { delegate.itemClicked(row_, index); });
    }
}

void StageTableCell::updateWith(const StageTimes& bestTimes, int currentStage, int row) {
    row_ = row;
    for (int index = 0; index < stagesPerRow; ++index) {
        // Stages count from 0 here and from 1 on the stone: row 2, index 3 is stage 33 and shows
        // 34.
        const int stage = row * stagesPerRow + index;
        stones_[index]->show(stage + 1, stepState(stage, currentStage), bestTimes.best(stage));
    }
    chooseDecorations();
}

Point StageTableCell::placeOf(Point design) const {
    // On a page 720 wide with a scale of 0.5, the design's x of 1083 becomes 360 + 363 * 0.5 =
    // 541.5.
    return {width() / 2 + (design.x - designWidth / 2) * pageScale(), design.y};
}

void StageTableCell::chooseDecorations() {
    for (std::size_t index = 0; index < decorations_.size(); ++index) {
        ThemedSprite* decoration = decorations_[index];
        // The picture is set before aligning, because the pictures may differ in size and the
        // alignment goes by the edges.
        decoration->setImage(decorationName(random_.below(decorationPictureCount)));
        const Point foot = placeOf(decorationPoints[index][random_.below(2)]);
        alignCenterX(decoration, foot.x);
        alignBottom(decoration, foot.y);
    }
}

} // namespace sudoku
