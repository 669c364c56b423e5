#pragma once

#include "board/board_util.h"
#include "board/rules/board_gesture.h"
#include "board/rules/board_marks.h"
#include "engine/scene/layer.h"

namespace sudoku {

class CellBackgrounds;
class Label;
class NoteCell;

/// The picture of one game on a board, which zooms and pans as a whole: backgrounds, numbers, notes, lines,
/// and on 16x16 the magnified notes. It shows what it is given and decides nothing.
class BoardContent : public Layer {
public:
    BoardContent(const BoardUtil& geometry, float fontScale);

    CellBackgrounds& backgrounds() const { return *backgrounds_; }

    /// The numbers of `errors` take the colour of mistakes.
    void showNumbers(const std::vector<CellItem>& cells, const CellSet& errors);
    /// The marks of `highlighted` stand out.
    void showNotes(const std::vector<CellItem>& cells, int highlighted);
    /// Null hides the magnified notes.
    void magnifyNotesOf(const CellItem* cell);
    void showZoom(const BoardZoom& zoom);
    /// Everything but the lines.
    void setCellsVisible(bool areVisible);

    void flyNumbersIn();
    void growNumberAt(int index);

private:
    /// Either is null until the cell first has something to show in it.
    struct CellViews {
        Label* number = nullptr;
        NoteCell* notes = nullptr;
    };

    Rect frameOf(std::size_t index) const;

    BoardUtil geometry_;
    float fontScale_;
    Node* cellLayer_;
    CellBackgrounds* backgrounds_;
    NoteCell* bigNotes_ = nullptr;
    std::vector<CellViews> cells_;
};

} // namespace sudoku
