/*
 * Lays out a cell's pencil marks and keeps each label once it is made, so that later updates only
 * switch visibility and style. An update makes missing labels and restyles just the marks whose
 * highlight changed, while a theme reload restyles every label made so far. The labels are
 * children of the node, and marks_ only points to them.
 */
#include "board/views/note_cell.h"

#include "board/board_style.h"
#include "services/theme/color_def.h"

namespace sudoku {
namespace {

float markFontSize(GridSizeType grid, NoteCell::Variant variant) {
    if (variant == NoteCell::Variant::Big)
        return 40;
    return grid == GridSizeType::Sixteen ? 22 : grid == GridSizeType::Six ? 60 : 44;
}

} // namespace

NoteCell::NoteCell(GridSizeType grid, Size size, Variant variant, float fontScale)
    : grid_(grid),
      margin_(variant == Variant::Big ? bigMargin : 0),
      fontSize_(markFontSize(grid, variant) * fontScale) {
    setSize(size);
    if (variant == Variant::Big) {
        anchorAtCenter();
        add<ThemedNineSlice>("note-back.png", size)->setPosition(size.center());
    }
}

void NoteCell::updateCellWith(const std::vector<int>& notes, int highlighted) {
    // The old number tells below which marks change, and the new one must be stored before
    // styleMark, which reads highlighted_.
    const int formerlyHighlighted = std::exchange(highlighted_, highlighted);
    for (int number = 1; number <= gridSizeFromType(grid_); ++number) {
        const bool isNoted = std::ranges::find(notes, number) != notes.end();
        Label*& mark = marks_[number - 1];
        const bool isNew = isNoted && !mark;
        if (isNew)
            mark = createMark(number);
        if (!mark)
            continue;
        mark->setVisible(isNoted);
        // When the highlight goes from 3 to 5, only those two marks are restyled. A hidden one is
        // restyled as well, so it looks right when it is shown again.
        if (isNew || (number == highlighted) != (number == formerlyHighlighted))
            styleMark(number);
    }
}

void NoteCell::reloadTheme() {
    for (int number = 1; number <= std::ssize(marks_); ++number) {
        if (marks_[number - 1])
            styleMark(number);
    }
}

// The marks lie as the cells of a box do.
Label* NoteCell::createMark(int number) {
    const int columns = boxWidthOf(grid_);
    const int column = (number - 1) % columns;
    const int row = (number - 1) / columns;
    const Size step((width() - 2 * margin_) / columns, (height() - 2 * margin_) / boxHeightOf(grid_));

    Label* mark = add<Label>(numToShowNum(number), fontSize_);
    // The half step centres the mark in its place. Rows count from the top while y grows upwards:
    // with 3 columns, number 6 lands in column 2 of row 1, the second row down.
    mark->setPosition(margin_ + (column + 0.5F) * step.width,
                      height() - margin_ - (row + 0.5F) * step.height);
    return mark;
}

void NoteCell::styleMark(int number) {
    const bool isHighlighted = number == highlighted_;
    Label* mark = marks_[number - 1];
    mark->setFontFile(isHighlighted ? boldNumberFont : numberFont);
    mark->setBold(isHighlighted);
    mark->setColor(isHighlighted ? ColorDef::getBoardNumberLabelColorHighlightNote()
                                 : ColorDef::getBoardNumLabelColorNote());
}

} // namespace sudoku
