/*
 * Spreads four buttons over the bar and hangs the note switch and the hint badge on the top right
 * corners of two of them. The buttons need their places first, because the switch and the badge
 * are placed from their frames. The bar's height is taken last, from the finished layout.
 */
#include "play/views/toolbar.h"

#include "engine/scene/layout.h"
#include "play/views/hint_state.h"
#include "play/views/page_scale.h"
#include "services/text/localizable_util.h"
#include "ui/widgets/buttons.h"

namespace sudoku {

namespace {

constexpr float sideMargin = 75;
constexpr float cornerOverlap = 35;
constexpr float switchDrop = 10;
constexpr float badgeDrop = 40;
constexpr float badgeScreenMargin = 5;

/// A tap on the switch or the badge is meant for its button.
void growToCover(ImageTextButton& button, const Node& corner) {
    // Only what sticks out to the right or above counts; a corner piece that lies within the
    // button adds 0.
    const Point more(std::max(0.0F, corner.frame().right() - button.frame().right()),
                     std::max(0.0F, corner.frame().top() - button.frame().top()));
    button.resizeButtonSize(more.x, more.y);
    // Moving the centre by half the growth keeps the left and bottom edges in place: 20 wider
    // means 10 to the right.
    button.setPosition(button.position() + more * 0.5F);
}

} // namespace

Toolbar::Toolbar()
    : undoButton_(addTool("undo-btn", "MAIN_PAGE_BTN_UNDO")),
      eraseButton_(addTool("erase-btn", "MAIN_PAGE_BTN_ERASE")),
      noteButton_(addTool("note-btn", "MAIN_PAGE_BTN_NOTE")),
      hintButton_(addTool("hint-btn", "MAIN_PAGE_BTN_HINT")),
      noteSwitch_(add<ThemedSprite>("off.png")),
      hintBadge_(add<HintState>()) {
    spreadTools();
    placeNoteSwitch();
    placeHintBadge();
    // The badge counts only up to its middle, so its upper part may stick out above the bar.
    setSize({width(), std::max(noteSwitch_->frame().top(), hintBadge_->frame().center().y)});
}

void Toolbar::showNoteMode(bool isOn) {
    noteSwitch_->setImage(isOn ? "on.png" : "off.png");
}

ImageTextButton* Toolbar::addTool(const std::string& name, const char* textKey) {
    return add<ImageTextButton>(name + ".png", name + "-press.png", getLocalString(textKey), nullptr);
}

void Toolbar::spreadTools() {
    const float y = std::max({undoButton_->height(), eraseButton_->height(), noteButton_->height(),
                              hintButton_->height()}) /
                    2;
    const float margin = sideMargin * pageScale();
    const float undoX = margin + undoButton_->width() / 2;
    // Four buttons have three steps between them. With a width of 1080 and undo at 150 the step is
    // 260, which puts erase at 410 and notes at 670.
    const float step = (width() - 2 * undoX) / 3;
    undoButton_->setPosition(undoX, y);
    eraseButton_->setPosition(undoX + step, y);
    noteButton_->setPosition(undoX + 2 * step, y);
    // Hint is placed by its own width, so that its right edge keeps the margin.
    hintButton_->setPosition(width() - margin - hintButton_->width() / 2, y);
}

void Toolbar::placeNoteSwitch() {
    // The switch is placed from the button's frame before the button grows, since growing moves
    // the corner.
    alignLeft(noteSwitch_, noteButton_->frame().right() - cornerOverlap);
    alignCenterY(noteSwitch_, noteButton_->frame().top() - switchDrop);
    growToCover(*noteButton_, *noteSwitch_);
}

void Toolbar::placeHintBadge() {
    // This keeps the badge on the screen: one 120 wide in a bar of 1080 starts at 955 at most.
    const float rightmost = width() - badgeScreenMargin - hintBadge_->width();
    hintBadge_->setPosition(std::min(hintButton_->frame().right() - cornerOverlap, rightmost),
                            hintButton_->frame().top() - badgeDrop);
    growToCover(*hintButton_, *hintBadge_);
}

} // namespace sudoku
