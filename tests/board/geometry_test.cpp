/*
 * Checks where the cells of a board lie, and how touches zoom, pan and tap it. Rows count from the
 * top while y grows upwards, so row 0 has the greatest y. The gesture tests send presses, moves
 * and lifts to one BoardGesture: a lift returns a point only for a tap, and the zoom holds what
 * the fingers did before.
 */
#include "board/board_util.h"
#include "board/rules/board_gesture.h"

#include <gtest/gtest.h>

namespace sudoku {
namespace {

TEST(BoardGeometry, LeavesRoomForThinAndThickLines) {
    // Thick lines are 8 wide and thin ones 4: 9 * 111 + 4 * 8 + 6 * 4 = 1055. Cell (2, 5)
    // therefore starts at x = 8 + 2 * (111 + 4) = 238, and its centre is at 293.5.
    const BoardUtil nine({1055, 1055}, GridSizeType::Nine);
    EXPECT_EQ(nine.cellSize(), 111);
    EXPECT_EQ(nine.getPosFromIndexCenter(0, 0), Point(63.5, 991.5));
    EXPECT_EQ(nine.getPosFromIndexCenter(2, 5), Point(293.5, 412.5));

    const BoardUtil six({1240, 1244}, GridSizeType::Six);
    EXPECT_EQ(six.cellFrame(3, 1), Rect(624, 832, 200, 200));
    EXPECT_EQ(BoardUtil({1048, 1048}, GridSizeType::Sixteen).getPosFromIndexCenter(4, 0), Point(298, 1010));
}

TEST(BoardGeometry, FindsTheCellUnderAPointOrTheNearest) {
    for (const BoardUtil& board :
         {BoardUtil({1240, 1244}, GridSizeType::Six), BoardUtil({1055, 1055}, GridSizeType::Nine),
          BoardUtil({1048, 1048}, GridSizeType::Sixteen)}) {
        const int last = board.side() - 1;
        const Point towardsCorner = Point(1, 1) * (board.cellSize() / 2 - 10);
        for (int index = 0; index < board.side() * board.side(); ++index) {
            const CellPos place = board.getPosFromArrayIndex(index);
            EXPECT_EQ(board.cellAt(board.cellFrame(place).center() + towardsCorner), place);
            EXPECT_EQ(board.cellAt(board.cellFrame(place).center() - towardsCorner), place);
        }
        EXPECT_EQ(board.cellAt({-500, -500}), (CellPos{0, last}));
        // 1e12 divided by the cell size is still too large for an int, so the index must be
        // limited before it is converted.
        EXPECT_EQ(board.cellAt({1e12, 1e12}), (CellPos{last, 0}));
    }
}

class Gesture : public testing::Test {
protected:
    void move(int id, Point place) { gesture.move(std::vector<BoardGesture::Finger>{{id, place}}); }

    // The fingers start 200 apart and end 200 * factor apart. Neither lift may count as a tap.
    void pinch(float factor) {
        gesture.press({0, {100, 500}});
        gesture.press({1, {300, 500}});
        move(1, {100 + 200 * factor, 500});
        EXPECT_FALSE(gesture.lift({1, {100 + 200 * factor, 500}}));
        EXPECT_FALSE(gesture.lift({0, {100, 500}}));
    }

    BoardGesture gesture{Size(1000, 1000)};
    // Must come after gesture, from which it is initialised.
    const BoardZoom& zoom = gesture.zoom();
};

TEST_F(Gesture, ZoomAndPanNeverUncoverTheBoard) {
    pinch(1.5);
    gesture.press({0, {100, 900}});
    move(0, {900, 100});
    gesture.lift({0, {900, 100}});
    // The centre is where the board's middle is drawn. At 1.5 the board is 1500 wide, so its
    // middle can lie between 250 and 750 at most.
    EXPECT_EQ(zoom.center(), Point(750, 250));

    pinch(2);
    EXPECT_FLOAT_EQ(zoom.scale(), 1.9F);
    pinch(0.25);
    EXPECT_EQ(zoom.scale(), 1);
    EXPECT_EQ(zoom.center(), Point(500, 500));
}

TEST_F(Gesture, ATapEndsNearItsStartAndHitsWhatIsDrawnThere) {
    pinch(1.5);
    gesture.press({0, {200, 500}});
    move(0, {240, 500});
    move(0, {210, 500});
    // The drag has moved the middle to 510, so the finger at 210 is over 500 + (210 - 510) / 1.5 =
    // 300. The detour to 240 does not matter.
    EXPECT_NEAR(gesture.lift({0, {210, 500}}).value().x, 300, 0.01);

    gesture.press({0, {200, 500}});
    move(0, {216, 500});
    EXPECT_FALSE(gesture.lift({0, {216, 500}}));
    // The pan of 10 from the tap stays, and 16 more are added.
    EXPECT_EQ(zoom.center(), Point(526, 500));
}

TEST_F(Gesture, StrayFingersBlockItUntilAllHaveLifted) {
    pinch(1.5);
    const std::vector<std::vector<Point>> strayTouches{
        {{-50, 500}}, {{500, 500}, {-50, 500}}, {{500, 500}, {600, 500}, {700, 500}}};
    for (const std::vector<Point>& places : strayTouches) {
        for (int id = 0; id < std::ssize(places); ++id)
            gesture.press({id, places[id]});
        move(0, {400, 400});
        for (int id = static_cast<int>(places.size()) - 1; id > 0; --id)
            EXPECT_FALSE(gesture.lift({id, places[id]}));
        move(0, {300, 300});
        // This finger lifts exactly where it was pressed, which would be a tap had no stray touch
        // come before.
        EXPECT_FALSE(gesture.lift({0, places[0]}));
        EXPECT_EQ(zoom.scale(), 1.5);
        EXPECT_EQ(zoom.center(), Point(500, 500));
    }
    gesture.press({0, {500, 500}});
    EXPECT_TRUE(gesture.lift({0, {500, 500}}));
}

} // namespace
} // namespace sudoku
