#pragma once

#include "engine/widgets/table_view.h"

namespace sudoku {

inline constexpr int slotsPerRow = 3;

/// A list of things three to a row, read like a page: row 0, with the first three, is at the top.
class ThreeAcrossTable : private TableSource, public TableView {
public:
    struct Rows {
        float height = 0;
        std::function<Ref<Node>()> create;
        std::function<void(Node& cell, int row)> fill;
    };

    ThreeAcrossTable(Size size, Rows rows) : TableView(size, *this), rows_(std::move(rows)) {}

    /// Shows `itemCount` things, scrolled so that the row of the one at `focus` stands on the table's
    /// middle, or as near to that as the ends allow.
    void show(int itemCount, int focus);

private:
    int rowCount() const override { return rowCount_; }
    float rowHeight(int /*index*/) const override { return rows_.height; }
    Ref<Node> createRow() override { return rows_.create(); }
    void fillRow(Node& row, int index) override { rows_.fill(row, rowCount_ - 1 - index); }

    Rows rows_;
    int rowCount_ = 0;
};

} // namespace sudoku
