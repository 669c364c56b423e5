/*
 * Tests smart hints from their wording up to the dialog on a live board. prepareText fills
 * translated templates and marks the phrases to highlight, and SmartHintLayer shows the resulting
 * pages with pictures drawn over the board. The SmartHintDialog fixture is itself the layer's
 * delegate and writes down the callbacks in order. It judges the dialog by what the driver finds
 * on screen, so taps need a wait until the animation has ended. The last two tests cover a hint
 * inside a real game and the layout in every language.
 */
#include "board/board_host.h"
#include "play/result/game_result_scene.h"
#include "play/smart_hint/smart_hint_layer.h"
#include "play_fixtures.h"
#include "services/storage/setting_factory.h"
#include "services/stored_keys.h"
#include "services/text/localizable_util.h"
#include "services/theme/app_theme.h"
#include "services/theme/color_def.h"

#include <gmock/gmock.h>

namespace sudoku {
namespace {

/// Highlighted runs in brackets, paragraphs apart by a bar.
std::string marked(const std::vector<SmartHintParagraph>& paragraphs) {
    std::string text;
    for (const SmartHintParagraph& paragraph : paragraphs) {
        // The bar goes in front of a paragraph once there is text before it, so the first one gets
        // none.
        text += text.empty() ? "" : "|";
        for (const SmartHintTextRun& run : paragraph)
            text += run.isHighlighted ? "[" + run.text + "]" : run.text;
    }
    return text;
}

TEST(SmartHintTexts, NameTheNumberAndTheRegionAndHighlightThem) {
    const TextTable table{{"the_number", "a %d"},
                          {"this_cell_2", "here"},
                          {"this_column", "the column"},
                          {"smart_hint_highlight_area", "blue"},
                          {"observe", "See"},
                          {"unique_number_2", "Rule."},
                          {"exclude_cell_1", "Take %s."},
                          {"exclude_cell_2", "All blue has %s."},
                          {"exclude_cell_3", "%2$s fits once in %1$s."},
                          {"exclude_cell_4", "Put %s."}};
    // A missing key comes back as itself, which is why the title below is expected to be the plain
    // key.
    const auto localise = [&](std::string_view key) {
        const auto entry = table.find(key);
        return entry == table.end() ? std::string(key) : entry->second;
    };
    const SmartHintPages pages =
        prepareText({.number = 4, .technique = HintTechnique::OnlyInColumn}, localise);
    EXPECT_EQ(pages[2].title, "cross_hatching");
    EXPECT_EQ(marked(pages[0].paragraphs), "See [a 4]");
    EXPECT_EQ(marked(pages[1].paragraphs), "Rule.|Take [a 4].|All [blue] has [a 4].");
    // The template for this sentence names its arguments by position, the region first and the
    // number second, so a translation may put them in either order.
    EXPECT_EQ(marked(pages[2].paragraphs), "Take here. [a 4] fits once in [the column].|Put [a 4].");
}

TEST(SmartHintTexts, SurviveAnyTranslation) {
    // Only the first occurrence is highlighted. The accented letters take two bytes each, so the
    // run has to be cut on byte positions that match the phrase.
    EXPECT_EQ(marked({highlightPhrases("één en één", {"één"})}), "[één] en één");
    // An empty phrase and one that does not occur leave the text in one plain run.
    EXPECT_EQ(marked({highlightPhrases("one two", {"", "three"})}), "one two");
    // Overlapping phrases join into one run whatever their order: bytes 0 to 7 and 4 to 10 become
    // 0 to 10.
    EXPECT_EQ(marked({highlightPhrases("one two three", {"two th", "one two"})}), "[one two th]ree");
}

// The driver is declared before the host because the host is built from it, and members are built
// in order of declaration.
class SmartHintDialog : public testing::Test, public SmartHintLayerDelegate {
protected:
    SmartHintDialog() {
        // Leaves the top four cells of the first two columns for the player, so the hint has open
        // cells to cross out.
        host.load(GridSizeType::Nine,
                  sampleItems(GridSizeType::Nine, [](int x, int y) { return x < 2 && y < 4; }));
    }

    void open(int height = 700) {
        host.page->addChild(SmartHintLayer::createLayer(this, height, host.board, hint));
        driver.wait(0.3s);
    }
    void tapKey(const char* key) { driver.tapText(getLocalString(key)).wait(0.6s); }

    // Turns the centre of each cross on screen back into a board cell, so the tests check where
    // the picture really lies. The cells come in the order in which the pictures are drawn.
    std::vector<CellPos> crossedCells() const {
        std::vector<CellPos> cells;
        for (const Shown& picture : driver.screen().pictures) {
            if (picture.content.ends_with("x-grid.png"))
                cells.push_back(
                    host.board->getBoardUtil().cellAt(host.board->toLocal(picture.frame.center())));
        }
        return cells;
    }

    void restoreBannerAdv() override { heard.emplace_back("banner"); }
    void closeButtonClicked() override { heard.emplace_back("closed"); }
    void applyNumButtonClicked(const SmhHintResult& applied) override {
        // Compares the whole hint, so a layer that hands back a changed copy is noticed.
        heard.emplace_back(applied == hint ? "applied" : "applied another hint");
    }

    Driver driver;
    BoardHost host{driver};
    std::vector<std::string> heard;
    /// The 1 at the foot of the second column leaves the corner as the only place in the top row.
    SmhHintResult hint{.hintX = 0,
                       .hintY = 0,
                       .number = 1,
                       .technique = HintTechnique::OnlyInRow,
                       .sourceCells = {73},
                       .coverCells = {1, 10, 19, 28, 37, 46, 55, 64, 73},
                       .otherEmptyCells = {1}};
};

TEST_F(SmartHintDialog, ShowsAPictureForEachPageAndAppliesTheHintOnTheLast) {
    // The 5 is right in this cell and wrong in the one below it. The second page must therefore
    // cross out the lower cell but not this one.
    host.board->selectCell(1, 1);
    host.board->inputGridWithNumber(5, false);
    host.board->selectCell(1, 2);
    host.board->inputGridWithNumber(5, false);
    driver.takeSounds();
    open();
    EXPECT_THAT(crossedCells(), IsEmpty());
    EXPECT_FALSE(driver.showsText(getLocalString("smart_hint_back")));

    tapKey("next");
    EXPECT_THAT(crossedCells(), ElementsAre(CellPos{1, 0}, CellPos{1, 2}, CellPos{1, 3}))
        << "a wrong number counts as empty, a right one does not";
    driver.fling({1000, 300}, {300, 300}).wait(0.6s);
    // The last page crosses only the cell listed as otherEmptyCells: index 1, the second cell of
    // the top row.
    EXPECT_THAT(crossedCells(), ElementsAre(CellPos{1, 0}));
    tapKey("smart_hint_back");
    EXPECT_EQ(crossedCells().size(), 3U);
    tapKey("next");

    // Close is tapped straight after apply, while the dialog is on its way out. The delegate must
    // still hear one outcome and get its banner back once.
    driver.tapText(getLocalString("smart_hint_apply")).tapPicture("close-btn.png").wait(0.5s);
    EXPECT_THAT(heard, ElementsAre("applied", "banner"));
    EXPECT_THAT(driver.takeSounds(), ElementsAre("btn", "btn", "btn"));
    EXPECT_EQ(driver.find<SmartHintLayer>(), nullptr);
}

TEST_F(SmartHintDialog, DrawsTheNumberOnItsSourceCellsInTheThemesOwnColour) {
    for (const AppTheme theme : {AppTheme::Default, AppTheme::Sunset, AppTheme::Midnight}) {
        // The theme is set before the dialog opens, and the expected colour is read under the same
        // theme.
        SettingFactory::getInstance()->setValueForKey(KSettingAppThemeKey, static_cast<int>(theme));
        open();
        // Source cell 73 is column 1 of row 8, as 8 * 9 + 1 = 73.
        EXPECT_EQ(driver.screen().colorOfTextAt(host.board->locationOfCell(1, 8)),
                  ColorDef::getSmartHintBoardNumColor())
            << "theme " << static_cast<int>(theme);
        driver.tapPicture("close-btn.png").wait(0.5s);
    }
}

TEST_F(SmartHintDialog, KeepsTouchesFromTheBoardUntilItIsClosed) {
    open();
    // Without the dialog this tap would select the cell, as the same tap does after closing.
    driver.tap(host.board->locationOfCell(4, 4));
    EXPECT_FALSE(host.board->getCurrentSelectPoint().isCell());

    driver.tapPicture("close-btn.png").wait(0.3s).tap(host.board->locationOfCell(4, 4));
    EXPECT_THAT(heard, ElementsAre("closed", "banner"));
    EXPECT_EQ(host.board->getCurrentSelectPoint(), (CellPos{4, 4}));
}

TEST_F(SmartHintDialog, KeepsItsTextReadableInALowPanel) {
    // The panel is little more than a third of the usual 700 high, yet the text may not shrink
    // below 40.
    open(250);
    EXPECT_GE(driver.screen().findText("Take a look at the number 1").value().frame.height, 40);
}

TEST(SmartHintInPlay, FillsTheLastCellForALockedNumberAndWinsTheGame) {
    Game game = resuming(nearlySolved(Game::sample(GameLevelType::Easy)),
                         {{KSettingSmartHint, 1}, {KSettingNumberInputFirst, 1}});
    // Number-first input is on, so a long press locks a number. The hint must fill the last cell
    // in spite of that lock.
    game.longPress(game.numberKey(game.openCells().at(0).answer));
    game.choose("MAIN_PAGE_BTN_HINT").wait(0.5s);
    EXPECT_LT(game.screen().findPicture("close-btn.png").value().frame.top(), game.board().frame().bottom());

    game.choose("next").choose("next").wait(0.2s).tapText(getLocalString("smart_hint_apply"));
    game.waitUntil([&] { return game.find<GameResultScene>() != nullptr; });
    EXPECT_THAT(game.takeSounds(), Contains("hint"));
}

TEST(SmartHintLayout, KeepsEveryLanguagesTextClearOfTheButtonsOnANarrowScreen) {
    Driver driver({.visibleWidth = 1080});
    BoardHost host(driver);
    host.load(GridSizeType::Nine, sampleItems());
    SmhHintResult hint = host.board->hintGridSmart().value();
    for (int language = 0; language < languageCount; ++language) {
        // The language is switched before the dialog is made, so its labels are built from the new
        // texts.
        LocalizableUtil::getInstance()->updateWithLanguage(static_cast<Language>(language));
        for (const HintTechnique technique : {HintTechnique::SingleCandidate, HintTechnique::OnlyInColumn}) {
            hint.technique = technique;
            // No delegate is given, since nothing is tapped here.
            Node* dialog = host.page->addChild(SmartHintLayer::createLayer(nullptr, 630, host.board, hint));
            std::vector<Label*> labels = driver.findAll<Label>();
            // Drops texts of a single byte, such as the digits on the board, which the dialog's
            // labels need not keep clear of.
            std::erase_if(labels, [](const Label* label) { return label->text().size() == 1; });
            for (const Label* first : labels) {
                for (const Label* second : labels)
                    EXPECT_TRUE(first == second ||
                                first->worldFrame().intersection(second->worldFrame()).isEmpty())
                        << first->text() << " lies on " << second->text();
            }
            // The dialog has to go before the next round, or its labels would be found again and
            // lie on the new ones.
            dialog->removeFromParent();
        }
    }
}

} // namespace
} // namespace sudoku
