/*
 * Stacks the play page, placing each piece against the one before it, and finds a board size made
 * of whole cells. A later change of grid through setBoard moves only the board and refits the box
 * view. The number bar has no keys until its own rebuild is called.
 */
#include "play/views/play_view.h"

#include "board/board_layer.h"
#include "engine/scene/layout.h"
#include "play/promotion/ads_policy.h"
#include "play/views/cube_ctl.h"
#include "play/views/number_bar.h"
#include "play/views/page_scale.h"
#include "play/views/status_bar.h"
#include "play/views/toolbar.h"
#include "ui/dialogs/infor_notify_layer.h"

namespace sudoku {

namespace {

constexpr float boardMargins = 20;
constexpr float gapAboveBoard = 5;
constexpr float gapBelowBoard = 25;

} // namespace

Size calculateBoardWidth(GridSizeType grid, float visibleWidth) {
    const int side = gridSizeFromType(grid);
    const Size lines = BoardUtil::roomForLines(grid);
    const float room = std::floor(std::min(visibleWidth, designWidth)) - boardMargins - lines.width;
    // Rounds down to whole cells: a room of 1000 for 9 cells gives 111 each, 999 in all. The lines
    // are added afterwards.
    const float cells = std::floor(room / side) * side;
    return {cells + lines.width, cells + lines.height};
}

// The listeners struct may be a temporary, but the delegates it refers to must outlive the pieces.
PlayView::PlayView(Node& page, MainPageHeaderType headerType, GridSizeType grid, const Listeners& listeners)
    : page_(&page) {
    Node* header = page.add<MainPageHeadLayer>(headerType, &listeners.header);
    alignTop(header, page.height());
    statusBar_ = page.add<StatusBar>(grid, calculateBoardWidth(grid, page.width()).width, listeners.onPause);
    placeBelow(statusBar_, header, 0);
    board_ = page.addChild(BoardLayer::createBoard(&listeners.board));
    board_->setFontScale(pageScale());
    // This reads the status bar's place, and the toolbar below reads the board's, so it must stand
    // between them.
    setBoard(grid);
    toolbar_ = page.add<Toolbar>();
    placeBelow(toolbar_, board_, gapBelowBoard);
    numberBar_ = page.add<NumberBar>(toolbar_->frame().bottom(), ads::calAdvHeight());
}

void PlayView::setBoard(GridSizeType grid) {
    const Size size = calculateBoardWidth(grid, visibleSize().width);
    const Point origin(std::floor((visibleSize().width - size.width) / 2),
                       statusBar_->frame().bottom() - gapAboveBoard - size.height);
    board_->layoutBoardWith(origin, size, grid);
    statusBar_->boxProgress().resizeCube(grid);
}

void PlayView::showToast(std::string_view text) {
    InforNotifyLayer::showText(text, *page_);
}

} // namespace sudoku
