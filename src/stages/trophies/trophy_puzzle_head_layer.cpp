/*
 * Builds the head of a pack's page around its lower panel. The panel comes first, because the
 * title row is centred in the space above it and the trophy, level text and play button are its
 * children. The time, level and play texts start empty and are set later by the page, so their
 * widths are limited here in advance. Button taps go to the delegate, which the callbacks hold by
 * reference and which must therefore outlive the head.
 */
#include "stages/trophies/trophy_puzzle_head_layer.h"

#include "engine/scene/layout.h"
#include "engine/widgets/button.h"
#include "play/views/page_scale.h"

namespace sudoku {
namespace {

constexpr float margin = 80;
constexpr float panelHeight = 560;
/// How far the panel reaches below the banner's picture.
constexpr float panelOverhang = 140;

constexpr float titleGap = 12;
constexpr float titleShareOfWidth = 0.4F;
constexpr float timeFontSize = 60;
constexpr float timeGap = 40;
constexpr float levelFontSize = 80;
constexpr float levelDrop = 100;
constexpr float playFontSize = 60;
/// What the play text leaves free of its picture, whatever the width.
constexpr float playTextRoom = 10;
constexpr float leastPlayAreaHeight = 165;

} // namespace

TrophyPuzzleHeadLayer::TrophyPuzzleHeadLayer(std::string_view title, TrophyPuzzleHeadDelegate& delegate)
    : TrophyBanner("trophy-puzzle-head-back.png", panelOverhang) {
    const float scale = pageScale();
    continuePanel_ = add<ThemedNineSlice>("trophy-puzzle-continue-back.png",
                                          Size(width() - 2 * margin * scale, panelHeight * scale));
    // Half its own height up, so the panel's foot is on the head's lower edge.
    continuePanel_->setPosition(width() / 2, continuePanel_->height() / 2);
    addTitleRow(title, delegate);
    addTrophyAndLevel();
    addPlayButton(delegate);
}

void TrophyPuzzleHeadLayer::showChild(bool isVisible) {
    continuePanel_->setVisible(isVisible);
    // The time label is a child of the head, not of the panel, so it has to be hidden separately.
    timeLabel_->setVisible(isVisible);
}

void TrophyPuzzleHeadLayer::addTitleRow(std::string_view title, TrophyPuzzleHeadDelegate& delegate) {
    const float scale = pageScale();
    // Midway between the panel's top and the head's: with 560 and 800 the row is at 680.
    const float y = (continuePanel_->frame().top() + height()) / 2;
    const Node* arrow = addBackArrow(y);
    Node* titleLabel = addTitle(title, width() * titleShareOfWidth);
    placeRightOf(titleLabel, arrow, titleGap);
    alignCenterY(titleLabel, y);
    // The area reaches to the title's right edge, so a tap on the title goes back too; the title
    // must be in place by now.
    addBackArea(titleLabel->frame().right(), y, [&delegate] { delegate.gobackClicked(); });

    const float right = width() - margin * scale;
    timeLabel_ = add<ThemedLabel>("", timeFontSize * scale, ColorDef::getTrophyRoomHeadColor);
    // What is left between the title and the right margin, less a gap.
    timeLabel_->shrinkToFit({right - titleLabel->frame().right() - timeGap * scale, 0});
    // Anchored at its right end, so a longer time grows leftwards from the margin.
    timeLabel_->setAnchor({1, 0.5});
    timeLabel_->setPosition(right, y);
}

void TrophyPuzzleHeadLayer::addTrophyAndLevel() {
    const float scale = pageScale();
    trophySprite_ = continuePanel_->add<ThemedSprite>("trophy/trophy-black-1.png");
    trophySprite_->setScale(scale);
    alignRight(trophySprite_, continuePanel_->width());
    alignBottom(trophySprite_, margin * scale);

    levelLabel_ =
        continuePanel_->add<ThemedLabel>("", levelFontSize * scale, ColorDef::getTrophyDetailLevelColor);
    // The text starts one margin in, so this width ends it at the trophy's left edge. The trophy
    // has to be aligned first.
    levelLabel_->shrinkToFit({trophySprite_->frame().left() - margin * scale, 0});
    // Anchored at its top left corner, so the text hangs down from levelDrop below the panel's
    // top.
    levelLabel_->setAnchor({0, 1});
    levelLabel_->setPosition(margin * scale, continuePanel_->height() - levelDrop * scale);
}

void TrophyPuzzleHeadLayer::addPlayButton(TrophyPuzzleHeadDelegate& delegate) {
    const float scale = pageScale();
    Node* picture = continuePanel_->add<ThemedSprite>("trophy-puzzle-continue-btn-back.png");
    picture->setScale(scale);
    alignLeft(picture, margin * scale);
    alignBottom(picture, margin * scale);
    // Taken after scaling and aligning, as the label and the tap area are both placed by it.
    const Rect frame = picture->frame();

    playLabel_ =
        continuePanel_->add<ThemedLabel>("", playFontSize * scale, ColorDef::getTrophyDetailPlayBtnColor);
    playLabel_->shrinkToFit({frame.width - playTextRoom, 0});
    playLabel_->setPosition(frame.center());

    // Wider than the picture by a margin on each side, so it begins at the panel's left edge. The
    // least height is not scaled, and holds however small the picture is drawn.
    auto* area = continuePanel_->add<Button>(
        Size(frame.width + 2 * margin * scale, std::max(leastPlayAreaHeight, frame.height)));
    area->setPosition(frame.center());
    area->setTapCallback([&delegate] { delegate.continueBtnClicked(); });
}

} // namespace sudoku
