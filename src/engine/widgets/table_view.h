#pragma once

#include "engine/widgets/scroll_view.h"

#include <map>

namespace sudoku {

/// What a table shows and whom it tells. Row 0 is the lowest row.
class TableSource {
public:
    virtual int rowCount() const = 0;
    virtual float rowHeight(int index) const = 0;
    /// An empty row. The table makes only as many as fit the screen, and places them by their corner.
    virtual Ref<Node> createRow() = 0;
    /// Makes a new or reused row of createRow show the record at `index`.
    virtual void fillRow(Node& row, int index) = 0;

    /// A finger came down on the row; when it lifts, or begins to drag, the highlight ends.
    virtual void rowHighlighted(Node& /*row*/, int /*index*/) {}
    virtual void rowUnhighlighted(Node& /*row*/, int /*index*/) {}
    /// The finger lifted without having dragged.
    virtual void rowTouched(Node& /*row*/, int /*index*/) {}
    /// The offset has changed, for whatever reason.
    virtual void tableScrolled() {}

protected:
    ~TableSource() = default;
};

/// A vertical list that keeps only the rows in view. It is empty until the first reload. The source, usually
/// the page that owns the table, must reload whenever its rows change in number or height.
class TableView : public ScrollView {
public:
    TableView(Size size, TableSource& source);

    /// Reads everything anew and shows the top.
    void reload();
    /// Reads everything anew and keeps the offset, as far as the content reaches.
    void reloadInPlace();
    /// Reads everything anew and goes to the offset, or as near as the content reaches; none for the top.
    void reloadAt(std::optional<float> offset);
    /// Null when the row is not in view.
    Node* rowAt(int index) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onScrolled() override;
    void onDragBegan() override { endHighlight(); }

private:
    void showRowsInView();
    Node* takeRow();
    void retire(Node* row);
    int indexAt(float y) const;
    void endHighlight();

    TableSource& source_;
    /// The bottom edge of each row, and last the top edge of all.
    std::vector<float> edges_{0};
    std::map<int, Node*> shownRows_;
    std::vector<Node*> spareRows_;
    std::optional<int> highlighted_;
};

} // namespace sudoku
