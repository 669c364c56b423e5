#pragma once

#include "board/rules/cell_item.h"
#include "board/rules/game_result.h"
#include "puzzle_engine/core/grid.h"
#include "puzzle_engine/hints/smh_hint_result.h"

#include <optional>
#include <vector>

namespace sudoku {

/// Whether a placed number leaves the notes of its row, column and box.
enum class PeerNotes { Keep, Remove };

/// A game in progress as a plain value: its cells, the selected one and the undo history. It knows the
/// rules of every move, and nothing of how a board looks or sounds.
class BoardData {
public:
    /// None unless the items make a sound board of that grid.
    static std::optional<BoardData> load(GridSizeType grid, const std::vector<SdItem>& items);

    const puzzle::GridShape& shape() const { return *shape_; }
    int side() const { return shape_->side(); }
    bool contains(CellPos place) const { return place.isCell() && place.x < side() && place.y < side(); }
    int indexOf(CellPos place) const { return place.x + place.y * side(); }

    /// In reading order.
    const std::vector<CellItem>& cells() const { return cells_; }
    const CellItem& cellAt(CellPos place) const { return cells_[indexOf(place)]; }

    CellPos selection() const { return selection_; }
    /// Null when no cell is selected.
    const CellItem* selectedCell() const;
    /// A place outside the grid is ignored.
    void selectCell(CellPos place);

    // Moves on the selected cell. Each answers false, and changes nothing, when it is not possible.
    /// The same number, or the same note, a second time takes it away again.
    bool inputGridWithNumber(int number, bool asNote, PeerNotes peerNotes);
    bool eraseSelectGrid();
    bool hintGrid(PeerNotes peerNotes);

    /// Takes back the last step and selects its cell, if it has one.
    bool undoGame();
    /// The cell that the next undo selects; none when that step only brings notes back.
    CellPos undoTarget() const;

    // Neither of these is a step that can be undone.
    void computeAutoNotes();
    void clearAllNotes();

    /// The next cell that deduction fills, near the selection or, given one, for the locked number. Wrong
    /// numbers count as empty cells. Only 9x9 boards have smart hints.
    std::optional<SmhHintResult> hintGridSmart(int lockedNumber = -1) const;

    /// How many cells hold a wrong number.
    int checkError() const;
    GameResult result() const;

private:
    /// A cell as it was before a step.
    struct CellState {
        int index;
        CellNumType kind;
        int number;
        std::vector<int> notes;
    };

    /// One undo step: the cell that the player changed, and the cells that lost a note to it.
    struct CellStateWrapper {
        std::optional<CellState> cell;
        std::vector<CellState> peers;

        bool isEmpty() const { return !cell && peers.empty(); }
    };

    BoardData(const puzzle::GridShape& shape, std::vector<CellItem> cells);

    std::optional<int> editableSelection() const;
    CellState stateOf(int index) const;
    void restore(const CellState& state);
    std::vector<CellState> removeFromPeerNotes(int index);
    void forgetHistoryOf(int index);
    std::vector<int> candidatesOf(int index) const;

    const puzzle::GridShape* shape_;
    std::vector<CellItem> cells_;
    std::vector<CellStateWrapper> history_;
    CellPos selection_;
};

} // namespace sudoku
