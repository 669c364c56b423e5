/*
 * Draws one settings row from its item, starting from nothing at each update. The row's height is
 * chosen first, then split into a title strip and, for an item with a description, a lower strip
 * of equal height. Both strips fit their text into the room that the picture, the margins and the
 * separator leave. No state is kept between updates, so the picture shows the stored setting only
 * as of the last one.
 */
#include "pages/settings/setting_cell.h"

#include "engine/scene/layout.h"
#include "pages/settings/setting_item.h"
#include "services/storage/setting_factory.h"
#include "services/text/app_param.h"
#include "ui/themed.h"

namespace sudoku {
namespace {

constexpr float plainRowHeight = 200;
constexpr float describedRowHeight = 350;
constexpr float sideMargin = 50;
constexpr float titleToPicture = 18;
constexpr float separatorHeight = 4;
constexpr float descriptionMargin = 10;
constexpr float descriptionFontSize = 45;

float titleFontSize() {
    return AppParam::getInstance()->getLang() == Language::Japanese ? 54 : 64;
}

// Actions are sorted out first because they have no key to look up.
const char* pictureFor(const SettingItem& item) {
    if (!item.isSwitch())
        return "cell_arrow.png";
    return isSettingOn(item.key) ? "switch-open.png" : "switch-close.png";
}

/// At the left margin, wrapped to the room's width and only as high as it needs.
Label* addText(Node& row, const std::string& text, float fontSize, ColorGetter color, Size room) {
    Label* label = row.add<ThemedLabel>(text, fontSize, color);
    label->setBox({room.width, 0});
    label->shrinkToFit(room);
    alignLeft(label, sideMargin);
    return label;
}

} // namespace

// Used both by the table, to reserve the space, and by the update, to size the row, so the two
// cannot disagree.
float SettingCell::heightFor(const SettingItem& item) {
    return item.description.empty() ? plainRowHeight : describedRowHeight;
}

void SettingCell::updateCellWithItem(const SettingItem& item, float width) {
    // A row may be filled more than once, and without this the new parts would pile up on the old
    // ones.
    removeAllChildren();
    setSize({width, heightFor(item)});
    // A described row is 350 high and splits at 175. A plain row has its boundary at 0, so the
    // title strip takes all 200. The size must be set before this, as height() is read here.
    const float boundary = item.description.empty() ? 0 : height() / 2;
    addTitleStrip(item, Rect(0, boundary, width, height() - boundary));
    if (!item.description.empty())
        addDescriptionStrip(item.description, Rect(0, 0, width, boundary));
    addSeparator(0);
}

void SettingCell::addTitleStrip(const SettingItem& item, const Rect& strip) {
    add<ThemedColorLayer>(ColorDef::getSettingItemForground, strip);
    Node* picture = add<ThemedSprite>(pictureFor(item));
    alignRight(picture, strip.right() - sideMargin);
    alignCenterY(picture, strip.center().y);

    // With a width of 1440 and a picture 100 wide, the picture starts at 1290 and the title gets
    // 1290 - 18 - 50 = 1222.
    const Size room(picture->frame().left() - titleToPicture - sideMargin, strip.height);
    alignCenterY(addText(*this, item.title, titleFontSize(), ColorDef::getSettingItemTextColor, room),
                 strip.center().y);
}

void SettingCell::addDescriptionStrip(const std::string& description, const Rect& strip) {
    add<ThemedColorLayer>(ColorDef::getSettingItemDescBackground, strip);
    // Centred on the boundary: with the strip's top at 175 the line runs from 173 to 177.
    const Node* separator = addSeparator(strip.top() - separatorHeight / 2);
    // The strip starts at 0, so the separator's bottom is also the free height. From 173 it leaves
    // 153 for the text, with a margin of 10 above and 10 below.
    const Size room(strip.width - 2 * sideMargin, separator->frame().bottom() - 2 * descriptionMargin);
    placeBelow(addText(*this, description, descriptionFontSize, ColorDef::getSettingItemDescColor, room),
               separator, descriptionMargin);
}

Node* SettingCell::addSeparator(float y) {
    return add<ThemedColorLayer>(ColorDef::getSettingItemSeparatorColor,
                                 Rect(0, y, width(), separatorHeight));
}

} // namespace sudoku
