/*
 * Runs the smart-hint dialog: a panel that slides up from the bottom with three pages of text, and
 * for each page a picture over the board. The constructor builds everything at once, and turning a
 * page only switches the dots and the visible picture through showPage. Back and next go through
 * turnBy, whereas the close and apply buttons end in leave, which slides the panel out and then
 * lets exitDialog tell the delegate and remove the dialog. The dialog keeps its own copy of the
 * hint, which applying hands to the delegate.
 */
#include "play/smart_hint/smart_hint_layer.h"

#include "engine/scene/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/page_view.h"
#include "play/smart_hint/smart_hint_board.h"
#include "services/audio_helper.h"
#include "services/text/app_param.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "services/theme/image_path.h"
#include "ui/themed.h"
#include "ui/widgets/page_dots.h"

namespace sudoku {
namespace {

constexpr int tallestPanel = 630;
constexpr float sideMargin = 60;
constexpr float topMargin = 50;
constexpr float gapBelowTitle = 30;
constexpr float gapBelowBody = 8;
constexpr float bottomMargin = 40;
constexpr float buttonBaseline = 50;
constexpr float dotsBaseline = 8;
constexpr Size buttonPadding(120, 80);

constexpr float titleFontSize = 72;
/// However little room the panel has, smaller text could not be read.
constexpr float smallestBodyFontSize = 36;
constexpr float lineSpacing = 8;
/// Beyond one spare line: a body's height is estimated, and word wrapping leaves lines short.
constexpr float bodySlack = 32;

constexpr double slideSeconds = 0.2;
constexpr float slideEasing = 2.5;
constexpr double turnSeconds = 0.5;

// Serves as the size of the button labels and as the upper limit for the body text. It must not
// fall below smallestBodyFontSize, since std::clamp in fitBodyFontSize needs its lower bound to be
// no greater than the upper.
float bodyFontSize() {
    const Language language = AppParam::getInstance()->getLang();
    return language == Language::Russian ? 45 : language == Language::Italian ? 50 : 58;
}

/// What is left for the body between the title and the buttons.
Size bodyRoom(Size panel) {
    // The fixed gaps take 50 + 30 + 8 + 40 = 128, so a panel 630 high leaves 502 less one line of
    // the title and one of the buttons.
    const float above = topMargin + Typesetter::lineHeight(titleFontSize) + gapBelowTitle;
    const float below = gapBelowBody + Typesetter::lineHeight(bodyFontSize()) + bottomMargin;
    return {panel.width - 2 * sideMargin, panel.height - above - below};
}

float estimateBodyHeight(const SmartHintPage& page, float width) {
    // Starts with one spare line.
    float lines = 1;
    for (const SmartHintParagraph& paragraph : page.paragraphs) {
        // The runs are joined before measuring, because a highlight does not end a line. A
        // paragraph measuring 2000 in a width of 960 counts as 3 lines.
        std::string text;
        for (const SmartHintTextRun& run : paragraph)
            text += run.text;
        lines += std::ceil(measureText(text, bodyFontSize()).width / width);
    }
    return lines * Typesetter::lineHeight(bodyFontSize()) + bodySlack;
}

/// All pages share one font size: the one at which the tallest body has room.
float fitBodyFontSize(const SmartHintPages& pages, Size room) {
    float tallest = 0;
    for (const SmartHintPage& page : pages)
        tallest = std::max(tallest, estimateBodyHeight(page, room.width));
    // The full size is scaled by room over need: with 300 of room for a body of 400, 58 becomes
    // 43.5. From 45 the same case gives 33.75, which is raised to 36. The estimate includes
    // bodySlack, so the divisor is never zero.
    return std::clamp(bodyFontSize() * room.height / tallest, smallestBodyFontSize, bodyFontSize());
}

std::vector<TextRun> bodyRuns(const SmartHintPage& page) {
    const Color plain = ColorDef::getDialogTextColor();
    std::vector<TextRun> runs;
    for (const SmartHintParagraph& paragraph : page.paragraphs) {
        // Puts the break between paragraphs only, so the body does not begin with an empty line.
        if (!runs.empty())
            runs.push_back({"\n", plain});
        for (const SmartHintTextRun& run : paragraph)
            runs.push_back({run.text, run.isHighlighted ? ColorDef::getCommonBlueColor() : plain});
    }
    return runs;
}

void addTextButton(Node& page, std::string_view key, Color color, HAlign side, std::function<void()> onTap) {
    auto* label = page.add<Label>(getLocalString(key), bodyFontSize(), color);
    // On a page 1080 wide a label gets at most 420, which keeps the left and right ones apart.
    label->shrinkToFit({page.width() / 2 - 2 * sideMargin, 0});
    alignBottom(label, buttonBaseline);
    if (side == HAlign::Left)
        alignLeft(label, sideMargin);
    else
        alignRight(label, page.width() - sideMargin);

    // The visible text is the label; this button has no text and only widens the area to tap. It
    // extends 60 beyond the label at each side, just the side margin, so it reaches the page's
    // edge and at most the middle, and two buttons on a page do not overlap.
    auto* button =
        page.add<Button>(Size(label->width() + buttonPadding.width, label->height() + buttonPadding.height));
    button->setPosition(label->position());
    button->setTapCallback(std::move(onTap));
}

} // namespace

SmartHintLayer::SmartHintLayer(SmartHintLayerDelegate* delegate, int height, const BoardLayer& board,
                               SmhHintResult hint)
    : delegate_(delegate),
      hint_(std::move(hint)),
      panel_(add<Layer>(Size(width(), std::min(height, tallestPanel)))) {
    // From here on use hint_, since the parameter has been moved from.
    setTag(KDialogTag);
    maskLayer()->setColor(ColorDef::getDialogMaskColor());

    centerInParent(panel_->add<ThemedNineSlice>("menu-item-normal-1.png", panel_->size()));
    pageView_ = panel_->add<PageView>(panel_->size());
    pageView_->setTurnSeconds(turnSeconds);
    pageView_->setTurnCallback([this](int page) { showPage(page); });
    pageDots_ = panel_->add<PageDots>(smartHintPageCount);
    alignCenterX(pageDots_, width() / 2);
    alignBottom(pageDots_, dotsBaseline);

    const SmartHintPages texts = prepareText(hint_, getLocalString);
    // Needs the texts of all pages, so it is worked out before the first page is built.
    const float fontSize = fitBodyFontSize(texts, bodyRoom(panel_->size()));
    for (int page = 0; page < smartHintPageCount; ++page) {
        addPage(texts[page], fontSize);
        // Added to the dialog and not to the panel, so the pictures stay over the board while the
        // panel slides. The position in pageBoards_ equals the page number.
        pageBoards_.push_back(addChild(createSmartHintBoard(board, hint_, page)));
    }
    // Must wait until all the pictures exist, because showPage goes through every one of them. It
    // hides all but the first.
    showPage(0);

    // Starts just below the dialog's lower edge and moves up to the origin.
    panel_->setPosition(0, -panel_->height());
    panel_->run(action::easeOut(action::moveTo(slideSeconds, {}), slideEasing));
}

Ref<SmartHintLayer> SmartHintLayer::createLayer(SmartHintLayerDelegate* delegate, int height,
                                                const BoardLayer* board, const SmhHintResult& hint) {
    // The constructor takes the board by reference, so a null pointer has to be caught here.
    return board ? make<SmartHintLayer>(delegate, height, *board, hint) : nullptr;
}

// The close button is placed first, as it limits the title's width, and the title before the body,
// which hangs below it.
void SmartHintLayer::addPage(const SmartHintPage& text, float fontSize) {
    Node* page = pageView_->addPage();
    const Size room = bodyRoom(page->size());

    auto* close = page->add<Button>(getImagePathWidthName("close-btn.png"));
    alignRight(close, page->width());
    alignTop(close, page->height());
    close->setTapCallback([this] { leave(Outcome::Closed); });

    auto* title = page->add<Label>(text.title, titleFontSize, ColorDef::getHeaderTitleTextColor());
    title->setBold(true);
    // Starting at sideMargin, the longest title ends where the close button begins.
    title->shrinkToFit({close->frame().left() - sideMargin, 0});
    alignLeft(title, sideMargin);
    alignTop(title, page->height() - topMargin);

    auto* body = page->add<Label>("", fontSize);
    body->setRuns(bodyRuns(text));
    body->setLineSpacing(lineSpacing);
    body->setBox({room.width, 0});
    alignLeft(body, sideMargin);
    placeBelow(body, title, gapBelowTitle);

    // The page has just been added, so its index is the count less one.
    addPageButtons(*page, pageView_->pageCount() - 1);
}

// The first page has only next, the middle one back and next, and the last one back and apply.
void SmartHintLayer::addPageButtons(Node& page, int index) {
    const Color forward = ColorDef::getCommonBlueColor();
    if (index > 0)
        addTextButton(page, "smart_hint_back", ColorDef::getDialogTextColor(), HAlign::Left,
                      [this] { turnBy(-1); });
    if (index + 1 < smartHintPageCount)
        addTextButton(page, "next", forward, HAlign::Right, [this] { turnBy(1); });
    else
        addTextButton(page, "smart_hint_apply", forward, HAlign::Right, [this] { leave(Outcome::Applied); });
}

void SmartHintLayer::turnBy(int pages) {
    const int target = pageView_->currentPage() + pages;
    // A turn past either end is ignored, without a sound.
    if (target < 0 || target >= smartHintPageCount)
        return;
    playSdSoundFile("btn");
    pageView_->scrollToPage(target);
}

void SmartHintLayer::showPage(int index) {
    pageDots_->selectPage(index);
    for (int page = 0; page < smartHintPageCount; ++page)
        pageBoards_[page]->setVisible(page == index);
}

void SmartHintLayer::leave(Outcome outcome) {
    // Only the first call gets through, so a second tap while the panel slides out cannot inform
    // the delegate twice.
    if (std::exchange(isLeaving_, true))
        return;
    // Applying sounds later, when the page fills the cell in.
    if (outcome == Outcome::Closed)
        playSdSoundFile("btn");
    const Action slideOut = action::easeIn(action::moveTo(slideSeconds, {0, -panel_->height()}), slideEasing);
    // Ends a slide-in that may still be running, which would otherwise move the panel against the
    // slide-out.
    panel_->stopActions();
    panel_->run(action::sequence({slideOut, action::call([this, outcome] { exitDialog(outcome); })}));
}

void SmartHintLayer::exitDialog(Outcome outcome) {
    if (delegate_) {
        if (outcome == Outcome::Applied)
            delegate_->applyNumButtonClicked(hint_);
        else
            delegate_->closeButtonClicked();
        delegate_->restoreBannerAdv();
    }
    // Comes last: the dialog may be destroyed here, and the delegate was given a reference to its
    // hint_.
    removeFromParent();
}

} // namespace sudoku
