/*
 * Lays out the theme chooser and applies the theme that the player taps. The rows are placed in
 * the panel's own coordinates by the number of their theme, and the panel hangs in a layer that
 * shrinks to fit a narrow page. A tap on a row stores the setting, moves the highlight, recolours
 * the dialog and then tells the rest of the program.
 */
#include "play/dialogs/theme_select_layer.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "engine/widgets/button.h"
#include "services/audio_helper.h"
#include "services/notifications.h"
#include "services/storage/setting_factory.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "ui/themed.h"

namespace sudoku {

namespace {

constexpr Size panelSize{1280, 1050};
/// The panel without the shadow that its picture has around it.
constexpr Rect innerArea{40, 54, 1200, 970};
constexpr float screenMargin = 40;
constexpr float lift = 150;
constexpr float rowHeight = 236;
constexpr float rowsTop = 819;
constexpr float titleBottom = 849;
constexpr float titleFontSize = 80;
constexpr float textMargin = 60;
constexpr Size previewSize{170, 170};
constexpr float previewX = 275;
constexpr float rowTextLeft = 510;
constexpr float rowFontSize = 64;
constexpr double fadeSeconds = 0.3;

// The theme's number picks the row, counted down from rowsTop: 0 spans 583 to 819 and 1 spans 347
// to 583. A new theme needs its row to end above the bottom of innerArea, at 54.
Rect rowFrame(AppTheme theme) {
    return {innerArea.left(), rowsTop - rowHeight * (static_cast<int>(theme) + 1), innerArea.width,
            rowHeight};
}

Button* addTouchArea(Node& parent, const Rect& area) {
    auto* button = parent.add<Button>(area.size());
    button->setPosition(area.center());
    return button;
}

} // namespace

ThemeSelectLayer::ThemeSelectLayer(AppTheme theme) {
    setTag(KDialogTag);
    maskLayer()->setVisible(false);
    // Has to come first, since it sets panel_, the parent of everything below. The highlight
    // follows before the rows, so that it lies under their pictures and labels.
    addPanel();
    highlight_ = panel_->add<ThemedColorLayer>(ColorDef::getThemeDialogSelectColor, rowFrame(theme));
    addRow(AppTheme::Default, "theme-btn-default.png", "THEME_DIALOG_BASIC");
    addRow(AppTheme::Sunset, "theme-btn-default-sun.png", "THEME_DIALOG_SUNSET");
    addRow(AppTheme::Midnight, "theme-btn-default-night.png", "THEME_DIALOG_MIDNIGHT");
}

void ThemeSelectLayer::addPanel() {
    // Only the inner area has to fit, so the shadow may run off the page. A page 1040 wide gives
    // (1040 - 40) / 1200, about 0.83, which leaves 20 free on either side.
    const float scale = width() < innerArea.width ? (width() - screenMargin) / innerArea.width : 1;
    addTouchGuard(scale);
    auto* scaleLayer = add<Layer>();
    scaleLayer->setScale(scale);
    // The fade runs on this layer alone; without the cascade the panel and its rows would be fully
    // visible from the start.
    scaleLayer->setCascadesOpacity(true);
    scaleLayer->setOpacity(0);
    scaleLayer->run(action::fadeIn(fadeSeconds));

    panel_ = scaleLayer->add<ThemedNineSlice>("theme-back.png", panelSize);
    panel_->setPosition(size().center() + Point(0, lift));

    auto* title = panel_->add<ThemedLabel>(getLocalString("THEME_DIALOG_TITLE"), titleFontSize,
                                           ColorDef::getThemeDialogTitleColor);
    title->shrinkToFit({innerArea.width - 2 * textMargin, 0});
    alignCenterX(title, panelSize.width / 2);
    alignBottom(title, titleBottom);
}

// Takes the touches on the panel's inner area, measured from the panel's place before the scaling: on a
// narrow screen the scaling lowers the drawn panel by part of its lift, and the guard stays where it was.
// Added before the panel, so that the rows come first.
void ThemeSelectLayer::addTouchGuard(float scale) {
    const Point panelCorner = size().center() + Point(0, lift) - panelSize.center() * scale;
    addTouchArea(*this, {panelCorner + innerArea.origin() * scale, innerArea.size() * scale});
}

void ThemeSelectLayer::addRow(AppTheme theme, const char* preview, const char* textKey) {
    const Rect row = rowFrame(theme);
    panel_->add<ThemedNineSlice>(preview, previewSize)->setPosition(previewX, row.center().y);
    auto* label =
        panel_->add<ThemedLabel>(getLocalString(textKey), rowFontSize, ColorDef::getThemeDialogTextColor);
    // A long translation shrinks to the room right of the preview: 1240 - 60 - 510 = 670.
    label->shrinkToFit({row.right() - textMargin - rowTextLeft, 0});
    alignLeft(label, rowTextLeft);
    alignCenterY(label, row.center().y);
    addTouchArea(*panel_, row)->setTapCallback([this, theme] { itemClicked(theme); });
}

void ThemeSelectLayer::itemClicked(AppTheme theme) {
    playSdSoundFile("btn");
    // Stored before the dialog is recoloured and the notification goes out, so that whatever looks
    // up the setting from then on finds the new theme.
    SettingFactory::instance()->setValueForKey(KSettingAppThemeKey, static_cast<int>(theme));
    highlight_->setPosition(rowFrame(theme).origin());
    applyTheme(*this);
    runtime().notifications().post(KNotificationThemeChanged);
}

} // namespace sudoku
