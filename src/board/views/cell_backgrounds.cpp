/*
 * Paints the backgrounds of highlighted cells and makes a set of cells glow once. show and blink
 * store what to paint and invalidate the node, and draw later reads that state to choose each
 * cell's colour. A blink is an action that drives glow_ up and down, and the glow is mixed into
 * the colour the cell has at rest.
 */
#include "board/views/cell_backgrounds.h"

#include "engine/scene/painter.h"
#include "services/theme/color_def.h"

namespace sudoku {
namespace {

constexpr double blinkSeconds = 1.4;

Color blend(Color from, Color to, float share) {
    const auto channel = [share](std::uint8_t first, std::uint8_t second) {
        // The difference is an int and may be negative: from 200 to 100 with a share of 0.25 gives
        // 175. The alpha stays that of the first colour.
        return static_cast<std::uint8_t>(std::lround(first + (second - first) * share));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), from.a};
}

} // namespace

CellBackgrounds::CellBackgrounds(const BoardUtil& geometry) : geometry_(geometry) {
    setSize(geometry.boardSize());
}

void CellBackgrounds::show(const Highlights& highlights) {
    highlights_ = highlights;
    invalidate();
}

void CellBackgrounds::blink(const CellSet& cells) {
    // Has to come first: it clears blinking_, and the end of an earlier blink would otherwise cut
    // this one short.
    stopBlinking();
    blinking_ = cells;
    const Action swell = action::tween(blinkSeconds, [this](float progress) {
        // Rises and falls evenly: 0.5 at a quarter of the time, 1 at half, and 0 again at the end.
        glow_ = 1 - std::abs(2 * progress - 1);
        invalidate();
    });
    run(action::sequence({swell, action::call([this] {
                              blinking_.reset();
                              invalidate();
                          })}));
}

void CellBackgrounds::stopBlinking() {
    stopActions();
    blinking_.reset();
    glow_ = 0;
    invalidate();
}

Color CellBackgrounds::colorAt(int index) const {
    const Color resting = restingColorAt(index);
    return blinking_[index] ? blend(resting, ColorDef::getFillOkCellBlinkColor(), glow_) : resting;
}

Color CellBackgrounds::restingColorAt(int index) const {
    // The order of these tests decides overlaps: a selected cell that is also in the area shows as
    // selected.
    if (highlights_.selected[index])
        return ColorDef::getBoardCellCurSelectColor();
    if (highlights_.sameNumber[index])
        return ColorDef::getBoardCellSameNumColor();
    // draw skips plain cells, so the board's own colour serves only as the start of a blink on a
    // cell without a highlight.
    return highlights_.area[index] ? ColorDef::getBoardCellSameBlockColor() : ColorDef::getBoardBackColor();
}

// Its colours are the theme's, and reloadTheme marks it for a new one.
void CellBackgrounds::draw(Painter& painter) {
    painter.drawsOwnPropertiesOnly();
    // Reaching under the lines leaves no seam where cells and lines round to different pixels.
    constexpr float overlap = BoardUtil::cellLine / 2;
    // Blinking cells are included because they need not be highlighted.
    const CellSet colored = highlights_.selected | highlights_.sameNumber | highlights_.area | blinking_;
    for (int index = 0; index < geometry_.side() * geometry_.side(); ++index) {
        if (!colored[index])
            continue;
        const Rect cell = geometry_.cellFrame(geometry_.getPosFromArrayIndex(index));
        painter.fill(
            {cell.x - overlap, cell.y - overlap, cell.width + 2 * overlap, cell.height + 2 * overlap},
            colorAt(index));
    }
}

} // namespace sudoku
