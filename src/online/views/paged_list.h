#pragma once

#include "engine/widgets/table_view.h"
#include "online/protocol/wire.h"
#include "ui/lists/table_cell.h"

namespace sudoku {

class ErrorLayer;

inline constexpr float listRowHeight = 200;

/// A record of a list, reduced to what the list does with it.
struct ListRow {
    std::function<void(TableCell&)> fill;
    float height = listRowHeight;
    /// May be null.
    std::function<void()> onTap = {};
};

/// Turns the records of a parsed reply into rows, from the top down; a failure stays one.
template <class Record, class MakeRow>
std::optional<ListPage<ListRow>> toListRows(const std::optional<ListPage<Record>>& records, MakeRow makeRow) {
    if (!records)
        return std::nullopt;
    ListPage<ListRow> page{.entryCount = records->entryCount, .hasMore = records->hasMore};
    for (const Record& record : records->rows)
        page.rows.push_back(makeRow(record));
    return page;
}

/// All that sets one paged list apart from the others.
struct ListSource {
    std::string tagPrefix;
    TableCellType cellType;
    /// The server action for a page, asked for as the request leaves.
    std::function<std::string(int page)> action;
    /// None for a failed reply.
    std::function<std::optional<ListPage<ListRow>>(const HttpReply&, int page)> read;
    /// The key of the text that an empty list shows; null for none.
    const char* emptyTextKey = nullptr;
    /// Whether that text and the failure stand in one line, however long, and do not wrap.
    bool saysStatusInOneLine = false;
    bool highlightsRows = false;
    /// Whether a later page without entries counts as read. Otherwise it is asked for again.
    bool skipsEmptyPages = false;
};

/// A list that the server sends a page at a time: the rankings and the forum. It asks for its first page by
/// itself and for the next when the player reaches its end, one request at a time, and shows the waiting,
/// the failures and its own emptiness. It covers the screen, so its parts are placed in the page's units.
class PagedList : public Layer, private TableSource {
public:
    /// `frame` is the part of the screen that the rows take.
    PagedList(const Rect& frame, ListSource source);

    /// Where the spinner and the failure stand; the middle of the screen at first. The empty list's text
    /// stands in the middle of the screen.
    void setStatusCenter(Point center);

    /// Hides the rows, drops the request under way, and asks for the first page again after `delay`.
    void restart(double delay = 0);
    /// Drops the request that is under way or due.
    void cancel();

    int rowCount() const override { return static_cast<int>(rows_.size()); }

private:
    void requestNextPage();
    void didReceivePage(int page, const HttpReply& reply);
    void showPage(int page, ListPage<ListRow> content);
    float offsetAtNewRows(int entryCount) const;
    void showFailure(int page);
    void showMessage(std::string_view text);

    const ListRow& recordAt(int index) const;
    float rowHeight(int index) const override { return recordAt(index).height; }
    Ref<Node> createRow() override;
    void fillRow(Node& row, int index) override;
    void rowHighlighted(Node& row, int index) override;
    void rowUnhighlighted(Node& row, int index) override;
    void rowTouched(Node& row, int index) override;
    void tableScrolled() override;

    ListSource source_;
    HttpTask task_;
    /// From the top down.
    std::vector<ListRow> rows_;
    int nextPage_ = 0;
    bool hasMore_ = false;
    /// Lasts until the reply is on screen: reloading the table scrolls it, which must not ask for more.
    bool isLoading_ = false;
    float firstPageHeight_ = 0;

    TableView* table_;
    ErrorLayer* message_;
    Node* firstPageSpinner_;
    Node* nextPageSpinner_;
};

} // namespace sudoku
