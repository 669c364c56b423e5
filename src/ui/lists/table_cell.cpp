/*
 * Lays out the rows of several kinds of list; the constructor picks one init method by type, and
 * that method creates the labels and sprites its kind needs. Columns at the sides get fixed widths
 * from sample texts, and the name or title takes what is left between them, so the side columns
 * must be placed first. The same member serves different ends: titleLabel is the player's name in
 * rankings, the text of a post, and a figure in a topic row. Most texts start empty, and only
 * arrangePostCell fills its row here.
 */
#include "ui/lists/table_cell.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "ui/head_picture.h"

namespace sudoku {
namespace {

constexpr float separatorInset = 80;
constexpr float separatorHeight = 4;
constexpr float timeFontSize = 45;

/// Added to a sample's width, for figures that come out a little wider.
constexpr float figureMargin = 5;

constexpr float rankHeadScale = 0.6;
// Measured from the head's centre to where the room for the name begins; it is fixed and does not
// follow the image's size.
constexpr float rankHeadRadius = 60;
constexpr float rankNameFontSize = 65;

constexpr float postMargin = 80;
constexpr float postFontSize = 64;
/// The room a post needs besides its text.
constexpr float postFrameHeight = 300;

constexpr ColorGetter mainColor = ColorDef::getMainPageBtnTextColor;
constexpr ColorGetter accentColor = ColorDef::getCommonBlueColor;
constexpr ColorGetter timeColor = ColorDef::getSettingItemDescColor;

// Both the label of a post and the measuring of its height use this width. If they differed, the
// text would wrap differently from what was measured. A screen 1080 wide gives 920.
float postTextWidth() {
    return visibleSize().width - 2 * postMargin;
}

} // namespace

TableCell::TableCell(Size size, TableCellType type)
    : backLayer_(add<ThemedColorLayer>(ColorDef::getSettingItemForground, Rect({}, size))),
      separator_(add<ThemedColorLayer>(ColorDef::getMenuItemSeparatorColor, Rect())) {
    // The size must be set before anything else is placed, since the separator and all init
    // methods read width() or height().
    setSize(size);
    insetSeparator(separatorInset, 0);
    switch (type) {
    case TableCellType::SavedGame: initSavedListCell(); break;
    case TableCellType::Option: initCommonListCell(); break;
    // The samples are never shown; they only set the widths of the rank and value columns.
    case TableCellType::DailyRanking: initPlainRankingCell("9999", "00:00:00"); break;
    case TableCellType::TotalRanking: initTotalRankingCell(); break;
    case TableCellType::StageRanking: initGuankaRankingCell(); break;
    case TableCellType::ForumPost: initPostItemCell(); break;
    case TableCellType::ForumTopic: initDailyForumItemCell(); break;
    case TableCellType::TrophyRanking: initPlainRankingCell("99999", "9999"); break;
    }
}

void TableCell::setHighlight() {
    backLayer_->setColorRole(ColorDef::getSettingItemBackground);
}

void TableCell::resetHighlight() {
    backLayer_->setColorRole(ColorDef::getSettingItemForground);
}

void TableCell::initSavedListCell() {
    constexpr float margin = 45;
    constexpr float fontSize = 60;
    constexpr float topMargin = 16;
    constexpr float titleSlack = 6;
    constexpr float timeGap = 4;

    unselectedMark = add<ThemedSprite>("item-select-n.png");
    selectedMark = add<ThemedSprite>("item-select-y.png");
    for (Node* mark : {unselectedMark, selectedMark}) {
        // Both marks use the width of the unselected one, so they share a centre and can be
        // swapped by visibility alone. Both start hidden.
        mark->setPosition(width() - margin - unselectedMark->width() / 2, height() / 2);
        mark->setVisible(false);
    }
    indexLabel = addFigure(fontSize, mainColor, HAlign::Left, "999", figureMargin);
    alignLeft(indexLabel, margin);

    const float gap = selectedMark->frame().left() - indexLabel->frame().right();
    // The title is 6 narrower than the gap and starts 3 after the index, which leaves 3 free at
    // each side.
    titleLabel = addLine(fontSize, mainColor, HAlign::Left, gap - titleSlack);
    // Room for two lines. The box is then hung from the top of the row, and the description goes
    // below it, so this must come before both.
    titleLabel->setBox({titleLabel->width(), 2 * titleLabel->height()});
    placeRightOf(titleLabel, indexLabel, titleSlack / 2);
    alignTop(titleLabel, height() - topMargin);

    descLabel = addLine(timeFontSize, timeColor, HAlign::Left, gap);
    placeRightOf(descLabel, indexLabel, 0);
    placeBelow(descLabel, titleLabel, timeGap);
}

void TableCell::initCommonListCell() {
    constexpr float indent = 94;
    constexpr float fontSize = 64;

    titleLabel = addLine(fontSize, mainColor, HAlign::Left, width() - indent);
    // Fitting the label to its own box makes a long text smaller where a plain line would end in
    // an ellipsis.
    titleLabel->shrinkToFit(titleLabel->size());
    alignLeft(titleLabel, indent);
}

void TableCell::initPlainRankingCell(std::string_view rankSample, std::string_view valueSample) {
    constexpr float margin = 30;
    constexpr float fontSize = 64;
    constexpr float nameSlack = 20;

    indexLabel = addFigure(fontSize, mainColor, HAlign::Right, rankSample, figureMargin);
    alignLeft(indexLabel, margin);
    valueLabel = addFigure(fontSize, mainColor, HAlign::Left, valueSample, figureMargin);
    alignRight(valueLabel, width() - margin);
    // The name comes last because its room is bounded by the two figures just placed.
    addPlayerName(fontSize, indexLabel->frame().right(), valueLabel->frame().left(), nameSlack);
}

void TableCell::initTotalRankingCell() {
    constexpr float margin = 20;
    constexpr float fontSize = 45;
    constexpr float rankToHead = 90;
    constexpr float scoreFromMiddle = 20;
    constexpr float nameSlack = 10;

    indexLabel = addFigure(fontSize, mainColor, HAlign::Right, "99999", figureMargin);
    alignLeft(indexLabel, margin);
    rankHeadSprite = addHead(rankHeadScale);
    alignCenterX(rankHeadSprite, indexLabel->frame().right() + rankToHead);

    valueLabel =
        addFigure(fontSize, ColorDef::getMainPageStatusTextColor, HAlign::Left, "00000000", 2 * figureMargin);
    levelLabel =
        addFigure(fontSize, ColorDef::getMainPageStatusTextColor, HAlign::Left, "Lv 00000", 2 * figureMargin);
    // The two figures share a left edge, set by the wider one, so that neither passes the right
    // margin.
    const float column = width() - margin - std::max(valueLabel->width(), levelLabel->width());
    alignLeft(valueLabel, column);
    // One figure hangs below the middle and the other stands above it, 40 apart: in a row 200
    // high, valueLabel has its top at 80 and levelLabel its bottom at 120.
    alignTop(valueLabel, height() / 2 - scoreFromMiddle);
    alignLeft(levelLabel, column);
    alignBottom(levelLabel, height() / 2 + scoreFromMiddle);
    addPlayerName(rankNameFontSize, rankHeadSprite->position().x + rankHeadRadius, column, nameSlack);
}

void TableCell::initGuankaRankingCell() {
    constexpr float leftMargin = 10;
    constexpr float rightMargin = 40;
    constexpr float fontSize = 50;
    constexpr float rankToHead = 100;
    constexpr float nameSlack = 6;

    indexLabel = addFigure(fontSize, mainColor, HAlign::Right, "99999", figureMargin);
    alignLeft(indexLabel, leftMargin);
    rankHeadSprite = addHead(rankHeadScale);
    alignCenterX(rankHeadSprite, indexLabel->frame().right() + rankToHead);
    valueLabel = addFigure(fontSize, mainColor, HAlign::Left, "00000", figureMargin);
    alignRight(valueLabel, width() - rightMargin);
    // Here the value column is a single figure aligned to the right margin, and its left edge
    // bounds the name.
    addPlayerName(rankNameFontSize, rankHeadSprite->position().x + rankHeadRadius, valueLabel->frame().left(),
                  nameSlack);
}

/// Only the places across the row; arrangePostCell gives those from bottom to top.
void TableCell::initPostItemCell() {
    constexpr float headScale = 0.7;
    constexpr float headToName = 20;
    constexpr float nameFontSize = 72;

    insetSeparator(separatorInset, separatorHeight / 2);
    titleLabel = add<ThemedLabel>("", postFontSize, mainColor);
    // Only the width is bound, as a post may run to many lines; getPostCellSize makes the row high
    // enough for them.
    titleLabel->setBox({postTextWidth(), 0});
    alignLeft(titleLabel, postMargin);
    postHeadSprite = addHead(headScale);
    alignLeft(postHeadSprite, postMargin);

    const float besideHead = width() - postHeadSprite->frame().right() - postMargin;
    userNameLabel = addLine(nameFontSize, accentColor, HAlign::Left, besideHead);
    placeRightOf(userNameLabel, postHeadSprite, headToName);
    descLabel = addLine(timeFontSize, timeColor, HAlign::Left, besideHead);
    placeRightOf(descLabel, postHeadSprite, headToName);
}

// Measures with the same font size and width as the label from initPostItemCell, and the two must
// stay in step. A text 500 high gives a row of 800. It reads no member, so the result depends only
// on the content and the screen.
Size TableCell::getPostCellSize(std::string_view content) {
    return {visibleSize().width,
            measureText(content, postFontSize, postTextWidth()).height + postFrameHeight};
}

// Fills a row built by initPostItemCell and sets its height. Places across the row, the
// separator's width included, are not worked out again. The texts go in first because the
// content's height decides where the head goes.
void TableCell::arrangePostCell(std::string_view headImage, std::string_view content,
                                std::string_view userName, std::string_view time) {
    constexpr float bottomMargin = 30;
    constexpr float textToHead = 50;
    constexpr float nameBelowHeadCenter = 20;
    constexpr float timeBelowHeadCenter = 30;

    titleLabel->setText(content);
    postHeadSprite->setImage(headImage);
    userNameLabel->setText(userName);
    descLabel->setText(time);

    setSize(getPostCellSize(content));
    // The background does not follow the cell's size by itself.
    backLayer_->setSize(size());
    // Built from the bottom: the text, the head above it, then the two lines beside the head. Of
    // postFrameHeight, 30 below the text and 50 above it leave 220 for the head and the space over
    // it.
    alignBottom(titleLabel, bottomMargin);
    placeAbove(postHeadSprite, titleLabel, textToHead);
    // With the head's centre at 600, the name stands on 580 and the time hangs from 570, so the
    // two lines are 10 apart.
    alignBottom(userNameLabel, postHeadSprite->position().y - nameBelowHeadCenter);
    alignTop(descLabel, postHeadSprite->position().y - timeBelowHeadCenter);
}

void TableCell::initDailyForumItemCell() {
    constexpr float margin = 40;
    constexpr float figureFontSize = 57;
    constexpr float dateMargin = 8;
    constexpr float headScale = 0.53;
    constexpr float headToCount = 30;
    constexpr float nameFontSize = 64;
    constexpr float nameMargin = 8;

    insetSeparator(margin, separatorHeight / 2);
    titleLabel = addFigure(figureFontSize, accentColor, HAlign::Right, "2018/06/09", dateMargin);
    alignLeft(titleLabel, margin);
    valueLabel = addFigure(figureFontSize, mainColor, HAlign::Left, "999", figureMargin);
    alignRight(valueLabel, width() - margin);
    postHeadSprite = addHead(headScale);
    // Placed from the right edge inwards: the figure, then the head, then the two lines of text.
    placeLeftOf(postHeadSprite, valueLabel, headToCount);

    // What remains between the left figure and the head, less a margin at each side.
    const float nameWidth = postHeadSprite->frame().left() - titleLabel->frame().right() - 2 * nameMargin;
    userNameLabel = addLine(nameFontSize, accentColor, HAlign::Right, nameWidth);
    descLabel = addLine(timeFontSize, timeColor, HAlign::Right, nameWidth);
    placeLeftOf(userNameLabel, postHeadSprite, nameMargin);
    placeLeftOf(descLabel, postHeadSprite, nameMargin);
    // Centres the two lines as a pair. In a row 200 high with lines of 80 and 60, the name's
    // centre is at 130, so it covers 90 to 170 and the description 30 to 90, leaving 30 above and
    // below.
    alignCenterY(userNameLabel, (height() + descLabel->height()) / 2);
    placeBelow(descLabel, userNameLabel, 0);
}

/// An empty label one line high, at half the row's height. A longer text ends in an ellipsis.
Label* TableCell::addLine(float fontSize, ColorGetter color, HAlign align, float width) {
    Label* label = add<ThemedLabel>("", fontSize, color);
    label->setAlignment(align, VAlign::Middle);
    // The fixed box gives the label its full size while the text is still empty, so neighbours can
    // be placed against its edges.
    label->setBox({width, Typesetter::lineHeight(fontSize)});
    alignCenterY(label, height() / 2);
    return label;
}

/// A line as wide as the sample, so that the columns of all rows line up. A number with more digits
/// shrinks: cut short, it would read as another number.
Label* TableCell::addFigure(float fontSize, ColorGetter color, HAlign align, std::string_view sample,
                            float margin) {
    Label* label = addLine(fontSize, color, align, measureText(sample, fontSize).width + margin);
    label->shrinkToFit(label->size());
    return label;
}

ThemedSprite* TableCell::addHead(float scale) {
    auto* head = add<ThemedSprite>(headPictureName(noHeadPicture));
    // The scale is set before callers read the head's frame to place other parts beside it.
    head->setScale(scale);
    alignCenterY(head, height() / 2);
    return head;
}

// Centres the name in the room between left and right. From 200 to 800 with a slack of 20, the
// label is 580 wide and starts at 210.
void TableCell::addPlayerName(float fontSize, float left, float right, float slack) {
    titleLabel = addLine(fontSize, mainColor, HAlign::Center, right - left - slack);
    // The full height of the row gives a long name room for more than one line.
    titleLabel->setBox({titleLabel->width(), height()});
    alignLeft(titleLabel, left + slack / 2);
}

// Uses the cell's present width, so the line is not adjusted by a later change of size. A cell
// 1080 wide with an inset of 80 gets a line of 920.
void TableCell::insetSeparator(float inset, float y) {
    separator_->setSize({width() - 2 * inset, separatorHeight});
    separator_->setPosition(inset, y);
}

} // namespace sudoku
