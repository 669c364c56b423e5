/*
 * Glides a ScrollView to whole pages, page n resting at offset -width * n. The wheel, a released
 * finger and callers all end in scrollToPage, which clamps the number and starts the glide.
 */
#include "engine/widgets/page_view.h"

namespace sudoku {
namespace {

/// A swipe turns the page when it is this fast, or this long as a share of the page.
constexpr float turningSpeed = 900;
constexpr float turningShare = 0.25F;

} // namespace

PageView::PageView(Size size) : ScrollView(size, Axis::Horizontal) {}

Node* PageView::addPage() {
    const float left = width() * pageCount();
    Node* page = content()->add<Node>();
    page->setSize(size());
    page->setPosition(left, 0);
    content()->setSize({left + width(), height()});
    return page;
}

void PageView::scrollToPage(int page) {
    currentPage_ = std::clamp(page, 0, std::max(pageCount() - 1, 0));
    const float target = -width() * currentPage_;
    glideTo(target, offset() == target ? 0 : turnSeconds_, [this] {
        // A glide that is cut short never gets here, so the callback hears only of pages that came
        // to rest.
        if (std::exchange(reportedPage_, currentPage_) != currentPage_ && onTurned_)
            onTurned_(currentPage_);
    });
}

bool PageView::onWheel(Point location, float notches) {
    if (!contains(location))
        return false;
    if (!content()->hasActions())
        scrollToPage(currentPage_ + (notches < 0 ? 1 : -1));
    return true;
}

void PageView::onDragBegan() {
    hasBeenDragged_ = true;
}

void PageView::onReleased(float velocity) {
    const float place = -offset() / width();
    // A touch that merely halted a turn counts as undragged, so the turn goes on to currentPage_.
    const float dragged = std::exchange(hasBeenDragged_, false) ? place - currentPage_ : 0;
    const bool isFlick = std::abs(velocity) > turningSpeed;
    // From page 1, a slow release at place 1.3 goes up to 2 and at 0.7 down to 0, while 1.1
    // returns to 1 unless flicked.
    if (!isFlick && std::abs(dragged) < turningShare)
        scrollToPage(currentPage_);
    else
        scrollToPage(
            static_cast<int>((isFlick ? velocity < 0 : dragged > 0) ? std::ceil(place) : std::floor(place)));
}

} // namespace sudoku
