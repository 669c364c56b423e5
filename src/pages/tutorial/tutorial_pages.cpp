/*
 * Draws the tutorial's pictures by stacking nodes down a page: a title near the top, then a board
 * and, depending on the picture, text or mock controls, each placed below the one before. Speech
 * bubbles come last, because their tips are computed from the frames of nodes already laid out.
 * The page must therefore have its final size before a draw function is called. Coordinates are
 * the page's own, with y growing upwards.
 */
#include "pages/tutorial/tutorial_pages.h"

#include "board/board_layer_show.h"
#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "pages/tutorial/mock_ups.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"

namespace sudoku::tutorial {
namespace {

constexpr const char* samplePuzzle =
    "980600031007000000600540000000008374000060000000000902032007400040300010000000000";
// Column 2, row 3, counted from zero. The sample puzzle leaves this cell empty, so a picture can
// show it blank, filled or with notes.
constexpr CellPos exampleCell{2, 3};
constexpr int exampleNumber = 5;

constexpr float titleFontSize = 80;
constexpr float textFontSize = 60;
constexpr float titleInset = 130;
constexpr float gapBelowTitle = 70;
constexpr float gapAboveControls = 90;
constexpr float narrowGap = 20;
constexpr float fullBoardSide = 1340;

constexpr float fullBubbleWidth = 900;
constexpr float bubblePadding = 40;
/// How far a bubble reaches beyond its arrow on the nearer side.
constexpr float bubbleOverhang = 140;
constexpr float eraseArrowDip = 8;

enum class Pointing { Up, Down };

Node* addTitle(Node& page, std::string_view key) {
    auto* title = page.add<ThemedLabel>(getLocalString(key), titleFontSize, ColorDef::getCommonBlueColor);
    title->shrinkToFit({page.width() - 2 * bubblePadding, 0});
    alignCenterX(title, page.width() / 2);
    alignTop(title, page.height() - titleInset);
    return title;
}

// Returns a plain pointer even when the caller passed a temporary: the page holds the node from
// here on, so the pointer is good for as long as the node stays on the page.
Node* addCenteredBelow(Node& page, const Ref<Node>& node, const Node* above, float gap) {
    page.addChild(node);
    alignCenterX(node.get(), page.width() / 2);
    placeBelow(node.get(), above, gap);
    return node.get();
}

BoardLayerShow* addBoard(Node& page, const Node* above, float gap) {
    // Leaves 10 free on either side of a narrower page: a width of 1080 gives a side of 1060,
    // while 1600 gives the full 1340.
    const float side = std::min(fullBoardSide, page.width() - narrowGap);
    const Ref<BoardLayerShow> board = BoardLayerShow::create({}, {side, side});
    board->updateWithSudoku(samplePuzzle);
    addCenteredBelow(page, board, above, gap);
    return board.get();
}

/// A speech bubble whose arrow ends at `tip`. It spreads towards the middle of the page.
void addBubble(Node& page, std::string_view key, Point tip, Pointing pointing) {
    const float width = fullBubbleWidth * scaleForWidth(page.width());
    const auto text = make<ThemedLabel>(getLocalString(key), textFontSize, ColorDef::getHelpWindowTextColor);
    // The width is set before the height is read, so that the bubble is made tall enough for the
    // text as laid out at that width.
    text->setBox({width - 2 * bubblePadding, 0});
    auto* bubble =
        page.add<ThemedNineSlice>("menu-back-down.png", Size(width, text->height() + 2 * bubblePadding));
    centerInParent(bubble->addChild(text));

    auto* arrow =
        page.add<ThemedSprite>(pointing == Pointing::Up ? "menu-arrow-up.png" : "menu-arrow-down.png");
    alignCenterX(arrow, tip.x);
    // The arrow goes first, since the bubble takes both its height and its sideways place from the
    // arrow's frame. An arrow pointing up hangs below the tip with the bubble under it; one
    // pointing down stands on the tip and carries the bubble.
    if (pointing == Pointing::Up) {
        alignTop(arrow, tip.y);
        placeBelow(bubble, arrow, 0);
    } else {
        alignBottom(arrow, tip.y);
        placeAbove(bubble, arrow, 0);
    }
    // A tip left of the middle with the arrow's left edge at 300 puts the bubble's left edge at
    // 160, and the rest runs to the right. A tip exactly in the middle counts as right.
    if (tip.x < page.width() / 2)
        alignLeft(bubble, arrow->frame().left() - bubbleOverhang);
    else
        alignRight(bubble, arrow->frame().right() + bubbleOverhang);
}

/// A game in progress, with the example cell selected.
struct PlayPicture {
    BoardLayerShow* board;
    Node* toolbar;

    // Adds the toolbar's left edge to turn a place on the toolbar into one on the page. The height
    // is the top of the whole toolbar, note switch and badge included, not that of the single
    // icon.
    Point topOf(Tool tool) const {
        const Rect frame = toolbar->frame();
        return {frame.left() + toolCenterX(tool, frame.width), frame.top()};
    }
};

PlayPicture addPlayPicture(Node& page, std::string_view titleKey, bool isNoteMode) {
    BoardLayerShow* board = addBoard(page, addTitle(page, titleKey), gapBelowTitle);
    board->highlightRow(exampleCell.y);
    board->highlightColumn(exampleCell.x);
    // Integer division finds the block: cell (2, 3) lies in block (0, 1).
    board->highlightBlock(exampleCell.x / 3, exampleCell.y / 3);
    board->selectCell(exampleCell.x, exampleCell.y);

    // Both bars take the board's width, not the page's, so that their edges line up with the
    // board.
    Node* toolbar =
        addCenteredBelow(page, createToolbar(isNoteMode, board->width()), board, gapAboveControls);
    addCenteredBelow(page, createNumberBar(isNoteMode, board->width()), toolbar, gapAboveControls);
    return {board, toolbar};
}

} // namespace

void drawRules(Node& page) {
    BoardLayerShow* board = addBoard(page, addTitle(page, "HELP_SCENE_INTRODUCTION"), gapBelowTitle);
    // Row 7 and column 1 cross in one cell, while block (2, 0) covers columns 6 to 8 and rows 0 to
    // 2 and so stays clear of both.
    board->highlightRow(7);
    board->highlightColumn(1);
    board->highlightBlock(2, 0);

    const auto text = make<ThemedLabel>(getLocalString("HELP_SCENE_INTRODUCTION_VALUE"), textFontSize,
                                        ColorDef::getDialogTextColor);
    text->setBox({board->width(), 0});
    addCenteredBelow(page, text, board, narrowGap);
}

void drawPlacing(Node& page) {
    const BoardLayerShow* board = addPlayPicture(page, "HELP_SCENE_PLACE_NUM", false).board;
    const Point tip = board->position() + board->getDownCenterPosForCell(exampleCell.x, exampleCell.y);
    addBubble(page, "HELP_SCENE_PLACE_NUM_VALUE", tip, Pointing::Up);
}

void drawErasing(Node& page) {
    const PlayPicture picture = addPlayPicture(page, "HELP_SCENE_DEL_NUM", false);
    // Fills the otherwise empty example cell, so that the picture has a number to erase.
    picture.board->setCellNumber(exampleCell.x, exampleCell.y, exampleNumber);
    const Point tip = picture.topOf(Tool::Erase) - Point(0, eraseArrowDip);
    addBubble(page, "HELP_SCENE_DEL_NUM_VALUE", tip, Pointing::Down);
}

void drawNotes(Node& page) {
    const PlayPicture picture = addPlayPicture(page, "HELP_SCENE_NOTE_MODE", true);
    picture.board->setNote(exampleCell.x, exampleCell.y, {1, 5, 6, 9});
    addBubble(page, "HELP_SCENE_NOTE_MODE_VALUE", picture.topOf(Tool::Note), Pointing::Down);
}

float drawMore(Node& page) {
    const Node* header =
        addCenteredBelow(page, createHeader(), addTitle(page, "HELP_SCENE_MORE"), gapBelowTitle);
    const Node* board = addBoard(page, header, narrowGap);
    const Node* toolbar =
        addCenteredBelow(page, createToolbar(true, board->width()), board, gapAboveControls);
    // The tip lies 20 above the header's lower edge, so the arrow reaches into the header. With a
    // header and page both 1080 wide, x is 810, right of the middle, and the bubble spreads to the
    // left.
    const Point tip(header->width() * 3 / 4, header->frame().bottom() + narrowGap);
    addBubble(page, "HELP_SCENE_MORE_VALUE", tip, Pointing::Up);
    return toolbar->frame().bottom();
}

} // namespace sudoku::tutorial
