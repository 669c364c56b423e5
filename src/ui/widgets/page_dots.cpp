/*
 * Lays out a row of equal dots and marks one with an extra sprite, added last to lie over the
 * plain ones. Choosing a page only moves that sprite.
 */
#include "ui/widgets/page_dots.h"

#include "ui/themed.h"

namespace sudoku {
namespace {

constexpr float dotSize = 27;
constexpr float dotGap = 31;

Point dotCenter(int page) {
    // Centres lie 27 + 31 = 58 apart: page 0 at x = 13.5, page 2 at 129.5.
    return {dotSize / 2 + page * (dotSize + dotGap), dotSize / 2};
}

} // namespace

PageDots::PageDots(int count, int selected)
    : Layer({count * dotSize + (count - 1) * dotGap, dotSize}), count_(count) {
    anchorAtCenter();
    for (int page = 0; page < count; ++page)
        addDot("hint-disable-back.png", page);
    marker_ = addDot("hint-enable-back.png", 0);
    // An index out of range leaves the marker on page 0.
    selectPage(selected);
}

void PageDots::selectPage(int page) {
    if (page < 0 || page >= count_)
        return;
    selected_ = page;
    marker_->setPosition(dotCenter(page));
}

Node* PageDots::addDot(std::string_view image, int page) {
    Node* dot = add<ThemedSprite>(image);
    dot->setSize({dotSize, dotSize});
    dot->setPosition(dotCenter(page));
    return dot;
}

} // namespace sudoku
