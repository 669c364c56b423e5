/*
 * Builds the help on zooming and remembers in the user defaults that it has been shown. That check
 * sits in showOnce alone: the constructor does not look at it, so a layer added directly appears
 * regardless.
 */
#include "play/dialogs/zoom_help_layer.h"

#include "services/storage/sd_user_default.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/widgets/buttons.h"

namespace sudoku {

namespace {

constexpr const char* KOpen16X16PuzzleFirstTime = "KOpen16X16PuzzleFirstTime";

constexpr DialogPanel::Measures measures{.width = 1100, .textWidth = 960, .screenMargin = 160};
constexpr Size buttonSize{550, 200};
constexpr float buttonFontSize = 72;
constexpr float titleFontSize = 100;
constexpr float gapBelowButton = 30;
constexpr float gapBelowPicture = 200;
constexpr float gapBelowTitle = 100;

} // namespace

ZoomHelpLayer::ZoomHelpLayer() {
    setTag(KDialogTag);
    auto* panel = add<DialogPanel>(measures);
    // Parts are stacked from the bottom up, each with the gap beneath it.
    panel->stack(make<TextButton>(buttonSize, getLocalString("OK"), ColorDef::getCommonBlueColor,
                                  ColorDef::getDialogBtnTextPressColor, buttonFontSize,
                                  [this] { removeFromParent(); }),
                 gapBelowButton);
    panel->addMessage(getLocalString("deccription_whats_new_zoom"));
    panel->stack(make<ThemedSprite>("zoom-help.png"), gapBelowPicture);
    panel->addTitle(getLocalString("title_zoom"), ColorDef::getHeaderTitleTextColor, gapBelowTitle,
                    titleFontSize);
}

void ZoomHelpLayer::showOnce(Node& page) {
    // The default of 1 stands for a key that was never written, so only a stored 0 holds the
    // dialog back.
    if (SdUserDefault::readInt(KOpen16X16PuzzleFirstTime, 1) == 0)
        return;
    // Written before the dialog is added, so it counts as shown even if the player leaves without
    // tapping OK.
    SdUserDefault::saveInt(0, KOpen16X16PuzzleFirstTime, true);
    page.add<ZoomHelpLayer>();
}

} // namespace sudoku
