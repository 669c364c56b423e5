/*
 * Offers a restart and a second chance in a DialogPanel, filled from the bottom: restart, second
 * chance, message, title. Either button is left out when its text is empty. A tap tells the
 * delegate, if there is one, and then removes the dialog.
 */
#include "ui/dialogs/error_limit_layer.h"

#include "ui/dialogs/dialog_panel.h"
#include "ui/widgets/buttons.h"

namespace sudoku {
namespace {

constexpr float boxWidth = 1100;
constexpr float contentWidth = 920;
constexpr float buttonHeight = 156;
constexpr float buttonFontSize = 72;
constexpr float spaceAboveRestart = 20;
constexpr float spaceAboveSecondChance = 5;
constexpr float titleFontSize = 92;

} // namespace

ErrorLimitLayer::ErrorLimitLayer(std::string_view title, std::string_view message,
                                 std::string_view secondChanceText, std::string_view restartText,
                                 ErrorLimitLayerDelegate* delegate)
    : delegate_(delegate) {
    auto* panel = add<DialogPanel>(DialogPanel::Measures{.width = boxWidth, .textWidth = contentWidth});
    if (!restartText.empty()) {
        const auto restart = make<TextButton>(
            Size(boxWidth, buttonHeight), restartText, ColorDef::getCommonBlueColor,
            ColorDef::getDialogBtnTextPressColor, buttonFontSize, [this] { restartBtnClicked(); });
        // Stacked directly, since addButton would use its own height and draw a line above. With
        // both buttons, restart takes 0 to 156, the second chance 176 to 332, and the message
        // starts at 337 + 80 = 417.
        panel->stack(restart, 0);
        panel->addSpace(spaceAboveRestart);
    }
    if (!secondChanceText.empty()) {
        const auto secondChance = make<Image9SpriteButton>(
            Size(contentWidth, buttonHeight), "blue-btn.png", "blue-btn-press.png", secondChanceText,
            ColorDef::getBlue9SpriteButtonTextColor, [this] { secondChanceBtnClicked(); });
        panel->stack(secondChance, 0);
        panel->addSpace(spaceAboveSecondChance);
    }
    panel->addMessage(message);
    panel->addTitle(title, ColorDef::getDialogTitleColor, DialogPanel::titleGap, titleFontSize,
                    /*isBold=*/true);
}

void ErrorLimitLayer::secondChanceBtnClicked() {
    if (delegate_)
        delegate_->continuePlayPuzzleFromErrorLimit();
    // Removal comes last because it may release this dialog; no member may be used after it.
    removeFromParent();
}

void ErrorLimitLayer::restartBtnClicked() {
    if (delegate_)
        delegate_->restartPlayPuzzleFromErrorLimit();
    removeFromParent();
}

} // namespace sudoku
