#pragma once

#include "board/board_delegates.h"
#include "board/board_util.h"
#include "board/rules/board_data.h"
#include "board/rules/board_gesture.h"
#include "ui/themed.h"

#include <optional>

namespace sudoku {

class BoardContent;

/// The board of the play page, placed by its bottom-left corner. It turns touches and the page's commands
/// into moves on a BoardData, plays their sounds, has the outcome painted and reports it to the page.
/// Lay it out for a grid, then load a game; until then every command does nothing.
class BoardLayer : public ColorLayer, public Themed {
public:
    /// The delegate must not be null.
    explicit BoardLayer(PlayPageEventDelegate* delegate);

    static Ref<BoardLayer> createBoard(PlayPageEventDelegate* delegate) { return make<BoardLayer>(delegate); }

    // Setting up.
    /// Takes effect at the next load.
    void setFontScale(float scale) { fontScale_ = scale; }
    float getFontScale() const { return fontScale_; }
    /// Also ends any zoom. A game on another grid is dropped.
    void layoutBoardWith(Point origin, Size size, GridSizeType grid);
    /// False, with nothing changed, unless the items make a sound board of the grid laid out.
    bool updateWithSudoku(const std::vector<SdItem>& items, bool errorLimit, bool animate);
    void reloadTheme() override;

    // Moves. All but the hints play their own sound.
    void inputGridWithNumber(int number, bool asNote);
    void eraseGrid();
    bool undo();
    /// Reveals the selected cell's answer.
    bool hintGrid();
    /// Reveals that cell's answer; the selection goes there only if there was none.
    bool hintGrid(int x, int y);
    /// None on a solved board, on one that is not 9x9, and when plain deduction finds nothing.
    std::optional<SmhHintResult> hintGridSmart() const;
    void computeAutoNotes();
    void clearAllNotes();

    // Selection and highlights.
    void selectCell(int x, int y);
    /// No cell (both negative) until one is selected; (0, 0) before the first load.
    CellPos getCurrentSelectPoint() const { return data_ ? data_->selection() : CellPos{0, 0}; }
    /// Hides every background; the selected cell stays selected.
    void clearAllSelect();
    void clearHighlightForAllNoteCell();
    void updateSameNumberBackForNumber(int number);
    /// Paints everything anew by the present settings, around the selected cell or else the first one.
    void updateAllBoard();
    /// Shows, moves or hides the magnified notes of a 16x16 board.
    void updateBigNoteLayer();
    /// While paused, only the lines show.
    void pauseBoard() { setPaused(true); }
    void resumeBoard() { setPaused(false); }

    // Errors.
    int checkError() const { return data_ ? data_->checkError() : 0; }
    /// Marks the wrong numbers until the next updateAllBoard.
    void showCheckError();
    void setIsErrorLimit(bool isOn);

    // Number-first input.
    /// Ends the painting of the drag under way, until a touch begins with a number locked.
    void setTouchOnceDisable(bool isDisabled) { isPaintingStopped_ = isDisabled; }
    /// Has the page unlock its number if that is used up and used numbers are hidden.
    void restartNumBarSelectIsEmpty_num_input_first();

    // State.
    GameResult getBoardResult() const { return result_; }
    /// The cells as they stand, for saving; empty before the first load.
    std::vector<SdItem> getBoard() const { return data_ ? data_->cells() : std::vector<SdItem>(); }
    const BoardUtil& getBoardUtil() const { return geometry_; }
    /// These two need a loaded board.
    const CellItem& getCellItem(int index) const { return data_->cells()[index]; }
    /// The middle of a cell as it is drawn now, zoomed or not, in the visible area's units.
    Point locationOfCell(int x, int y) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouches(TouchPhase phase, std::span<const Touch> touches) override;
    bool onWheel(Point location, float notches) override;

private:
    bool isInPlay() const { return data_ && !result_.solved; }
    bool isZoomable() const { return geometry_.grid() == GridSizeType::Sixteen; }
    bool acceptsMove() const;
    bool isUsedUp(NumberState state) const;
    void replaceContent();
    void finishMove();
    void updateBoardResult(bool byPlayer);

    void setPaused(bool isPaused);
    void paintCells();
    void showSelection();
    void hideSelectCell();
    void showChangeOfSelectedCell();
    void highlightNotes(int number);
    void blinkCompletedUnits();

    std::optional<CellPos> cellUnder(const Touch& touch) const;
    bool tapCell(CellPos place);
    void tapZoomedCell(CellPos place);
    void inputGridWithNumber_num_input_first(CellPos place);
    void showZoom();

    PlayPageEventDelegate& delegate_;
    BoardUtil geometry_;
    std::optional<BoardData> data_;
    GameResult result_;
    BoardGesture gesture_;
    BoardContent* content_ = nullptr;
    Node* shadows_ = nullptr;
    CellPos lastPainted_;
    int highlightedNote_ = 0;
    float fontScale_ = 1;
    bool hasErrorLimit_ = true;
    bool showsCheck_ = false;
    bool isPaused_ = false;
    bool isPaintingStopped_ = false;
};

} // namespace sudoku
