/*
 * Builds a single column downward from the header, then handles taps on the icon. Placement works
 * as a chain: the icon hangs from the header, and each text hangs from the one before it, so the
 * order of the calls is the order on the screen and a taller text pushes down what follows. Taps
 * reach a counter that compares whole seconds, and a full count flips a stored flag and adds or
 * removes the panel. The panel reports back through a callback to the same toast that announces
 * the flag.
 */
#include "pages/about/about_scene.h"

#include "build_settings.h"
#include "engine/platform/host.h"
#include "engine/scene/layout.h"
#include "engine/widgets/button.h"
#include "pages/about/developer_panel.h"
#include "play/views/page_scale.h"
#include "services/text/app_param.h"
#include "services/text/localizable_util.h"
#include "services/utility.h"
#include "ui/dialogs/infor_notify_layer.h"
#include "ui/widgets/header_layer.h"

namespace sudoku {
namespace {

constexpr float gapAboveIcon = 200;
constexpr float iconScale = 2;
constexpr float sideMargin = 50;
constexpr float captionToAddress = 30;

struct TextStyle {
    float fontSize;
    ColorGetter color;
    HAlign align;
};

constexpr TextStyle versionStyle{54, ColorDef::getCommonBlueColor, HAlign::Center};
constexpr TextStyle noticeStyle{45, ColorDef::getCommonBlueColor, HAlign::Center};
constexpr TextStyle bodyStyle{60, ColorDef::getDialogTextColor, HAlign::Left};

constexpr float gapAboveVersion = 15;
constexpr float gapAboveNotices = 40;
constexpr float gapBetweenNotices = 10;
constexpr float gapAboveIntroduction = 100;
constexpr float gapBetweenParagraphs = 30;
constexpr float gapAboveContact = 200;

constexpr int tapsForPanel = 5;
/// Between the whole seconds that two taps fall in.
constexpr std::int64_t longestTapPause = 1;

// Takes the first four characters of the date text, so the text has to begin with a four-digit
// year.
int currentYear() {
    return Utility::leadingInteger(Utility::getDateFromInterval(Utility::getNowIntervalInt()).substr(0, 4));
}

Label* addText(Node& page, std::string_view text, const TextStyle& style) {
    // Only the font size follows the page scale, rounded down to a whole number; the gaps and
    // margins are used as they are.
    return page.add<ThemedLabel>(text, std::floor(style.fontSize * pageScale()), style.color);
}

Label* addParagraph(Node& page, std::string_view text, const TextStyle& style, const Node* above, float gap) {
    Label* label = addText(page, text, style);
    label->setAlignment(style.align);
    label->setBox({page.width() - 2 * sideMargin, 0});
    alignLeft(label, sideMargin);
    // Placed only after the box is set, because wrapping decides how tall the label is.
    placeBelow(label, above, gap);
    return label;
}

void addContactRow(Node& page, const Node* above) {
    Label* caption = addText(page, getLocalString("EMAIL"), bodyStyle);
    alignLeft(caption, sideMargin);
    placeBelow(caption, above, gapAboveContact);

    const float right = page.width() - sideMargin;
    Label* address = addText(page, build::contact, bodyStyle);
    // The address gets what the caption leaves free. On a page 1440 wide the right edge is 1390,
    // so a caption that ends at 250 leaves 1390 - 250 - 30 = 1110.
    address->shrinkToFit({right - caption->frame().right() - captionToAddress, 0});
    alignRight(address, right);
    alignCenterY(address, caption->position().y);
}

} // namespace

AboutScene::AboutScene() : toast_(add<InforNotifyLayer>()) {
    const Node* header = addHeader(getLocalString("SETTING_NAME_ABOUT"));
    addTexts(*addIcon(*header));
}

Node* AboutScene::addIcon(const Node& header) {
    Node* icon = add<ThemedSprite>("icon.png");
    // Reckoned before the scale is set, so gapAboveIcon is measured to the edge of the icon at its
    // plain size.
    icon->setPosition(width() / 2, header.frame().bottom() - gapAboveIcon - icon->height() / 2);
    icon->setScale(iconScale);
    // The sprite takes no taps itself; a button without a picture lies over it. Its size is read
    // after scaling, to match the enlarged icon.
    auto* button = add<Button>(icon->frame().size());
    button->setPosition(icon->position());
    button->setTapCallback([this] { iconClicked(); });
    return icon;
}

void AboutScene::addTexts(const Node& icon) {
    const Node* last = &icon;
    const auto append = [&](std::string_view text, const TextStyle& style, float gap) {
        last = addParagraph(*this, text, style, last, gap);
    };
    // A missing version name still adds an empty label, which keeps the chain going for the texts
    // below.
    append(runtime().host().getAppVersionName().value_or(""), versionStyle, gapAboveVersion);
    append(formatLocalString("ABOUT_COPYRIGHT1", currentYear()), noticeStyle, gapAboveNotices);
    append(getLocalString("ABOUT_COPYRIGHT2"), noticeStyle, gapBetweenNotices);
    append(getLocalString("ABOUT_INTRO_1"), bodyStyle, gapAboveIntroduction);
    append(getLocalString("ABOUT_INTRO_2"), bodyStyle, gapBetweenParagraphs);
    addContactRow(*this, last);
}

void AboutScene::iconClicked() {
    const std::int64_t now = Utility::getNowIntervalInt();
    // The exchange stores this tap's second and yields the previous one. Taps in seconds 10, 10,
    // 11, 12 and 12 count from 1 to 5; a next tap in second 14 would start again at 1. The very
    // first tap is compared with 0 and so counts as 1.
    const bool isQuick = now - std::exchange(lastTapSecond_, now) <= longestTapPause;
    tapCount_ = isQuick ? tapCount_ + 1 : 1;
    if (tapCount_ == tapsForPanel) {
        // Starting from 0 lets the next quick tap count as 1, so a further toggle takes five more
        // taps.
        tapCount_ = 0;
        toggleDeveloperPanel();
    }
}

// The toast follows the flag, which outlives the page; the panel belongs to this visit.
void AboutScene::toggleDeveloperPanel() {
    AppParam* parameters = AppParam::getInstance();
    parameters->toggleDeveloperPanel();
    showToast(parameters->showsDeveloperPanel() ? "Show Test Button" : "Hide Test Button");
    // The pointer is cleared as the panel is removed, so the next toggle adds a new panel and does
    // not touch the removed one.
    if (panel_)
        std::exchange(panel_, nullptr)->removeFromParent();
    else
        panel_ = add<DeveloperPanel>([this](bool isStored) { showToast(isStored ? "Done" : "Fail"); });
}

void AboutScene::showToast(std::string_view text) {
    toast_->showText(text, size().center());
}

} // namespace sudoku
