#include "online/views/paged_list.h"

#include "engine/scene/layout.h"
#include "online/views/page_parts.h"
#include "services/text/localizable_util.h"
#include "ui/dialogs/infor_notify_layer.h"
#include "ui/widgets/indicators.h"

namespace sudoku {
namespace {

constexpr std::string_view firstRequest = "first request";
/// How near its end the list has to be for the next page.
constexpr float endTolerance = 5;

TableCell& cellOf(Node& row) {
    return static_cast<TableCell&>(row);
}

} // namespace

PagedList::PagedList(const Rect& frame, ListSource source)
    : source_(std::move(source)),
      task_(source_.tagPrefix),
      table_(add<TableView>(frame.size(), static_cast<TableSource&>(*this))),
      message_(add<ErrorLayer>(failureText(), source_.saysStatusInOneLine)),
      firstPageSpinner_(add<WaitLayer>()),
      nextPageSpinner_(add<LoadingLayer>()) {
    table_->setPosition(frame.origin());
    nextPageSpinner_->setPosition(frame.origin());
    setStatusCenter(size().center());
    restart(firstRequestDelay);
}

void PagedList::setStatusCenter(Point center) {
    centerAt(firstPageSpinner_, center);
    centerAt(message_, center);
}

void PagedList::restart(double delay) {
    cancel();
    nextPage_ = 0;
    table_->setVisible(false);
    message_->setVisible(false);
    nextPageSpinner_->setVisible(false);
    firstPageSpinner_->setVisible(true);
    // A schedule would wait while the page is covered, as it is after a login or a post.
    if (delay > 0)
        scheduleOnce(firstRequest, delay, [this] { requestNextPage(); });
    else
        requestNextPage();
}

void PagedList::cancel() {
    unschedule(firstRequest);
    task_.cancel();
    hasMore_ = false;
    isLoading_ = false;
}

void PagedList::requestNextPage() {
    isLoading_ = true;
    task_.get(serverUrl(source_.action(nextPage_)),
              [this, page = nextPage_](const HttpReply& reply) { didReceivePage(page, reply); });
}

void PagedList::didReceivePage(int page, const HttpReply& reply) {
    firstPageSpinner_->setVisible(false);
    nextPageSpinner_->setVisible(false);
    if (auto content = source_.read(reply, page))
        showPage(page, std::move(*content));
    else
        showFailure(page);
    isLoading_ = false;
}

void PagedList::showPage(int page, ListPage<ListRow> content) {
    if (page == 0)
        rows_.clear();
    std::ranges::move(content.rows, std::back_inserter(rows_));
    hasMore_ = content.hasMore.value_or(hasMore_);
    if (content.entryCount > 0 || (source_.skipsEmptyPages && !rows_.empty()))
        nextPage_ = page + 1;

    table_->setVisible(true);
    table_->reload();
    if (page == 0)
        firstPageHeight_ = table_->contentSize().height;
    else
        table_->setOffset(offsetAtNewRows(content.entryCount));

    message_->setVisible(false);
    if (rows_.empty() && source_.emptyTextKey) {
        // An empty list says so in the middle of the page, wherever its rows would stand.
        centerAt(message_, size().center());
        showMessage(getLocalString(source_.emptyTextKey));
    }
}

// Where the player was, and half a row on, to show that more has come. The new rows are reckoned at the first
// page's average height, tall posts or not.
float PagedList::offsetAtNewRows(int entryCount) const {
    return (0.5F - entryCount) * firstPageHeight_ / rowsPerPage;
}

void PagedList::showFailure(int page) {
    if (page == 0) {
        showMessage(failureText());
        return;
    }
    // Brings the list to rest: the last steps of a bounce would each ask, and fail, again.
    table_->setOffset(table_->offset());
    InforNotifyLayer::showText(failureText());
}

// The message stays where it was put last, so a failure after an empty list stands where the empty text did.
void PagedList::showMessage(std::string_view text) {
    message_->setText(text);
    message_->setVisible(true);
}

// The table counts its rows from the bottom.
const ListRow& PagedList::recordAt(int index) const {
    return rows_[rowCount() - 1 - index];
}

Ref<Node> PagedList::createRow() {
    return TableCell::createCell(table_->width(), listRowHeight, source_.cellType);
}

void PagedList::fillRow(Node& row, int index) {
    recordAt(index).fill(cellOf(row));
}

void PagedList::rowHighlighted(Node& row, int) {
    if (source_.highlightsRows)
        cellOf(row).setHighlight();
}

void PagedList::rowUnhighlighted(Node& row, int) {
    cellOf(row).resetHighlight();
}

void PagedList::rowTouched(Node&, int index) {
    if (const auto& onTap = recordAt(index).onTap)
        onTap();
}

void PagedList::tableScrolled() {
    if (isLoading_ || !hasMore_ || std::abs(table_->offset()) > endTolerance)
        return;
    nextPageSpinner_->setVisible(true);
    requestNextPage();
}

} // namespace sudoku
