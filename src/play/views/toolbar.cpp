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

/// The button's right edge as it would be with a short caption: a long one must not push the switch or the
/// badge away from its icon.
float rightOfIcon(const ImageTextButton& button) {
    return button.frame().right() -
           std::max(0.0F, button.textLabel()->width() - button.imageSprite()->width()) / 2;
}

/// A tap on the switch or the badge is meant for its button.
void growToCover(ImageTextButton& button, const Node& corner) {
    const Point more(std::max(0.0F, corner.frame().right() - button.frame().right()),
                     std::max(0.0F, corner.frame().top() - button.frame().top()));
    button.resizeButtonSize(more.x, more.y);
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
    float x = sideMargin * pageScale() + std::max(undoButton_->width(), hintButton_->width()) / 2;
    const float step = (width() - 2 * x) / 3;
    for (Node* tool : {undoButton_, eraseButton_, noteButton_, hintButton_}) {
        tool->setPosition(x, y);
        x += step;
    }
}

void Toolbar::placeNoteSwitch() {
    alignLeft(noteSwitch_, rightOfIcon(*noteButton_) - cornerOverlap);
    alignCenterY(noteSwitch_, noteButton_->frame().top() - switchDrop);
    growToCover(*noteButton_, *noteSwitch_);
}

void Toolbar::placeHintBadge() {
    const float rightmost = width() - badgeScreenMargin - hintBadge_->width();
    hintBadge_->setPosition(std::min(rightOfIcon(*hintButton_) - cornerOverlap, rightmost),
                            hintButton_->frame().top() - badgeDrop);
    growToCover(*hintButton_, *hintBadge_);
}

} // namespace sudoku
