/*
 * Opens the three menu types on a test page, taps or presses the back key, and checks what is
 * called, heard and drawn. The fixture passes itself as the menu's delegate, so entry actions and
 * hide reports land in one list and their order can be compared. Calls pile up until a test ends,
 * whereas reading the sounds takes them away. Waits matter for the bottom sheet, which acts after
 * it has slid off.
 */
#include "engine/widgets/button.h"
#include "kit_fixture.h"
#include "ui/dialogs/infor_notify_layer.h"
#include "ui/dialogs/menu_layer.h"
#include "ui/widgets/header_layer.h"

namespace sudoku {
namespace {

struct MenuKit : Kit, MenuLayerDelegate {
    using Kit::Kit;

    // The entry "Idle" has no action, so a tap on it shows what closing alone does. The wait lets
    // the menu settle before a test taps or measures.
    void open(MenuType type) {
        std::vector<SdMenuItem> items{{"One", noting("one")}, {"Two", noting("two")}, {"Idle", nullptr}};
        page->addChild(MenuLayer::create(std::move(items), this, type, {1300, 2300}))->show();
        wait(0.4s);
    }

    // The item may be null. The bottom sheet hands over the entry that was tapped, giving "hidden
    // by One"; the other two types report null even after an entry has run.
    void didMenuHideFinished(const SdMenuItem* item) override {
        calls.push_back(item ? "hidden by " + item->title : "hidden");
    }
};

TEST(Menu, PopupAndDropDownActAndCloseInTheSameTap) {
    for (const auto& [type, width] : {std::pair(MenuType::Popup, 960), std::pair(MenuType::DropDown, 580)}) {
        MenuKit kit;
        kit.open(type);
        EXPECT_EQ(kit.find<ThemedNineSlice>()->width(), width);
        // y grows upwards, so the first entry has the larger value.
        EXPECT_GT(kit.textFrame("One").y, kit.textFrame("Two").y);
        kit.tapText("Two");
        EXPECT_THAT(kit.calls, ElementsAre("two", "hidden"));

        kit.open(type);
        kit.tapText("Idle");
        kit.open(type);
        kit.tap({20, 20});
        // The list still holds the first tap's two calls. The idle entry and the tap outside add
        // one "hidden" apiece.
        EXPECT_THAT(kit.calls, ElementsAre("two", "hidden", "hidden", "hidden"));
        EXPECT_THAT(kit.takeSounds(), ElementsAre("btn"));
        EXPECT_EQ(kit.find<MenuLayer>(), nullptr);
    }
}

TEST(Menu, BottomSheetRunsTheEntryTappedLastOnceItHasSlidAway) {
    MenuKit kit;
    kit.open(MenuType::BottomSheet);
    // Both taps land while the sheet is still leaving. Both click, but the second replaces the
    // first choice and nothing runs yet.
    kit.tapText("Two").tapText("One");
    EXPECT_THAT(kit.calls, IsEmpty());
    EXPECT_THAT(kit.takeSounds(), ElementsAre("btn", "btn"));

    kit.wait(1s);
    EXPECT_THAT(kit.calls, ElementsAre("one", "hidden by One"));
    EXPECT_EQ(kit.find<MenuLayer>(), nullptr);
}

TEST(Menu, BottomSheetReportsATapOutsideButNotTheBackKey) {
    MenuKit kit;
    kit.open(MenuType::BottomSheet);
    kit.tap({700, 2000}).wait(0.3s);
    kit.open(MenuType::BottomSheet);
    kit.pressBack().wait(0.3s);

    // Two closings leave one report, the one for the tap outside.
    EXPECT_THAT(kit.calls, ElementsAre("hidden"));
    EXPECT_THAT(kit.takeSounds(), IsEmpty());
    EXPECT_EQ(kit.find<MenuLayer>(), nullptr);
}

TEST(Menu, ThereIsNoBottomSheetWithoutEntries) {
    Kit kit;
    EXPECT_FALSE(MenuLayer::create({}, nullptr, MenuType::BottomSheet));
    kit.page->addChild(MenuLayer::create({}, nullptr, MenuType::Popup));
    // Without rows the panel keeps its full width and a height of 60.
    EXPECT_EQ(kit.find<ThemedNineSlice>()->size(), Size(960, 60));
}

TEST(Menu, KeepsALongTitleOnANarrowScreen) {
    const std::string title = repeated("A long entry ", 20);
    Kit kit(1080);
    for (const MenuType type : {MenuType::Popup, MenuType::BottomSheet, MenuType::DropDown}) {
        kit.page->addChild(MenuLayer::create({{title, nullptr}}, nullptr, type, {900, 2300}))->show();
        kit.wait(0.4s);
        // The allowed range runs from 50 to 50 + 980 = 1030, a margin of 50 on both sides of the
        // 1080 wide screen.
        EXPECT_THAT(kit.textFrame(title), LiesInside(Rect(50, 0, 980, 2560)));
        kit.pressBack();
    }
}

// The popup's and the drop-down's buttons stand a separator's height above the middle of their titles, and
// the bottom sheet's on them.
TEST(Menu, EachRowsButtonStandsWhereItsTitleIs) {
    for (const auto& [type, rise] :
         {std::pair(MenuType::Popup, 3.0F), {MenuType::DropDown, 3.0F}, {MenuType::BottomSheet, 0.0F}}) {
        MenuKit kit;
        kit.open(type);
        const std::vector<Button*> rows = kit.findAll<Button>();
        const std::vector<Label*> titles = kit.findAll<Label>();
        // With fewer titles the loop below would pass without having checked all the rows.
        ASSERT_EQ(titles.size(), 3U);
        for (const Label* title : titles) {
            const Point middle = title->worldFrame().center();
            const auto row = std::ranges::find_if(
                rows, [&](const Button* button) { return button->worldFrame().contains(middle); });
            ASSERT_NE(row, rows.end()) << title->text();
            EXPECT_NEAR((*row)->worldFrame().center().y - middle.y, rise, 0.01) << title->text();
        }
    }
}

// A page's own toast shows over its popup or drop-down, which lie among the page's views, and under a bottom
// sheet, which stands with the dialogs.
TEST(Menu, OnlyTheBottomSheetCoversThePagesOwnToast) {
    for (const auto& [type, coversToast] :
         {std::pair(MenuType::Popup, false), {MenuType::DropDown, false}, {MenuType::BottomSheet, true}}) {
        MenuKit kit;
        kit.open(type);
        kit.page->add<InforNotifyLayer>()->showText("Saved", {720, 1280}, true);
        // Taken once, because the positions compared below must point into the same list. A text
        // further back in it is drawn later, and so on top.
        const std::vector<Shown> texts = kit.frame().screen().texts;
        const auto place = [&](std::string_view text) {
            return std::ranges::find(texts, text, &Shown::content);
        };
        ASSERT_NE(place("Saved"), texts.end());
        EXPECT_EQ(place("One") > place("Saved"), coversToast);
    }
}

TEST(Menu, HangsFromTheHeadersRightButton) {
    Kit kit;
    HeaderLayer* header = kit.page->addHeader("Title");
    header->enableRightButtonWith("menu-btn.png",
                                  [&] { header->showMenu({{"Refresh", kit.noting("refresh")}}); });
    kit.tapPicture("menu-btn.png");

    const Rect arrow = kit.screen().findPicture("menu-arrow.png").value().frame;
    // The arrow must point at the icon in the header, not at the middle of the menu.
    EXPECT_NEAR(arrow.center().x, 1348, 1);
    EXPECT_NEAR(arrow.top(), 2330, 1);
    kit.tapText("Refresh");
    EXPECT_THAT(kit.calls, ElementsAre("refresh"));
}

} // namespace
} // namespace sudoku
