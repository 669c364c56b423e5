/*
 * Builds and updates the views of one board: backgrounds, number labels and note cells in a cell
 * layer, the lines beside it, and on 16x16 a card of magnified notes. Labels and note cells are
 * made when first needed, then kept and updated. Zooming scales and moves the whole layer, while
 * the card is scaled the opposite way. The two animations work on labels that showNumbers has
 * already made.
 */
#include "board/views/board_content.h"

#include "board/board_back_layer.h"
#include "board/board_style.h"
#include "board/views/cell_backgrounds.h"
#include "board/views/note_cell.h"
#include "services/theme/color_def.h"

namespace sudoku {
namespace {

constexpr double flySeconds = 0.3;
constexpr float flyEasing = 2.5;
constexpr double growSeconds = 0.3;

Color numberColor(const CellItem& cell, bool isError) {
    // Comes before the error test, so a clue or hinted number never takes the colour of mistakes.
    if (!isEditable(cell))
        return ColorDef::getBoardNumLabelColorOrg();
    return isError ? ColorDef::getBoardNumLabelColorWrong() : ColorDef::getBoardNumLabelColorFill();
}

} // namespace

BoardContent::BoardContent(const BoardUtil& geometry, float fontScale)
    : Layer(geometry.boardSize()),
      geometry_(geometry),
      fontScale_(fontScale),
      cellLayer_(add<Layer>(size())),
      backgrounds_(cellLayer_->add<CellBackgrounds>(geometry)),

      cells_(geometry.side() * geometry.side()) {
    // Added to this layer and not to cellLayer_, so setCellsVisible leaves it showing.
    add<BoardBackLayer>(geometry);
    // Makes setPosition place the centre, which is what showZoom passes in.
    anchorAtCenter();
    setPosition(size().center());
    if (geometry.grid() == GridSizeType::Sixteen) {
        // As large as a cell at the closest zoom.
        const float side = geometry.cellSize() * BoardZoom::largestScale + 2 * NoteCell::bigMargin;
        bigNotes_ = add<NoteCell>(geometry.grid(), Size(side, side), NoteCell::Variant::Big, fontScale);
        bigNotes_->setVisible(false);
    }
}

// The cells come in reading order, one for each entry of cells_, which has a fixed size.
void BoardContent::showNumbers(const std::vector<CellItem>& cells, const CellSet& errors) {
    const float fontSize = numberFontSize(geometry_.grid()) * fontScale_;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const CellItem& cell = cells[index];
        // A reference to the pointer, so that a new label is stored in cells_.
        Label*& label = cells_[index].number;
        if (!label && cell.number != 0) {
            label = cellLayer_->addChild(createNumberLabel(cell.number, fontSize, colors::black));
            label->setPosition(frameOf(index).center());
        }
        // A label outlives its number: when the cell is emptied, it is given the text for 0 and
        // not removed.
        if (label) {
            label->setText(numToShowNum(cell.number));
            label->setColor(numberColor(cell, errors[index]));
        }
    }
}

void BoardContent::showNotes(const std::vector<CellItem>& cells, int highlighted) {
    for (std::size_t index = 0; index < cells.size(); ++index) {
        NoteCell*& view = cells_[index].notes;
        if (!view && !cells[index].notes.empty()) {
            const Rect frame = frameOf(index);
            view = cellLayer_->add<NoteCell>(geometry_.grid(), frame.size(), NoteCell::Variant::Plain,
                                             fontScale_);
            view->setPosition(frame.origin());
        }
        // Runs for empty notes too, so that an existing view drops its old marks.
        if (view)
            view->updateCellWith(cells[index].notes, highlighted);
    }
}

void BoardContent::magnifyNotesOf(const CellItem* cell) {
    // Only 16x16 boards have the card.
    if (!bigNotes_)
        return;
    bigNotes_->setVisible(cell != nullptr);
    if (!cell)
        return;
    bigNotes_->updateCellWith(cell->notes);

    // The marks stay inside the frame; the card's margin may overlap it.
    const float reach = (bigNotes_->width() / 2 - NoteCell::bigMargin) * bigNotes_->scale();
    // The scale comes from the last showZoom. For a cell of 40 the marks reach 38 from the card's
    // centre at zoom 1, and 20, half a cell, at zoom 1.9. A corner cell's card is therefore pushed
    // inwards at zoom 1.
    const float inset = BoardUtil::boxLine + reach;
    const Point center = geometry_.getPosFromIndexCenter(cell->x, cell->y);
    bigNotes_->setPosition(std::min(std::max(center.x, inset), width() - inset),
                           std::min(std::max(center.y, inset), height() - inset));
}

void BoardContent::showZoom(const BoardZoom& zoom) {
    setScale(zoom.scale());
    setPosition(zoom.center());
    // Cancels the scale of this layer, so the card keeps its size on the screen while the cells
    // grow.
    if (bigNotes_)
        bigNotes_->setScale(1 / zoom.scale());
}

void BoardContent::setCellsVisible(bool areVisible) {
    cellLayer_->setVisible(areVisible);
}

void BoardContent::flyNumbersIn() {
    for (const CellViews& cell : cells_) {
        if (!cell.number)
            continue;
        // Read before the label is moved to the middle, since its own position is the only record
        // of where it belongs.
        const Point home = cell.number->position();
        cell.number->setPosition(size().center());
        cell.number->run(action::easeOut(action::moveTo(flySeconds, home), flyEasing));
    }
}

void BoardContent::growNumberAt(int index) {
    // Null if the cell has never shown a number, so showNumbers must come first for a newly placed
    // one.
    if (Label* label = cells_[index].number) {
        label->setScale(0);
        label->run(action::scaleTo(growSeconds, 1));
    }
}

Rect BoardContent::frameOf(std::size_t index) const {
    return geometry_.cellFrame(geometry_.getPosFromArrayIndex(static_cast<int>(index)));
}

} // namespace sudoku
