/*
 * Builds the result page in three separate steps: a banner along the top, a column of figures from
 * a given height downwards, and buttons near the bottom. The figures arrive finished in WonGame
 * and ResultFigures, so the code here only chooses which texts and pictures to show and where. The
 * y axis points up, hence RowList fills the page by lowering a cursor. Some nodes take their place
 * from others that were laid out before them, so the order of the steps inside a function matters.
 */
#include "play/result/result_views.h"

#include "engine/scene/layout.h"
#include "play/views/page_scale.h"
#include "services/storage/setting_factory.h"
#include "services/text/localizable_util.h"
#include "services/theme/color_def.h"
#include "services/utility.h"
#include "ui/widgets/buttons.h"

namespace sudoku {

namespace {

constexpr float margin = 40;

// The banner's height and the title's font size are multiplied by pageScale() where they are used;
// the other distances and the points' font size are taken as they stand.
constexpr float bannerHeight = 1020;
constexpr float pictureLift = 30;
constexpr float gapAboveFlags = 20;
constexpr float pointsBottom = 40;
constexpr float pointsFontSize = 48;
constexpr float gapBelowTitle = 10;
constexpr float titleFontSize = 120;

constexpr float gapBelowBanner = 70;
constexpr float rowFontSize = 60;
constexpr float gapBetweenRows = 56;
constexpr float separatorHeight = 3;
constexpr float gapAboveSeparator = 90;
constexpr float gapBelowSeparator = 93;
constexpr float gapAboveRankingLine = 86;
constexpr float gapAboveRanking = 10;
constexpr Size rankingButtonSize{650, 150};
constexpr float rankingFontSize = 45;

// The strip's size and the filled and framed button sizes are in design units, scaled along with
// the strip. stripCenterY and the wide button's height and bottom are in page units and are not
// scaled.
constexpr Size stripSize{designWidth, 200};
constexpr float stripCenterY = 250;
constexpr Size filledButtonSize{665, 190};
constexpr Size framedButtonSize{670, 190};
constexpr float wideButtonHeight = 176;
constexpr float wideButtonBottom = 150;

// Puts the picture 30 above the banner's centre. The node is returned so that the caller can still
// move it.
Node* addBannerPicture(Node& banner, const char* image, float scale) {
    Node* picture = banner.add<ThemedSprite>(image);
    picture->setScale(scale);
    picture->setPosition(banner.size().center() + Point(0, pictureLift));
    return picture;
}

// The text is shrunk to the banner's width less both margins before it is aligned, so the bottom
// edge is set for the final size.
Node* addBannerText(Node& banner, std::string_view text, float fontSize, float bottom) {
    auto* label = banner.add<ThemedLabel>(text, fontSize, ColorDef::getGameResultTitleColor);
    label->shrinkToFit({banner.width() - 2 * margin, 0});
    alignCenterX(label, banner.width() / 2);
    alignBottom(label, bottom);
    return label;
}

/// Fills the page downwards with rows of a title at the left and a value at the right.
class RowList {
public:
    // cursor_ is the y of the upper edge of the next row, and each add function has to leave it
    // lowered for the next one.
    RowList(Node& page, float top) : page_(page), cursor_(top - gapBelowBanner) {}

    void addRow(const char* titleKey, std::string_view value) {
        const float lineHeight = Typesetter::lineHeight(rowFontSize);
        // Three margins are kept free: one at each side and one between the title and the value.
        const float room = page_.width() - 3 * margin;
        const std::string title = getLocalString(titleKey);
        // Where the two do not fit side by side, both shrink alike.
        const float needed = measureText(title, rowFontSize).width + measureText(value, rowFontSize).width;
        // With 880 of room and 1100 needed the factor is 0.8, so 60 becomes 48. Rounding down
        // keeps the pair within the room, and the cap of 1 stops short rows from growing.
        const float fontSize = std::floor(rowFontSize * std::min(1.0F, room / needed));
        alignLeft(addText(title, fontSize, cursor_ - lineHeight / 2), margin);
        alignRight(addText(value, fontSize, cursor_ - lineHeight / 2), page_.width() - margin);
        // Uses the line height of the full font size, so rows stay equally far apart even when one
        // of them was shrunk.
        cursor_ -= lineHeight + gapBetweenRows;
    }

    /// `above` is measured from the last row.
    void addSeparator(float above, float below) {
        // The last row has already lowered the cursor by gapBetweenRows, which is taken off again:
        // for a gap of 90 the cursor moves only 34 further. This holds only if a row was added
        // just before.
        cursor_ -= above - gapBetweenRows;
        page_.add<ThemedColorLayer>(
            ColorDef::getMenuItemSeparatorColor,
            Rect(margin, cursor_ - separatorHeight / 2, page_.width() - 2 * margin, separatorHeight));
        cursor_ -= below;
    }

    void addRankingButton(std::function<void()> onTap) {
        Node* button =
            page_.add<TextButton>(rankingButtonSize, getLocalString("RESULT_DIALOG_BTN_DAILY_RANKING"),
                                  ColorDef::getCommonBlueColor, ColorDef::getCommonBlueColor, rankingFontSize,
                                  std::move(onTap), HAlign::Right);
        alignRight(button, page_.width() - margin);
        // Hangs the button below the cursor without moving it, so it has to be the last thing in
        // the list.
        alignTop(button, cursor_ - gapAboveRanking);
    }

private:
    Node* addText(std::string_view text, float fontSize, float centerY) {
        Node* label = page_.add<ThemedLabel>(text, fontSize, ColorDef::getMainPageBtnTextColor);
        alignCenterY(label, centerY);
        return label;
    }

    Node& page_;
    float cursor_;
};

void addScoreRows(RowList& rows, const ResultFigures& figures) {
    rows.addRow("RESULT_DIALOG_TOTAL_SCORE",
                std::to_string(figures.standing.score) + ' ' + getLocalString("RESULT_DIALOG_Points"));
    rows.addRow("RESULT_DIALOG_YOUR_LEVEL",
                getLocalString("RESULT_DIALOG_LEVEL_PREFIX") + ' ' + std::to_string(figures.playerLevel));
    rows.addRow("RESULT_DIALOG_NEXT_LEVEL",
                formatLocalString("RESULT_DIALOG_NEXT_LEVEL_NEED", figures.pointsToNextLevel));
}

Node* addButton(Node& parent, ResultButtonStyle style, Size size, const ResultButton& button) {
    // The framed style passes the same image twice, while the filled one has a separate picture
    // for its second image.
    if (style == ResultButtonStyle::Framed) {
        return parent.add<Image9SpriteButton>(size, "frame-btn-back.png", "frame-btn-back.png", button.text,
                                              ColorDef::getCommonBlueColor, button.onTap);
    }
    return parent.add<Image9SpriteButton>(size, "blue-btn.png", "blue-btn-press.png", button.text,
                                          ColorDef::getBlue9SpriteButtonTextColor, button.onTap);
}

} // namespace

Node* addResultBanner(Node& page, const WonGame& game, const ResultFigures& figures) {
    Node* banner = page.add<ThemedNineSlice>("win-back.png", Size(page.width(), bannerHeight * pageScale()));
    alignLeft(banner, 0);
    alignTop(banner, page.height());
    addBannerPicture(*banner, "light.png", pageScale());
    // Scaled by the page's width instead of pageScale(). alignTop then replaces the height that
    // addBannerPicture gave it, leaving it centred only sideways.
    alignTop(addBannerPicture(*banner, "qizi.png", page.width() / designWidth),
             banner->height() - gapAboveFlags);
    addBannerPicture(*banner, figures.isUpgrade ? "upgrade.png" : "win.png", pageScale());

    Node* points = addBannerText(*banner, formatLocalString("RESULT_DIALOG_GOT_POINT", figures.points),
                                 pointsFontSize, pointsBottom);
    // The label is hidden, not left out, because the title below takes its place from this label's
    // frame. A win without points thus keeps the same layout.
    points->setVisible(game.awardPoints);
    // The title's bottom edge lies 10 above the top of the points, so the points must be placed
    // first.
    addBannerText(*banner, getLocalString(figures.isUpgrade ? "RESULT_DIALOG_UPGRADE" : "RESULT_DIALOG_WIN"),
                  titleFontSize * pageScale(), points->frame().top() + gapBelowTitle);
    return banner;
}

// Rows appear in the order of the calls, and the timer setting and the kind of game decide which
// ones follow the three score rows. `onRanking` is used only for a daily challenge.
void addResultRows(Node& page, float top, const WonGame& game, const ResultFigures& figures,
                   std::function<void()> onRanking) {
    const bool showsTimes = isSettingOn(KSettingTimerEnable);
    const bool isNewGame = game.viewType == ResultViewType::Play;
    const bool isDaily = game.viewType == ResultViewType::DailyFight;
    RowList rows(page, top);
    addScoreRows(rows, figures);
    // Drawn only if something follows. A Trophy game with the timer off, for example, ends after
    // the score rows.
    if (showsTimes || isNewGame || isDaily)
        rows.addSeparator(gapAboveSeparator, gapBelowSeparator);
    if (isNewGame)
        rows.addRow("RESULT_DIALOG_DIFFICULTY", getGameLevelStrBy(game.level));
    if (showsTimes)
        rows.addRow("RESULT_DIALOG_Time", Utility::getTimeByInerval(game.seconds));
    if (showsTimes && isNewGame)
        rows.addRow("RESULT_DIALOG_BEST_TIME", Utility::getTimeByInerval(figures.standing.bestTime));
    // With the timer off no row stands between the first separator and the ranking button, so a
    // second line is neither needed nor correctly spaced by addSeparator.
    if (showsTimes && isDaily)
        rows.addSeparator(gapAboveRankingLine, 0);
    if (isDaily)
        rows.addRankingButton(std::move(onRanking));
}

void addResultButtons(Node& page, ResultButtonStyle style, const ResultButton& left,
                      const ResultButton& right) {
    auto* strip = page.add<Layer>(stripSize);
    // The strip is as wide as the design and is scaled to the page's width, so the buttons inside
    // can use design units. On a page half as wide as the design they are drawn at half size.
    strip->setScale(page.width() / designWidth);
    centerAt(strip, {page.width() / 2, stripCenterY});
    const Size size = style == ResultButtonStyle::Framed ? framedButtonSize : filledButtonSize;
    // Positions are centres, so half the size is added to the lower left corner: a filled left
    // button is centred at 40 + 332.5 = 372.5.
    addButton(*strip, style, size, left)->setPosition(Point(margin, 0) + size.center());
    addButton(*strip, style, size, right)
        ->setPosition(Point(designWidth - margin - size.width, 0) + size.center());
}

void addWideResultButton(Node& page, const ResultButton& button) {
    // Added to the page directly, this button takes its width from the page and keeps its height:
    // a page 1080 wide gives it 1000 by 176.
    const Size size(page.width() - 2 * margin, wideButtonHeight);
    addButton(page, ResultButtonStyle::Filled, size, button)
        ->setPosition(Point(margin, wideButtonBottom) + size.center());
}

} // namespace sudoku
