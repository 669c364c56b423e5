/*
 * Shows a long list with a few reused row nodes. A reload turns the source's heights into edges_,
 * and each scroll step then retires the rows that left the window and fills those that entered.
 * Retired rows stay hidden children of the content until takeRow hands them out again. A row
 * highlighted by a touch is reported as touched only if the highlight lasted until the finger
 * lifted.
 */
#include "engine/widgets/table_view.h"

namespace sudoku {

TableView::TableView(Size size, TableSource& source) : ScrollView(size), source_(source) {}

void TableView::reload() {
    reloadAt(std::nullopt);
}

void TableView::reloadInPlace() {
    reloadAt(offset());
}

void TableView::reloadAt(std::optional<float> offset) {
    endHighlight();
    for (const auto& [index, row] : std::exchange(shownRows_, {}))
        retire(row);
    edges_.resize(1);
    for (int index = 0, count = source_.rowCount(); index < count; ++index)
        edges_.push_back(edges_.back() + source_.rowHeight(index));
    content()->setSize({width(), edges_.back()});
    // Moves the content even to an unchanged offset, and that is what fills the rows. It also
    // calls tableScrolled, so a source that always reloaded there would never end.
    setOffset(offset.value_or(minOffset()));
}

Node* TableView::rowAt(int index) const {
    const auto found = shownRows_.find(index);
    return found == shownRows_.end() ? nullptr : found->second;
}

// -1 below the first row, the row count above the last.
int TableView::indexAt(float y) const {
    // With edges 0, 100 and 300, a y of 100 or 150 gives row 1, and 300 gives 2, the row count.
    return static_cast<int>(std::ranges::upper_bound(edges_, y) - edges_.begin()) - 1;
}

void TableView::onScrolled() {
    showRowsInView();
    source_.tableScrolled();
}

void TableView::showRowsInView() {
    // The source may already have fewer rows and be about to reload.
    const int count = std::min(static_cast<int>(edges_.size()) - 1, source_.rowCount());
    const int first = std::max(indexAt(-offset()), 0);
    // Half a unit less leaves out a row that only touches the upper edge: with rows of 200, a
    // height of 1000 and an offset of -400, this is row 6 and not 7.
    const int last = std::min(indexAt(height() - offset() - 0.5F), count - 1);
    std::erase_if(shownRows_, [&](const auto& shown) {
        const bool isOut = shown.first < first || shown.first > last;
        if (isOut)
            retire(shown.second);
        return isOut;
    });
    for (int index = first; index <= last; ++index) {
        if (shownRows_.contains(index))
            continue;
        Node* row = shownRows_[index] = takeRow();
        // Done only on entering the view; a row that stays in view shows new data after a reload.
        source_.fillRow(*row, index);
        row->setAnchor({0, 0});
        row->setPosition(0, edges_[index]);
    }
}

Node* TableView::takeRow() {
    if (spareRows_.empty())
        return content()->addChild(source_.createRow());
    Node* row = spareRows_.back();
    spareRows_.pop_back();
    row->setVisible(true);
    return row;
}

void TableView::retire(Node* row) {
    row->setVisible(false);
    spareRows_.push_back(row);
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch))
        return false;
    const int index = indexAt(content()->toLocal(touch.location).y);
    if (Node* row = rowAt(index); row && !touch.isSwallowed && !hasCaughtMotion()) {
        highlighted_ = index;
        source_.rowHighlighted(*row, index);
    }
    return true;
}

void TableView::onTouchEnded(const Touch& touch) {
    // Kept because endHighlight clears it. A drag has cleared it already and so touches no row.
    const std::optional<int> index = highlighted_;
    endHighlight();
    ScrollView::onTouchEnded(touch);
    if (Node* row = index ? rowAt(*index) : nullptr; row && contains(touch.location))
        source_.rowTouched(*row, *index);
}

void TableView::onTouchCancelled(const Touch& touch) {
    endHighlight();
    ScrollView::onTouchCancelled(touch);
}

void TableView::endHighlight() {
    const std::optional<int> index = std::exchange(highlighted_, std::nullopt);
    if (Node* row = index ? rowAt(*index) : nullptr)
        source_.rowUnhighlighted(*row, *index);
}

} // namespace sudoku
