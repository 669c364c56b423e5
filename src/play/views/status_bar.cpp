/*
 * Puts the clock at the left, the title and the box view at the right, and either the check button
 * or the error counter in the middle. The outer pieces follow the board's edges and not the
 * screen's. The title grows leftwards, so each change of the middle also sets anew how wide the
 * title may be.
 */
#include "play/views/status_bar.h"

#include "engine/scene/layout.h"
#include "play/views/cube_ctl.h"
#include "play/views/page_scale.h"
#include "play/views/timer_layer.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "ui/widgets/buttons.h"

namespace sudoku {

namespace {

constexpr float barHeight = 140;
constexpr float fontSize = 52;
constexpr float insetFromBoard = 15;
constexpr float boxViewSide = 76;
constexpr float gapBesideTitle = 32;
constexpr float checkButtonWidth = 300;
constexpr float errorLabelWidth = 400;

Ref<Label> makeStatusLabel() {
    return make<ThemedLabel>("", fontSize * pageScale(), ColorDef::getMainPageStatusTextColor);
}

} // namespace

StatusBar::StatusBar(GridSizeType grid, float boardWidth, std::function<void()> onPause)
    : Layer(Size(visibleSize().width, barHeight * pageScale())),
      clock_(add<TimerLayer>(height(), pageScale(), std::move(onPause))),
      boxProgress_(add<CubeCtl>(Size(boxViewSide, boxViewSide) * pageScale(), grid)),
      levelLabel_(addChild(makeStatusLabel())),
      checkButton_(add<TextButton>(Size(checkButtonWidth, height()), getLocalString("MENU_TITLE_CHECK"),
                                   ColorDef::getCommonBlueColor, ColorDef::getMainPageBtnTextPressColor,
                                   std::floor(fontSize * pageScale()), nullptr)),
      errorLabel_(addChild(makeStatusLabel())) {
    // A board 1000 wide in a bar of 1080 gives 40 + 15 = 55 on both sides.
    const float margin = (width() - boardWidth) / 2 + insetFromBoard;
    alignLeft(clock_, margin);
    alignRight(boxProgress_, width() - margin);
    alignCenterY(boxProgress_, height() / 2);
    // Anchored at its right end, the title keeps its gap to the box view whatever its length.
    levelLabel_->setAnchor({1, 0.5});
    levelLabel_->setPosition(boxProgress_->frame().left() - gapBesideTitle, height() / 2);
    errorLabel_->shrinkToFit({errorLabelWidth * pageScale(), 0});
    centerInParent(checkButton_);
    centerInParent(errorLabel_);
    // This comes last because it measures from the title's position, set above.
    showInMiddle(errorLabel_);
}

void StatusBar::setTitle(std::string_view title) {
    levelLabel_->setText(title);
}

void StatusBar::showCheckButton() {
    showInMiddle(checkButton_);
}

void StatusBar::showErrorCount(int errors, int maximum) {
    // The text must be set before the label is shown, since its width decides the room left for
    // the title.
    errorLabel_->setText(getLocalString("game_over_title") + ' ' + std::to_string(errors) + '/' +
                         std::to_string(maximum));
    showInMiddle(errorLabel_);
}

void StatusBar::showInMiddle(const Node* shown) {
    checkButton_->setVisible(shown == checkButton_);
    errorLabel_->setVisible(shown == errorLabel_);
    // Only the caption of the check button counts as taken, not its whole tap area, which leaves
    // the title more room.
    const Node* text = shown == checkButton_ ? checkButton_->textLabel() : shown;
    // In a bar of 1080 a text 200 wide ends at 640, so a title whose right end is at 900 gets 900
    // - 640 - 32 = 228.
    const float middleRight = (width() + text->width()) / 2;
    levelLabel_->shrinkToFit({levelLabel_->position().x - middleRight - gapBesideTitle, 0});
}

} // namespace sudoku
