/*
 * Photographs the building blocks of the interface by themselves: widgets, table rows, dialogs and
 * menus. Each visit puts a Showcase page on screen and either appends nodes, which stack below one
 * another, or lays dialogs and menus over it. Callbacks are passed as null, since nothing here
 * taps the widgets; only the back key is used, to close one overlay before the next is shot.
 */
#include "engine/scene/layout.h"
#include "gallery/gallery.h"
#include "services/text/localizable_util.h"
#include "ui/dialogs/confirm_layer.h"
#include "ui/dialogs/error_limit_layer.h"
#include "ui/dialogs/infor_notify_layer.h"
#include "ui/head_picture.h"
#include "ui/lists/table_cell.h"
#include "ui/scene_base.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/header_layer.h"
#include "ui/widgets/indicators.h"
#include "ui/widgets/page_dots.h"
#include "ui/widgets/tabbar.h"
#include "ui/widgets/text_input_layer.h"

namespace sudoku {
namespace {

/// A page with a header, filled from the top down.
class Showcase : public SceneBase2 {
public:
    // header_ has to be declared before lowest_, because members are initialised in the order of
    // their declaration and lowest_ starts as the header.
    Showcase() : header_(addHeader(getLocalString("LOGIN_SCENE_BTN_REGISTER"))), lowest_(header_) {}

    // The pointer belongs to the scene on the driver, so it holds only as long as that scene does.
    static Showcase* showOn(Driver& driver) { return driver.show(makePageScene<Showcase>).find<Showcase>(); }

    HeaderLayer* header() const { return header_; }

    // Each node is centred and set 30 below the last one appended, so the order of calls is the
    // order on the page. Nodes put on with add or addChild instead leave lowest_ as it is.
    void append(const Ref<Node>& node) {
        addChild(node);
        alignCenterX(node.get(), width() / 2);
        placeBelow(node.get(), lowest_, 30);
        lowest_ = node.get();
    }

private:
    HeaderLayer* header_;
    Node* lowest_;
};

// The first item alone sets the third field; the others take its default.
std::vector<SdMenuItem> menuItems() {
    std::vector<SdMenuItem> items{{getLocalString("MORE_APP_MENU_ITEM_TITLE"), nullptr, true}};
    for (const char* key : {"SETTING_PAGE_TITLE", "MENU_TITLE_CLEAR_AUTO_NOTES", "MENU_TITLE_PLAYER_RANK"})
        items.push_back({getLocalString(key), nullptr});
    return items;
}

// An omitted index or value is an empty text and not null, so it can go to setText as it stands.
struct SampleRow {
    TableCellType type;
    const char* title;
    const char* index = "";
    const char* value = "";
};

// A cell need not have every part: those that are null are skipped, so one table of texts serves
// all the types.
Ref<TableCell> makeRow(const SampleRow& sample) {
    const float height = sample.type == TableCellType::SavedGame ? 256 : 200;
    auto row = TableCell::createCell(visibleSize().width, height, sample.type);
    const std::pair<Label*, const char*> texts[] = {
        {row->titleLabel, sample.title},      {row->indexLabel, sample.index},
        {row->valueLabel, sample.value},      {row->levelLabel, "Lv 27"},
        {row->descLabel, "2024/03/15 12:00"}, {row->userNameLabel, "Marguerite"},
    };
    for (const auto& [label, text] : texts) {
        if (label)
            label->setText(text);
    }
    if (row->selectedMark)
        row->selectedMark->setVisible(true);
    if (row->rankHeadSprite)
        row->rankHeadSprite->setImage(headPictureName(4));
    // A forum post gets its head, texts and date together through this call, after the labels
    // above are filled.
    if (sample.type == TableCellType::ForumPost)
        row->arrangePostCell(headPictureName(7), sample.title, "Marguerite", "2024/03/15 12:00");
    return row;
}

} // namespace

GALLERY(KitWidgets) {
    Driver driver(gallery.options());
    Showcase* page = Showcase::showOn(driver);
    page->header()->enableRightTextButtonWith(getLocalString("LOGIN_SCENE_TITLE"), nullptr);
    page->append(make<Tabbar>(ColorDef::getTrophyTankingTabColorNormal,
                              ColorDef::getTrophyRankingTabColorPress, 1, nullptr));
    page->append(make<TextInputLayer>(Size(page->width(), 196), "name.png",
                                      getLocalString("LOGIN_SCENE_NAME_PLACEHOLDER")));
    page->append(make<Image9SpriteButton>(Size(665, 190), "blue-btn.png", "blue-btn-press.png",
                                          getLocalString("RESULT_DIALOG_BTN_PLAY_AGAIN"),
                                          ColorDef::getBlue9SpriteButtonTextColor, nullptr));
    page->append(
        make<ImageTextButton>("hint-btn.png", "hint-btn.png", getLocalString("MAIN_PAGE_BTN_HINT"), nullptr));
    page->append(make<PageDots>(5, 1));
    page->append(make<ErrorLayer>(getLocalString("RANKING_SCENE_EMPTY_DATA")));
    page->append(make<WaitLayer>(getLocalString("WAIT_TEXT")));
    // The loading and notice layers go on with add, so they lie over the column and take no place
    // in it.
    page->add<LoadingLayer>();
    page->add<InforNotifyLayer>()->showText(getLocalString("SAVE_DATA_ALREADY_EXIST"),
                                            {page->width() / 2, 300});
    gallery.shoot(driver.wait(0.5s), "kit-widgets");
}

GALLERY(KitRows) {
    const SampleRow samples[] = {
        {TableCellType::SavedGame, "The hard one from the train, nearly finished", "12."},
        {TableCellType::Option, "Saint Vincent and the Grenadines"},
        {TableCellType::DailyRanking, "Marguerite", "1", "01:04:32"},
        {TableCellType::TotalRanking, "Somebody with a very long name indeed", "1234", "482150"},
        {TableCellType::StageRanking, "Marguerite", "17", "9000"},
        {TableCellType::TrophyRanking, "Marguerite", "1234567", "36"},
        {TableCellType::ForumTopic, "2024/03/15", "", "28"},
        {TableCellType::ForumPost, "That one took me all morning. The sevens were the way in."},
    };
    Driver driver(gallery.options());
    Showcase* page = Showcase::showOn(driver);
    // The eight rows are created with 256 + 7 * 200 = 1656 in height, and the gaps add 8 * 30 =
    // 240.
    for (const SampleRow& sample : samples)
        page->append(makeRow(sample));
    gallery.shoot(driver, "kit-rows");
}

GALLERY(KitDialogs) {
    Driver driver(gallery.options());
    Showcase* page = Showcase::showOn(driver);
    page->add<ConfirmLayer>(
        getLocalString("ME_SCENE_RESET_BTN_TITLE"),
        formatLocalString("ME_SCENE_RESET_CONFIRM", getLocalString("SETTING_LEVEL_VALUE_EASY")),
        getLocalString("OK"));
    gallery.shoot(driver, "kit-confirm");
    // The first dialog has to go before the next one is added, or both would be in the second
    // picture.
    driver.pressBack();

    page->add<ErrorLimitLayer>(getLocalString("game_over_dialog_title"),
                               formatLocalString("game_over_dialog_body", 3),
                               getLocalString("game_over_dialog_button_second_chance"),
                               getLocalString("NEW_GAME_DIALOG_RESTART"), nullptr);
    gallery.shoot(driver, "kit-error-limit");
}

GALLERY(KitMenus) {
    Driver driver(gallery.options());
    Showcase* page = Showcase::showOn(driver);
    page->header()->enableRightButtonWith("menu-btn.png", nullptr);
    page->header()->showMenu(menuItems());
    gallery.shoot(driver, "kit-menu-drop-down");
    driver.pressBack();

    page->addChild(MenuLayer::create(menuItems(), nullptr, MenuType::Popup));
    gallery.shoot(driver.wait(0.4s), "kit-menu-popup");
    driver.pressBack();

    // The bottom sheet is started by show, unlike the popup above. The wait gives it time to open
    // before the picture.
    page->addChild(MenuLayer::create(menuItems(), nullptr, MenuType::BottomSheet))->show();
    gallery.shoot(driver.wait(0.4s), "kit-menu-sheet");
}

} // namespace sudoku
