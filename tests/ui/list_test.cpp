/*
 * Draws list rows and row buttons on the Kit's bare page and measures what appears, or sends them
 * touches. One helper puts the same text into whatever labels a row has, and another compares the
 * drawn parts in pairs, so the page must hold nothing but the row under test. The remaining tests
 * read frames from the labels or the screen, colours from single pixels, and taps from the log in
 * kit.calls.
 */
#include "engine/widgets/scroll_view.h"
#include "kit_fixture.h"
#include "ui/head_picture.h"
#include "ui/lists/row_button.h"
#include "ui/lists/table_cell.h"

namespace sudoku {
namespace {

void fill(TableCell& cell, TableCellType type, const std::string& text) {
    if (type == TableCellType::ForumPost) {
        cell.arrangePostCell(headPictureName(3), text, text, text);
        return;
    }
    // A row has only the labels of its kind; the other pointers are null.
    for (Label* label : {cell.titleLabel, cell.descLabel, cell.indexLabel, cell.valueLabel, cell.levelLabel,
                         cell.userNameLabel}) {
        if (label)
            label->setText(text);
    }
    if (cell.selectedMark)
        cell.selectedMark->setVisible(true);
}

void expectApartAndInside(const Screen& screen, const Rect& row) {
    std::vector<Shown> parts = screen.texts;
    parts.insert(parts.end(), screen.pictures.begin(), screen.pictures.end());
    ASSERT_FALSE(parts.empty());
    for (auto part = parts.begin(); part != parts.end(); ++part) {
        EXPECT_THAT(part->frame, LiesInside(row));
        // Stopping at part compares each pair once and no part with itself. Two frames may share a
        // strip up to 1 thick: 300 by 0.5 passes, 2 by 2 fails.
        for (auto other = parts.begin(); other != part; ++other) {
            const Rect shared = part->frame.intersection(other->frame);
            EXPECT_LE(std::min(shared.width, shared.height), 1)
                << part->frame << " overlaps " << other->frame;
        }
    }
}

TEST(TableRow, KeepsAnyTextInItsOwnColumn) {
    // A short text, one with no space to wrap at, and one of many lines with bytes that are not
    // valid UTF-8.
    const std::string texts[] = {"12", repeated("W", 120), repeated("Two\nlines \xff\xfe", 6)};
    for (const float width : {1080.0F, 1920.0F}) {
        Kit kit(width);
        // Walks the kinds by number from 0, so a kind placed after TrophyRanking would go
        // untested.
        for (int number = 0; number <= static_cast<int>(TableCellType::TrophyRanking); ++number) {
            const auto type = static_cast<TableCellType>(number);
            auto* cell =
                kit.page->add<TableCell>(Size(width, type == TableCellType::SavedGame ? 256 : 200), type);
            cell->setPosition(0, 500);
            for (const std::string& text : texts) {
                SCOPED_TRACE(testing::Message() << "type " << number << ", width " << width << ": " << text);
                fill(*cell, type, text);
                expectApartAndInside(kit.screen(), cell->worldFrame());
            }
            // The next row must be alone on the screen, or this one's parts would be checked
            // against it.
            cell->removeFromParent();
        }
    }
}

TEST(TableRow, CentresARankedNameInTheGapBesideTheFiguresWithTheSlackOfItsKind) {
    struct Case {
        TableCellType type;
        bool hasHead;
        float slack;
    };
    Kit kit;
    for (const Case& row :
         {Case{TableCellType::DailyRanking, false, 20}, Case{TableCellType::TrophyRanking, false, 20},
          Case{TableCellType::TotalRanking, true, 10}, Case{TableCellType::StageRanking, true, 6}}) {
        SCOPED_TRACE(static_cast<int>(row.type));
        const auto* cell = kit.page->add<TableCell>(Size(1440, 200), row.type);
        // The gap starts at the rank, or at the edge of the head's circle, and ends at the score.
        const float left =
            row.hasHead ? cell->rankHeadSprite->position().x + 60 : cell->indexLabel->frame().right();
        const float right = cell->valueLabel->frame().left();
        // With a gap from 200 to 1100 and a slack of 20, the name is 880 wide and centred at 650,
        // which leaves 10 free on each side.
        EXPECT_FLOAT_EQ(cell->titleLabel->width(), right - left - row.slack);
        EXPECT_FLOAT_EQ(cell->titleLabel->frame().center().x, (left + right) / 2);
    }
}

TEST(TableRow, ShowsATopicsTimeUnderTheName) {
    Kit kit;
    auto* cell = kit.page->add<TableCell>(Size(1440, 200), TableCellType::ForumTopic);
    cell->userNameLabel->setText("Ada");
    cell->descLabel->setText("2024/03/15 12:00");
    const Rect name = kit.textFrame("Ada");
    // The allowed area ends at the name's right and lower edges, so the time lies below it and
    // reaches no further right.
    EXPECT_THAT(kit.textFrame("2024/03/15 12:00"), LiesInside(Rect(0, 0, name.right(), name.bottom())));
}

TEST(TableRow, OfAPostGrowsAndShrinksWithItsText) {
    Kit kit;
    auto* cell = kit.page->add<TableCell>(Size(1440, 200), TableCellType::ForumPost);
    for (const auto& [text, lines] : {std::pair("One\nTwo\nThree", 3), std::pair("One", 1)}) {
        cell->arrangePostCell(headPictureName(11), text, "Ada", "12:00");
        EXPECT_EQ(cell->height(), 300 + lines * Typesetter::lineHeight(64));
        // The size worked out from the text alone has to agree with the cell that was laid out.
        EXPECT_EQ(TableCell::getPostCellSize(text), cell->size());
        EXPECT_NEAR(kit.screen().findPicture("p11.png").value().frame.bottom(),
                    kit.textFrame(text).top() + 50, 1);
    }
}

TEST(TableRow, EndsItsHighlightInTheCurrentTheme) {
    Kit kit;
    auto* cell = kit.page->add<TableCell>(Size(1440, 200), TableCellType::Option);
    cell->setHighlight();
    EXPECT_EQ(kit.pixelAt({20, 100}), ColorDef::getSettingItemBackground());
    // The theme changes while the row is highlighted, so resetHighlight must look the colour up
    // anew and not restore the one it replaced.
    chooseTheme(AppTheme::Midnight);
    cell->resetHighlight();
    EXPECT_EQ(kit.pixelAt({20, 100}), ColorDef::getSettingItemForground());
}

TEST(HeadPicture, IsTheDefaultOneOutsideTheTwelve) {
    EXPECT_EQ(headPictureName(0), "p0.png");
    EXPECT_EQ(headPictureName(-1), "default-head.png");
    EXPECT_EQ(headPictureName(12), "default-head.png");
}

TEST(RowButton, TakesAShortDragForATapButNotATouchThatStopsTheList) {
    Kit kit;
    auto* list = kit.page->add<ScrollView>(visibleSize());
    list->setContentSize({1440, 20000});
    auto* button = list->content()->add<RowButton>(list->contentSize());
    button->setPosition(list->contentSize().center());
    button->setTapCallback(kit.noting("tap"));

    for (const auto& [travel, taps] :
         {std::pair(0, 1U), std::pair(80, 1U), std::pair(81, 0U), std::pair(-81, 0U)}) {
        // An earlier drag may have scrolled the list, so each round starts from the same offset.
        list->setOffset(-5000);
        kit.input().touchBegan(0, {700, 1000});
        kit.input().touchEnded(0, {700, 1000 + travel});
        EXPECT_EQ(std::exchange(kit.calls, {}).size(), taps) << travel;
    }

    // The list still runs from the fling when the tap lands, so that touch just stops it; neither
    // gesture may reach the callback.
    kit.fling({700, 500}, {700, 1200}).tap({700, 1000});
    EXPECT_THAT(kit.calls, IsEmpty());
}

} // namespace
} // namespace sudoku
