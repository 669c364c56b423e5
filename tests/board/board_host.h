/*
 * Gives a board the page it needs in tests: a background, a layout and the answers to its
 * questions about the number bar. Calls from the board are stored in public fields for tests to
 * read, while numberState goes the other way and is set by a test to steer the board. The page
 * comes from the driver, which must therefore outlive the host.
 */
#pragma once

#include "board/board_layer.h"
#include "board/sample_games.h"
#include "driver/driver.h"
#include "services/theme/color_def.h"

namespace sudoku {

/// Stands in for the play page: shows one board as the page would, and notes what the board tells it.
class BoardHost : public PlayPageEventDelegate {
public:
    explicit BoardHost(Driver& driver)
        : page(driver.showBlankPage()), board(page->addChild(BoardLayer::createBoard(this))) {
        // Order -1 puts the background beneath the board.
        page->addChild(make<ColorLayer>(ColorDef::getSceneDefaultBackColor()), -1);
        board->setFontScale(scaleForWidth(page->width()));
    }
    virtual ~BoardHost() = default;

    void layOut(GridSizeType grid) {
        // A page no wider than designWidth leaves 10 units free on either side; a wider one has
        // the board centred.
        const float side = std::min(page->width(), designWidth) - 20;
        const Size size(side, grid == GridSizeType::Six ? side + 4 : side);
        board->layoutBoardWith({(page->width() - side) / 2, 800}, size, grid);
    }

    bool load(GridSizeType grid, const std::vector<SdItem>& items) {
        // The grid has to be laid out before the items go in, since changing the grid discards the
        // game on the board.
        layOut(grid);
        return board->updateWithSudoku(items, false, false);
    }

    void willUpdateCubeWith(const std::vector<int>& boxIndexes) override { boxes = boxIndexes; }
    void notifyGameResultToMainPage(const GameResult& newResult, bool byPlayer) override {
        result = newResult;
        wasByPlayer = byPlayer;
    }
    void notifyInputErrorEvent() override { ++errors; }
    void notifyNumberBarRestartToNormal() override { numberState.number = -1; }
    NumberState getNumberState() const override { return numberState; }
    // A number above zero is locked: touches then paint it. The restart above sets -1 and so ends
    // this mode.
    bool isNumberInputFirst() const override { return numberState.number > 0; }
    bool isGameInNoteMode() const override { return numberState.isNote; }

    // Declared before board, whose initialiser adds the board to this page.
    Layer* page;
    BoardLayer* board;
    NumberState numberState;
    std::vector<int> boxes;
    GameResult result;
    bool wasByPlayer = false;
    int errors = 0;
};

} // namespace sudoku
