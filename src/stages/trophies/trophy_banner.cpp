/*
 * Builds a banner along the top of the screen from a themed picture, and offers the pieces of its
 * title row for the pages to place.
 */
#include "stages/trophies/trophy_banner.h"

#include "engine/scene/layout.h"
#include "engine/widgets/button.h"
#include "play/views/page_scale.h"

namespace sudoku {
namespace {

constexpr float titleFontSize = 80;
constexpr float backAreaHeight = 150;

} // namespace

TrophyBanner::TrophyBanner(std::string_view image, float overhang) : DialogBase2({}) {
    Node* back = add<ThemedSprite>(image);
    // The size comes first, since the position and both alignments below are worked out from it.
    setSize({visibleSize().width, (back->height() + overhang) * pageScale()});
    setPosition(0, visibleSize().height - height());
    // The two directions scale apart: the width fills the screen whatever the picture's shape,
    // while the height follows the page scale.
    back->setScale(width() / back->width(), pageScale());
    alignLeft(back, 0);
    alignTop(back, height());
}

Node* TrophyBanner::addBackArrow(float y) {
    Node* arrow = add<ThemedSprite>("trophy-goback.png");
    arrow->setScale(pageScale());
    alignLeft(arrow, iconMargin * pageScale());
    alignCenterY(arrow, y);
    return arrow;
}

void TrophyBanner::addBackArea(float right, float y, std::function<void()> onTap) {
    auto* area = add<Button>(Size(right, backAreaHeight));
    // Centred at half its width, the area starts at the left edge: a right of 300 puts the centre
    // at 150.
    area->setPosition(right / 2, y);
    area->setTapCallback(std::move(onTap));
}

Label* TrophyBanner::addTitle(std::string_view title, float maxWidth) {
    auto* label = add<ThemedLabel>(title, titleFontSize * pageScale(), ColorDef::getTrophyRoomHeadColor);
    label->shrinkToFit({maxWidth, 0});
    return label;
}

} // namespace sudoku
