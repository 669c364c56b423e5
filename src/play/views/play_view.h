#pragma once

#include "play/views/main_page_head_layer.h"
#include "services/levels.h"

namespace sudoku {

class BoardLayer;
class NumberBar;
class PlayPageEventDelegate;
class StatusBar;
class Toolbar;

/// The board's size for a grid on a screen of that width: whole cells, and never more than on the design
/// width.
Size calculateBoardWidth(GridSizeType grid, float visibleWidth);

/// Builds the play page from the top down (header, status bar, board, toolbar, number bar, room for the
/// banner) and knows its pieces, which the page owns.
class PlayView {
public:
    struct Listeners {
        MainPageHeadLayerDelegate& header;
        PlayPageEventDelegate& board;
        std::function<void()> onPause;
    };

    PlayView(Node& page, MainPageHeaderType headerType, GridSizeType grid, const Listeners& listeners);

    /// Lays the board and the box view out for a grid.
    void setBoard(GridSizeType grid);
    void showToast(std::string_view text);

    StatusBar& statusBar() const { return *statusBar_; }
    BoardLayer& board() const { return *board_; }
    Toolbar& toolbar() const { return *toolbar_; }
    NumberBar& numberBar() const { return *numberBar_; }

private:
    Node* page_;
    StatusBar* statusBar_ = nullptr;
    BoardLayer* board_ = nullptr;
    Toolbar* toolbar_ = nullptr;
    NumberBar* numberBar_ = nullptr;
};

} // namespace sudoku
