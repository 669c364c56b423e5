/*
 * Lets the player pick a country, gender, age range or head picture and writes it into choices_,
 * which the caller shares. The constructor first collects the entries for the type, then shows
 * them in a table that asks this page for its rows, or lays out a grid for the heads. A tap on a
 * row or picture stores the choice and goes back. Only the heads also post a notification.
 */
#include "online/account/reg_infor_select_scene.h"

#include "engine/data/plist.h"
#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "online/views/page_parts.h"
#include "services/text/app_param.h"
#include "services/text/localizable_util.h"
#include "services/utility.h"
#include "ui/head_picture.h"
#include "ui/lists/table_cell.h"

#include <array>

namespace sudoku {
namespace {

constexpr float optionHeight = 200;
constexpr int headColumns = 3;
constexpr float headGap = 100;

/// The lists exist in the two forms of Chinese, and in English for everybody else.
Plist loadList(const std::string& name) {
    const Language language = AppParam::getInstance()->getLang();
    const char* suffix = language == Language::SimplifiedChinese    ? "-zh"
                         : language == Language::TraditionalChinese ? "-zh-hk"
                                                                    : "";
    // A list that cannot be loaded counts as an empty one.
    return Plist::load(runtime().resourcePath("resource/" + name + suffix + ".txt")).value_or(Plist());
}

} // namespace

std::string choiceTitle(RegInforSelectType type) {
    // The keys stand in the order of the enum's values, which index them; `at` throws for a value
    // without a key.
    constexpr std::array keys{"REGISTER_SCENE_COUNTRY", "REGISTER_SCENE_GENDER", "REGISTER_SCENE_AGE",
                              "REGISTER_SCENE_HEAD"};
    return getLocalString(keys.at(static_cast<std::size_t>(type)));
}

RegInforSelectScene::RegInforSelectScene(std::shared_ptr<RegInforItem> choices, RegInforSelectType type,
                                         std::string notification)
    : choices_(std::move(choices)),
      type_(type),
      notification_(std::move(notification)),
      entries_(entriesOf(type)) {
    addHeader(choiceTitle(type));
    // entries_ is filled by now, as reload asks for the rows at once.
    if (type == RegInforSelectType::Head)
        addHeadGrid();
    else
        add<TableView>(areaBelowHeader().size(), static_cast<TableSource&>(*this))->reload();
}

std::vector<RegInforSelectScene::Entry> RegInforSelectScene::entriesOf(RegInforSelectType type) {
    std::vector<Entry> entries;
    if (type == RegInforSelectType::Country) {
        const Plist list = loadList("language");
        // Countries bring their own number in "i", so it does not depend on their order in the
        // list.
        for (const Plist& country : list["language"].array())
            entries.push_back({country["n"].text(), Utility::leadingInteger(country["i"].text())});
    } else if (type == RegInforSelectType::Age) {
        const Plist list = loadList("Age");
        // An age range gets its position as its number: the third becomes 2. Reordering the list
        // changes what a stored number means.
        for (const Plist& range : list["age"].array())
            entries.push_back({range.text(), static_cast<int>(entries.size())});
    } else if (type == RegInforSelectType::Gender) {
        entries = {{getLocalString("REGISTER_SCENE_GENDER_MALE"), 0},
                   {getLocalString("REGISTER_SCENE_GENDER_FEMALE"), 1}};
    }
    return entries;
}

void RegInforSelectScene::addHeadGrid() {
    for (int head = 0; head < headPictureCount; ++head) {
        // Head 4 falls in row 1, column 1, with its centre at 1.5 thirds of the width. The rows
        // line up only if the pictures share one height.
        const int row = head / headColumns;
        const int column = head % headColumns;
        Node* picture = add<ThemedSprite>(headPictureName(head));
        alignCenterX(picture, (column + 0.5F) * width() / headColumns);
        alignTop(picture, areaBelowHeader().top() - headGap - row * (picture->height() + headGap));
        makeTappable(picture, [this, head] { iconBtnClicked(head); });
    }
}

void RegInforSelectScene::iconBtnClicked(int head) {
    // Stored before the post, so that a listener reads the new head.
    choices_->headIndex = head;
    if (!notification_.empty())
        runtime().notifications().post(notification_);
    goback();
}

float RegInforSelectScene::rowHeight(int) const {
    return optionHeight;
}

Ref<Node> RegInforSelectScene::createRow() {
    return TableCell::createCell(width(), optionHeight, TableCellType::Option);
}

void RegInforSelectScene::fillRow(Node& row, int index) {
    // The cast holds because the table passes in only rows made by createRow. A reused cell still
    // has its last title, so it must be set each time.
    static_cast<TableCell&>(row).titleLabel->setText(entryAt(index).name);
}

void RegInforSelectScene::rowHighlighted(Node& row, int) {
    static_cast<TableCell&>(row).setHighlight();
}

void RegInforSelectScene::rowUnhighlighted(Node& row, int) {
    static_cast<TableCell&>(row).resetHighlight();
}

void RegInforSelectScene::rowTouched(Node&, int index) {
    // Saves the number of the entry and not of the row, as the two can differ for countries.
    const auto pick = [&entry = entryAt(index)](std::string& name, int& number) {
        name = entry.name;
        number = entry.index;
    };
    if (type_ == RegInforSelectType::Country)
        pick(choices_->countryName, choices_->countryIndex);
    else if (type_ == RegInforSelectType::Gender)
        pick(choices_->genderName, choices_->genderIndex);
    else
        pick(choices_->ageName, choices_->ageIndex);
    goback();
}

} // namespace sudoku
