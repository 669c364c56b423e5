/*
 * Builds small scene trees on page and checks what reaches the screen through pixels, frames,
 * texture counts and the log. The Drawing tests pin down rules of placement, order, clipping,
 * opacity and text. The PartialDrawing tests change a tree step by step and call expectLikeWhole
 * after a step, which draws the change as an update and then from scratch, and expects both to
 * agree. What a call compares is the change since the frame before it, so a new tree needs a first
 * call as its base, and the counts it leaves in repeated and drawings hold until the next call.
 */
#include "engine/engine_fixture.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/scroll_view.h"

#include <fmt/format.h>

#include <set>

namespace sudoku {
namespace {

using Drawing = EngineTest;

constexpr Color red{255, 0, 0, 255};
constexpr Color blue{0, 0, 255, 255};

TEST_F(Drawing, LayersArePlacedByTheirCornerAndScaleAboutTheirCentre) {
    Layer* layer = page->add<Layer>(Size(200, 100));
    layer->setPosition(1000, 500);
    layer->setScale(0.5);
    // Unscaled, the layer spans 1000 to 1200 by 500 to 600, with its centre at (1100, 550). Half
    // the size about that centre starts at (1050, 525).
    EXPECT_EQ(layer->frame(), Rect(1050, 525, 100, 50));
    // The top right corner of the scaled frame maps back to the full, unscaled size.
    EXPECT_EQ(layer->toLocal({1150, 575}), Point(200, 100));
    layer->anchorAtCenter();
    EXPECT_EQ(layer->frame().center(), Point(1000, 500));
}

TEST_F(Drawing, FollowsZOrderClipsAndCascadingOpacity) {
    Layer* window = page->add<Layer>(Size(400, 400));
    window->setClipsChildren(true);
    // Red is added first but has the higher z-order, so it covers the blue layer added after it.
    window->addChild(make<ColorLayer>(red), 1);
    window->add<ColorLayer>(blue, Size(100, 100));
    EXPECT_EQ(driver.pixelAt({50, 50}), red);
    // x = 450 lies beyond the window's right edge at 400, where its clip lets nothing through.
    EXPECT_EQ(driver.pixelAt({450, 50}), colors::black);

    // Until opacity cascades, it applies to the window alone and its children stay visible.
    window->setOpacity(0);
    EXPECT_EQ(driver.pixelAt({300, 50}), red);
    window->setCascadesOpacity(true);
    EXPECT_EQ(driver.pixelAt({300, 50}), colors::black);
}

TEST_F(Drawing, EqualLinesAreEquallyThickWhereverTheyLie) {
    ColorLayer* line = page->add<ColorLayer>(red, Size(4, 100));
    std::set<int> thicknesses;
    // A pixel is 2560 / 960, or about 2.67 units, so a line of 4 units is 1.5 pixels thick and
    // would cover one or two pixel centres depending on x. Eight steps of one unit make exactly
    // three pixels and so pass through every offset.
    for (int x = 100; x < 108; ++x) {
        line->setPosition(x, 0);
        int pixels = 0;
        // The centres of pixels 34 to 45 lie between 92 and 121.3 units, which takes in the line
        // at each x from 100 to 107.
        for (int pixel = 34; pixel < 46; ++pixel)
            pixels += driver.pixelAt({(pixel + 0.5) * 2560 / 960, 50}) == red ? 1 : 0;
        thicknesses.insert(pixels);
    }
    EXPECT_THAT(thicknesses, ElementsAre(2));
}

TEST_F(Drawing, AMissingPictureDrawsNothingAndIsLoggedOnce) {
    driver.allowMissingResources();
    page->add<Sprite>("image/nothing.png");
    page->add<NineSlice>("image/nothing.png", Size(400, 400));
    EXPECT_EQ(driver.pixelAt({10, 10}), colors::black);
    // Two nodes ask for the same picture, yet it is logged once.
    EXPECT_THAT(driver.log(), testing::Contains("resources: missing picture image/nothing.png").Times(1));
}

TEST_F(Drawing, EqualLabelsShareATextureAndHiddenOnesHaveNone) {
    for (int index = 0; index < 50; ++index) {
        page->add<Label>("7", 40, index % 2 ? red : blue)->setPosition(100 + 20 * index, 100);
        page->add<Label>(std::to_string(index), 30)->setVisible(false);
    }
    driver.render();
    // The 50 sevens come in two colours. A texture for hidden labels would show at once, as each
    // of them has a different text.
    EXPECT_EQ(driver.textureCount(), 2U) << "one for each colour";
}

TEST_F(Drawing, EveryScriptHasTheSameLineHeightAndBadTextIsSafe) {
    for (const char* text : {"Sudoku", "数独です", "스도쿠", "Судоку", "سودوكو", "<b>&", "\xFF\xC0"}) {
        Label* label = page->add<Label>(text, 60);
        label->setPosition(700, 700);
        // The height follows from the font size and not from the characters, so lines in different
        // scripts take the same room.
        EXPECT_EQ(label->height(), Typesetter::lineHeight(60)) << text;
        EXPECT_GT(label->width(), 60) << text;
    }
    driver.render();
}

TEST_F(Drawing, TextStaysInsideItsBoxOrRoom) {
    const float line = Typesetter::lineHeight(60);
    std::string story;
    // Words 0, 7, 14 and so on up to 49 end a paragraph, so the story mixes forced breaks with
    // lines that have to be wrapped.
    for (int word = 0; word < 50; ++word)
        story += word % 7 ? "word " : "paragraph\n";
    Label* label = page->add<Label>(story, 60);
    // A box height of 0 sets no limit, and the label grows with its text.
    label->setBox({500, 0});
    EXPECT_GT(label->height(), 10 * line);
    label->setBox({500, 2.5 * line});
    label->setPosition(700, 700);
    // Of 2.5 lines just the two whole ones are drawn; half a line would be cut through its
    // letters.
    EXPECT_NEAR(driver.screen().texts.at(0).frame.height, 2 * line, 3);

    for (const std::string& text : {std::string("A rather long title"), std::string(500, 'W')}) {
        Label* title = page->add<Label>(text, 60);
        title->shrinkToFit({400, 0});
        EXPECT_LE(title->width(), 400);
        // The lower bound catches text that is shrunk much further than the 400 units ask.
        EXPECT_GT(title->width(), 360);
        EXPECT_LT(title->height(), line);
    }
}

TEST_F(Drawing, EmojiKeepTheirOwnColoursInAColouredText) {
    // U+2588 is a full block that takes the text colour, and U+1F7E5 is an emoji of a red square
    // that must not turn blue.
    Label* label = page->add<Label>("\u2588\U0001F7E5", 200, blue);
    label->setPosition(700, 700);
    EXPECT_EQ(driver.pixelAt({label->frame().left() + 50, 700}), blue);
    // Just the red part is checked, since the exact shade belongs to the emoji font.
    EXPECT_GT(driver.pixelAt({label->frame().right() - 100, 700}).r, 200);
}

TEST_F(Drawing, RichTextColoursEachRun) {
    Label* label = page->add<Label>("", 200);
    label->setRuns({{"\u2588", red}, {"\u2588", blue}});
    label->setPosition(700, 700);
    // Both runs are equally wide, so a quarter of the width to either side of the centre is the
    // middle of a run.
    EXPECT_EQ(driver.pixelAt({700 - label->width() / 4, 700}), red);
    EXPECT_EQ(driver.pixelAt({700 + label->width() / 4, 700}), blue);
}

/// Draws each change as the window does, recording only what changed and drawing only where the frame
/// changed, then the same frame whole and recorded from scratch, and compares drawings and pixels.
class PartialDrawing : public EngineTest {
protected:
    /// The share of the screen that the change drew again.
    double expectLikeWhole(std::string_view change) {
        // This renders twice, first the partial update and then the whole frame. A node drawn in
        // both therefore counts two draws per call.
        const FrameComparison frame = driver.compareWithWholeFrame();
        EXPECT_EQ(frame.differingDrawings, 0U) << change;
        EXPECT_EQ(frame.differingPixels, 0U)
            << change << ", first at pixel " << frame.firstX << ", " << frame.firstY;
        repeated = frame.drawingsRepeated;
        drawings = frame.drawings;
        return frame.shareDrawn;
    }

    // How many drawings the partial frame took over unchanged from the frame before, as of the
    // last call.
    std::size_t repeated = 0;
    // How many drawings that frame has in all.
    std::size_t drawings = 0;
};

/// Draws a square of its colour, and counts how often it is drawn.
class CountedSquare : public Node {
public:
    // The counter is kept by reference and must live for as long as the square may be drawn.
    explicit CountedSquare(int& draws) : draws_(draws) { setSize({100, 100}); }

protected:
    void draw(Painter& painter) override {
        // This promise lets an unchanged square be repeated without a call to draw. It holds
        // because the picture depends on size and colour alone; a draw that read anything else
        // would leave old pixels on the screen.
        painter.drawsOwnPropertiesOnly();
        ++draws_;
        painter.fill(Rect({}, size()), color());
    }

private:
    int& draws_;
};

/// Draws a square in a colour that is none of its own, and so says nothing of its drawing.
class OutsideColorSquare : public Node {
public:
    // The colour is read through the reference at each draw, so it must outlive the node, and a
    // change to it goes unnoticed by the tree.
    explicit OutsideColorSquare(const Color& color) : color_(color) { setSize({100, 100}); }

protected:
    void draw(Painter& painter) override { painter.fill(Rect({}, size()), color_); }

private:
    const Color& color_;
};

TEST_F(PartialDrawing, GivesTheSamePictureAsAWholeFrame) {
    for (const std::string theme : {"default", "sunset", "midnight"}) {
        SCOPED_TRACE(theme);
        const auto picture = [&](const std::string& name) { return fmt::format("image/{}/{}", theme, name); };
        // The page keeps the last theme's nodes until here, so from the second theme on the first
        // frame also has to wipe out an old tree.
        page->removeAllChildren();
        page->add<ColorLayer>(colors::white);
        Label* clock = page->add<Label>("12:34", 60, colors::black);
        clock->setPosition(700, 2400);
        // Stacked marks reach well beyond the line's box.
        Label* marked = page->add<Label>("A\u0303\u0303\u0303", 80, colors::black);
        marked->setPosition(300, 2000);
        Sprite* below = page->add<Sprite>(picture("blue-btn.png"));
        below->setPosition(700, 1800);
        Sprite* above = page->add<Sprite>(picture("close-btn.png"));
        // Close enough to the picture below to overlap it, which makes their order visible when
        // the z-order changes.
        above->setPosition(760, 1820);
        NineSlice* panel = page->add<NineSlice>(picture("dlg-back.png"), Size(600, 300));
        panel->setPosition(400, 1400);
        auto* list = page->add<ScrollView>(Size(600, 500));
        list->setPosition(700, 600);
        list->setContentSize({600, 1500});
        for (int row = 0; row < 10; ++row)
            list->content()
                ->add<Label>(fmt::format("Row {}", row), 64, blue)
                ->setPosition(300, 75 + row * 150);
        Layer* faded = page->add<Layer>(Size(400, 400));
        faded->setPosition(100, 100);
        faded->setCascadesOpacity(true);
        faded->add<ColorLayer>(red, Size(200, 200));
        faded->add<Sprite>(picture("erase-btn.png"))->setPosition(200, 200);
        expectLikeWhole("the first frame");

        // With nothing changed, no part of the screen may be drawn again.
        EXPECT_EQ(expectLikeWhole("no change"), 0);
        clock->setText("12:35");
        EXPECT_LT(expectLikeWhole("a new time"), 0.01);
        marked->setText("B\u0303\u0303");
        expectLikeWhole("a text whose ink passes its box");
        above->setPosition(820, 1780);
        expectLikeWhole("a picture moved");
        above->setZOrder(-1);
        expectLikeWhole("a picture put beneath another");
        panel->setSize({500, 360});
        panel->setColor(blue);
        expectLikeWhole("a nine-slice grown and tinted");
        // The offset is no multiple of the row spacing of 150, so rows do not line up with the
        // clip as they did before.
        list->setOffset(-333);
        expectLikeWhole("a list scrolled under its clip");
        list->content()->children()[8]->setVisible(false);
        expectLikeWhole("a row hidden inside the clip");
        faded->setOpacity(120);
        expectLikeWhole("a parent faded with its children");
        faded->setScale(1.3F);
        expectLikeWhole("a parent scaled with its children");
        below->removeFromParent();
        expectLikeWhole("a picture removed");
        // The new child comes under a parent that is already faded and scaled, and has to take on
        // both from its first frame.
        faded->add<Label>("new", 50, red)->setPosition(50, 50);
        expectLikeWhole("a child added");
        clock->setColor(red);
        expectLikeWhole("a text recoloured");
    }
}

// Each change that bears on a drawing, anywhere in a tree, and what it must not change.
TEST_F(PartialDrawing, EachKindOfChangeRecordsWhatAFrameFromScratchRecords) {
    const auto picture = [](const std::string& name) { return "image/default/" + name; };
    page->add<ColorLayer>(colors::white);
    Layer* group = page->add<Layer>(Size(600, 600));
    group->setPosition(200, 1200);
    Label* title = group->add<Label>("Title", 60, colors::black);
    title->setPosition(300, 500);
    Sprite* sprite = group->add<Sprite>(picture("blue-btn.png"));
    sprite->setPosition(300, 300);
    NineSlice* panel = group->add<NineSlice>(picture("dlg-back.png"), Size(300, 150));
    panel->setPosition(300, 120);
    LineNode* lines = page->add<LineNode>();
    lines->setColor(blue);
    lines->addLine({100, 1000}, {900, 1000}, 4);
    Layer* inner = group->add<Layer>(Size(200, 200));
    inner->setPosition(50, 50);
    ColorLayer* square = inner->add<ColorLayer>(red, Size(100, 100));
    Color outside = blue;
    page->add<OutsideColorSquare>(outside)->setPosition(900, 300);
    Layer* elsewhere = page->add<Layer>(Size(300, 300));
    elsewhere->setPosition(700, 600);
    expectLikeWhole("the first frame");

    // The changes run in this order on one tree that is not reset, so later ones build on earlier
    // ones: the fade can cascade because the opacity of 100 was set one step before.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"a group moved, its children not", [&] { group->setPosition(220, 1180); }},
        {"a group scaled", [&] { group->setScale(0.8F); }},
        {"a group anchored elsewhere", [&] { group->setAnchor({0.2F, 0.7F}); }},
        {"a group resized", [&] { group->setSize({500, 700}); }},
        {"a group clipped", [&] { group->setClipsChildren(true); }},
        {"a group faded without cascading", [&] { group->setOpacity(100); }},
        {"its fade cascading", [&] { group->setCascadesOpacity(true); }},
        {"a nested layer faded under a fading one",
         [&] {
             // The two opacities multiply: 128 / 255 under 100 / 255 leaves about a fifth.
             inner->setCascadesOpacity(true);
             inner->setOpacity(128);
         }},
        {"a grandchild recoloured", [&] { square->setColor(blue); }},
        {"a grandchild moved", [&] { square->setPosition(40, 40); }},
        {"a group hidden", [&] { group->setVisible(false); }},
        {"a group shown again", [&] { group->setVisible(true); }},
        {"a child put behind its parent", [&] { sprite->setZOrder(-1); }},
        {"a group put in front of another", [&] { group->setZOrder(3); }},
        {"a sprite given another picture", [&] { sprite->setPicture(picture("close-btn.png")); }},
        {"a sprite given a frame of a sheet",
         [&] { sprite->setFrame({sprite->spriteFrame().sheet, {0, 0, 20, 20}}); }},
        {"a nine-slice given another picture", [&] { panel->setPicture(picture("blue-btn.png")); }},
        {"a nine-slice stretched elsewhere", [&] { panel->setStretchedPart({4, 4, 8, 8}); }},
        {"a new text", [&] { title->setText("Another title"); }},
        {"a new font size", [&] { title->setFontSize(80); }},
        {"bold", [&] { title->setBold(true); }},
        {"a box and alignment",
         [&] {
             title->setBox({400, 200});
             title->setAlignment(HAlign::Right, VAlign::Bottom);
         }},
        {"rich text", [&] { title->setRuns({{"red ", red}, {"blue", blue}}); }},
        {"a text recoloured", [&] { title->setColor(red); }},
        {"lines added and cleared",
         [&] {
             lines->clear();
             lines->addLine({100, 900}, {100, 1100}, 6);
         }},
        {"a child added to a group",
         [&] { inner->add<ColorLayer>(blue, Size(50, 50))->setPosition(120, 120); }},
        {"a subtree moved to another parent", [&] { elsewhere->addChild(Ref<Node>(inner)); }},
        {"a subtree moved back", [&] { group->addChild(Ref<Node>(inner)); }},
        {"children removed", [&] { inner->removeAllChildren(); }},
        {"a colour read from outside",
         [&] {
             // Assigning the variable tells the tree nothing, so a frame has to be requested by
             // hand.
             outside = red;
             runtime().requestDrawing();
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        expectLikeWhole(name);
        // No change here touches the white background, so at least one drawing must be repeated.
        // Zero would mean that everything was recorded anew, which the comparison of pixels alone
        // would not reveal.
        EXPECT_GT(repeated, 0U) << name;
    }
}

// A frame takes the drawings of a part that has not changed as they were: its nodes are not visited. What
// moves above a node draws it again, and a node that draws more than its own properties is always drawn.
TEST_F(PartialDrawing, AnUnchangedPartIsNotVisitedAgain) {
    page->add<ColorLayer>(colors::white);
    Label* clock = page->add<Label>("00:00", 60, colors::black);
    clock->setPosition(700, 2400);
    Layer* group = page->add<Layer>(Size(600, 600));
    int draws = 0;
    for (int row = 0; row < 10; ++row)
        group->add<CountedSquare>(draws)->setPosition(0, row * 120);
    for (int row = 0; row < 10; ++row)
        group->add<Label>(fmt::format("Row {}", row), 40, blue)->setPosition(300, 50 + row * 120);
    Color outside = blue;
    page->add<OutsideColorSquare>(outside)->setPosition(900, 300);
    expectLikeWhole("the first frame");
    EXPECT_EQ(draws, 20) << "drawn in part, then whole";

    clock->setText("00:01");
    expectLikeWhole("a new time");
    // The partial frame repeats all ten squares, and the whole one draws them once: 20 + 10.
    EXPECT_EQ(draws, 30) << "only in the frame drawn whole";
    // The clock's text and the outside square are drawn again, and nothing else.
    EXPECT_EQ(repeated, drawings - 2);

    // Where a square lands depends on its group, so all ten are drawn in both frames: 30 + 20.
    group->setPosition(10, 0);
    expectLikeWhole("the group moved");
    EXPECT_EQ(draws, 50);
    EXPECT_EQ(repeated, 2U) << "the background and the clock";

    // The squares were added before the labels, so index 3 is the fourth square.
    group->children()[3]->setColor(red);
    expectLikeWhole("one square recoloured");
    // One square in the partial frame and ten in the whole one: 50 + 11.
    EXPECT_EQ(draws, 61);
}

// A clock changes every second. Its characters are each shaped once, so that a new time makes no texture and
// draws again only the digits that changed, where a label shaped whole draws all of itself again.
TEST_F(PartialDrawing, AClockDrawsOnlyTheDigitsThatChangedFromCharactersShapedOnce) {
    page->add<ColorLayer>(colors::white);
    Label* whole = page->add<Label>("00:10", 60, colors::black);
    whole->setPosition(700, 1600);
    Label* clock = page->add<Label>("00:00", 60, colors::black);
    clock->setShapesEachCharacter(true);
    clock->setPosition(700, 1200);
    expectLikeWhole("the first frame");
    // Seconds 1 to 9 bring up the remaining digits, so each digit has been shaped by the end, and
    // the tenth makes both labels read 00:10.
    for (int second = 1; second <= 10; ++second) {
        clock->setText(fmt::format("00:{:02}", second));
        expectLikeWhole(clock->text());
    }
    EXPECT_TRUE(driver.showsText("00:10"));
    // Characters shaped one by one miss the kerning between neighbours, so the widths may differ a
    // little.
    EXPECT_NEAR(clock->width(), whole->width(), 4);

    // Counted after every digit has been shown, so 00:11 can be put together from textures that
    // exist.
    const std::size_t textures = driver.textureCount();
    clock->setText("00:11");
    const double digit = expectLikeWhole("a new second");
    EXPECT_EQ(driver.textureCount(), textures);
    EXPECT_TRUE(driver.showsText("00:11"));
    whole->setText("00:11");
    // Both labels go from 00:10 to 00:11. One digit of five characters must cost less than half of
    // what redrawing the whole label does.
    EXPECT_LT(digit, expectLikeWhole("the same, shaped whole") / 2);
}

} // namespace
} // namespace sudoku
