/*
 * Drives buttons, scrolling views, tables, pages and edit boxes with simulated touches, wheel
 * turns and keys. The fixtures add a widget to the page and write its callbacks into the diary,
 * which the tests compare in full, so a callback too many fails as well. Heights count upwards
 * from the bottom, so a table's first view is at its smallest offset and shows its highest
 * indexes. Waits let coasting and page turns come to rest before the offset is checked.
 */
#include "engine/engine_fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/table_view.h"

namespace sudoku {
namespace {

class Touches : public EngineTest {
protected:
    Button* addButton(Node* parent, const std::string& name, Point center) {
        Button* button = parent->add<Button>(Size(200, 200));
        button->setPosition(center);
        button->setTapCallback(noting(name));
        return button;
    }
};

class FingerCounter : public Node {
public:
    FingerCounter() { setTouchMode(TouchMode::AllAtOnce); }
    void onTouches(TouchPhase, std::span<const Touch> touches) override {
        // Keeps the largest number of touches seen in one call, so 0 means that none arrived.
        most = std::max(most, touches.size());
    }

    std::size_t most = 0;
};

TEST_F(Touches, GoToTheTopmostShownButtonAndOnlyWhenLiftedOnIt) {
    const FingerCounter* counter = page->add<FingerCounter>();
    addButton(page, "lower", {500, 500});
    Button* upper = addButton(page, "upper", {500, 500});
    // The drag starts on the button, which reaches from 400 to 600, and is lifted at 900, so it
    // adds nothing to the diary.
    driver.tap({500, 500}).drag({500, 500}, {900, 500});
    upper->setVisible(false);
    driver.tap({500, 500});
    EXPECT_THAT(diary, ElementsAre("upper", "lower"));

    // The touches so far began on a button, and none of them was passed on to the counter.
    EXPECT_EQ(counter->most, 0U);
    driver.pinch({700, 1500}, 100, 400);
    EXPECT_EQ(counter->most, 2U);
}

TEST_F(Touches, InAScrollViewADragCancelsAButtonAndTheClippedPartTakesNone) {
    ScrollView* view = page->add<ScrollView>(Size(1000, 1000));
    view->setContentSize({1000, 3000});
    view->setOffset(0);
    // Reaches from 900 to 1100 while the view ends at 1000, so its upper half is clipped.
    addButton(view->content(), "edge", {500, 1000});

    // The tap at 1050 hits the clipped half. The drag begins on the visible half but turns into
    // scrolling, so it does not tap either.
    driver.tap({500, 1050}).drag({500, 950}, {500, 750});
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_NEAR(view->offset(), -200, 40);
    // Scrolling by -200 has brought the button's centre from 1000 to 800.
    driver.tap({500, 800});
    EXPECT_THAT(diary, ElementsAre("edge"));
}

class Table : public EngineTest, public TableSource {
protected:
    int rowCount() const override { return count; }
    float rowHeight(int) const override { return 200; }
    Ref<Node> createRow() override {
        ++rowsMade;
        return make<Label>("", 60);
    }
    // The cast holds because createRow makes nothing but labels.
    void fillRow(Node& row, int index) override { static_cast<Label&>(row).setText(std::to_string(index)); }
    void rowHighlighted(Node&, int) override { diary.emplace_back("lit"); }
    void rowUnhighlighted(Node&, int) override { diary.emplace_back("unlit"); }
    void rowTouched(Node&, int index) override { diary.push_back(std::to_string(index)); }

    int count = 600;
    int rowsMade = 0;
    // Declared after count and rowsMade, so both have their values when the table is given its
    // source.
    TableView* table = page->add<TableView>(Size(1440, 1000), *this);
};

TEST_F(Table, ShowsItsTopAfterAReloadAndKeepsShortContentThere) {
    table->reload();
    // Five rows of 200 fill the height of 1000, and the top one is the last of 600.
    EXPECT_EQ(driver.screen().describe(), "[595] [596] [597] [598] [599] ");
    count = 2;
    table->reload();
    // Two rows take 400 of 1000 and are kept at the top, from 600 up. The tap at 900 hits row 1
    // and the one at 100 hits nothing. The drag from 700 lights row 0 but does not touch it.
    driver.tap({500, 900}).tap({500, 100}).drag({500, 700}, {500, 300}).wait(1s);
    EXPECT_THAT(diary, ElementsAre("lit", "unlit", "1", "lit", "unlit"));
    EXPECT_EQ(table->offset(), 600);
}

TEST_F(Table, CoastsAfterAFlingReusingItsRowsUntilATouchStopsIt) {
    table->reload();
    driver.fling({500, 100}, {500, 900}).wait(0.3s);
    takeDiary();
    const float caughtAt = table->offset();
    EXPECT_GT(caughtAt - table->minOffset(), 2000);
    // This tap only stops the coasting: no row lights up and the offset stays where it was caught.
    driver.tap({500, 500}).wait(1s);
    EXPECT_EQ(table->offset(), caughtAt);
    EXPECT_THAT(diary, IsEmpty());
    // Five rows fit, and a sixth is needed when the first and last are cut. More would mean that
    // rows are not reused.
    EXPECT_LE(rowsMade, 6);
}

TEST_F(Table, BouncesBackFromItsEnd) {
    table->reload();
    // Close enough to the end at offset 0 for the fling to run past it.
    table->setOffset(-900);
    driver.fling({500, 100}, {500, 900}).wait(0.1s);
    EXPECT_GT(table->offset(), 0);
    driver.wait(1s);
    EXPECT_EQ(table->offset(), 0);
}

TEST_F(Table, FollowsTheWheelUnlessAMaskLiesOverIt) {
    table->reload();
    driver.turnWheel({500, 500}, -1).turnWheel({500, 500}, -1).wait(1s);
    EXPECT_EQ(table->offset(), table->minOffset() + 600);
    // Added after the table and so lying over it; it swallows the third turn, and the offset stays
    // at 600.
    page->add<Layer>()->setTouchMode(TouchMode::Swallowing);
    driver.turnWheel({500, 500}, -1).wait(1s);
    EXPECT_EQ(table->offset(), table->minOffset() + 600);
}

TEST_F(Table, StillTakesTouchesAfterLeavingTheStageUnderAFinger) {
    table->reload();
    // Holds the table while it has no parent, so that it can be added again.
    const Ref<Node> held = table;
    runtime().input().touchBegan(7, {500, 900});
    table->removeFromParent();
    // The finger is lifted while the table is off the page. It must not stay marked as touched, or
    // the later tap would fail.
    runtime().input().touchEnded(7, {500, 900});
    page->addChild(held);
    driver.tap({500, 900});
    EXPECT_THAT(diary, ElementsAre("lit", "unlit", "lit", "unlit", "599"));
}

using Pages = EngineTest;

TEST_F(Pages, TurnByASwipeAndReportWhenTheyComeToRest) {
    PageView* view = page->add<PageView>(Size(1440, 1000));
    for (int index = 0; index < 3; ++index)
        view->addPage();
    view->setTurnCallback([&](int index) { diary.push_back(std::to_string(index)); });

    // The short drag falls back to its page and reports nothing. The fling does turn, but its
    // report waits until the page has come to rest.
    driver.drag({900, 500}, {750, 500}).wait(1s).fling({900, 500}, {700, 500});
    EXPECT_THAT(diary, IsEmpty());
    driver.wait(1s).drag({1200, 500}, {500, 500}).wait(1s).fling({900, 500}, {100, 500}).wait(1s);
    view->scrollToPage(0);
    // A tap on the way must not leave the view between two pages.
    driver.tap({500, 500}).wait(1s);
    EXPECT_THAT(takeDiary(), ElementsAre("1", "2", "0"));
    EXPECT_EQ(view->offset(), 0);

    // A turn of -1 goes one page on, and a turn of 0 goes nowhere.
    driver.turnWheel({500, 500}, -1).wait(1s).turnWheel({500, 500}, 0).wait(1s);
    EXPECT_THAT(diary, ElementsAre("1"));
}

class Typing : public EngineTest, public EditBoxDelegate {
protected:
    Typing() {
        box->setPosition(700, 700);
        box->setDelegate(this);
    }
    // Quits while the delegate part of this object still exists. The base class destroys the
    // driver only later, when a call to editingEnded would reach a destroyed object.
    ~Typing() override { driver.quit(); }

    void editingBegan() override { diary.emplace_back("began"); }
    void editingEnded() override { diary.emplace_back("ended"); }

    EditBox* box = page->add<EditBox>(Size(800, 200), 60);
};

TEST_F(Typing, EditsByWholeCharactersAtTheCaret) {
    box->setPlaceholder("Name", colors::white);
    EXPECT_TRUE(driver.showsText("Name"));
    // An accent of two bytes, a line break, which a box of one line drops, and a byte that is not
    // UTF-8 and becomes U+FFFD.
    driver.host().clipboard = "é\n\xFF";
    driver.tap(*box)
        .type("a数独b")
        .pressKey(EditKey::Left)
        .pressKey(EditKey::Backspace)
        .pressKey(EditKey::Paste);
    driver.pressKey(EditKey::Home)
        .pressKey(EditKey::Delete)
        .pressKey(EditKey::End)
        .type("!")
        .pressKey(EditKey::Enter);
    EXPECT_EQ(box->text(), "数é\uFFFDb!");

    // The box is 800 wide around 700, so 302 lies just inside its left edge and puts the caret
    // before the text. The tap at 100 is outside and ends the editing.
    driver.tap({302, 700}).type("<").tap({100, 100});
    EXPECT_EQ(box->text(), "<数é\uFFFDb!");
    EXPECT_THAT(diary, ElementsAre("began", "ended", "began", "ended"));
}

TEST_F(Typing, TabGoesRoundTheShownFields) {
    page->add<EditBox>(Size(800, 200), 60)->setVisible(false);
    const EditBox* second = page->add<EditBox>(Size(800, 200), 60);
    const EditBox* third = page->add<EditBox>(Size(800, 200), 60);
    driver.tap(*box).pressKey(EditKey::NextField).type("2");
    // Going back from the first field leads round to the third, and the hidden field is passed
    // over.
    driver.pressKey(EditKey::PreviousField).type("1").pressKey(EditKey::PreviousField).type("3");
    EXPECT_EQ(box->text() + ',' + second->text() + ',' + third->text(), "1,2,3");
}

TEST_F(Typing, TheEndOfAVeryLongTextStillShows) {
    box->setColor(colors::white);
    std::string blocks;
    for (int count = 0; count < 1000; ++count)
        blocks += "\u2588";
    driver.tap(*box).type(blocks);
    // Lies 20 inside the right edge, where a block shows only if the text has scrolled to its end.
    EXPECT_NE(driver.pixelAt({1080, 700}), colors::black);

    box->setMultiline(true);
    box->setText("top" + std::string(1000, '\n') + "\u2588");
    EXPECT_NE(driver.pixelAt({315, 635}), colors::black);
}

TEST_F(Typing, ShowsACompositionWithoutKeepingIt) {
    driver.tap(*box).type("a");
    box->setComposition("すう");
    EXPECT_TRUE(driver.showsText("aすう"));
    EXPECT_EQ(box->text(), "a");
    // Typing takes the place of the composition, which had not become part of the text.
    driver.type("数");
    EXPECT_TRUE(driver.showsText("a数"));
}

TEST_F(Typing, MasksAPasswordAndKeepsToItsLength) {
    box->setPassword(true);
    box->setMaxLength(3);
    // The limit counts characters and not bytes: "sé" is two, so only the c still fits.
    driver.tap(*box).type("sé").type("cret");
    EXPECT_EQ(box->text(), "séc");
    EXPECT_EQ(driver.screen().describe(), "[•••] ");
}

TEST_F(Typing, SeveralLinesScrollWithTheCaret) {
    box->setMultiline(true);
    // With several lines, Enter adds a line break and does not end the editing.
    driver.tap(*box).type("one\ntwo\nthree").pressKey(EditKey::Enter).type("four");
    EXPECT_NEAR(driver.screen().texts.at(0).frame.bottom(), box->frame().bottom(), 1);
    // Two steps up from "four" lead to "two", and Home puts the 2 before it.
    driver.pressKey(EditKey::Up).pressKey(EditKey::Up).pressKey(EditKey::Home).type("2");
    EXPECT_EQ(box->text(), "one\n2two\nthree\nfour");
}

} // namespace
} // namespace sudoku
