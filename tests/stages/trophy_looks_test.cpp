#include "engine/scene/label.h"
#include "play/views/page_scale.h"
#include "services/archive/zip_writer.h"
#include "services/cipher/cipher.h"
#include "services/notifications.h"
#include "services/stats/score_utility.h"
#include "services/text/localizable_util.h"
#include "stages/progress/pack_progress.h"
#include "stages/quick_puzzles.h"
#include "stages/trophies/trophy_puzzle_head_layer.h"

namespace sudoku {
namespace {

constexpr float titleFontSize = 42;

Game& openRoom(Game& game) {
    game.tapPicture("trophy-btn.png").finishTransition();
    return game;
}

/// The first normal pack, of four puzzles, the first of them solved in 75 s.
Game& openFirstPack(Game& game) {
    const puzzle::PuzzleList puzzles = quickPuzzles(4);
    game.http().reply("moresudoku/normal/1.sd.zip", 200,
                      cipher::encipher(zipInMemory({{"1.sd", puzzle::puzzleListXml(puzzles)}}).value()));
    writeFile(game.rootFile("report/normal_1.sd"), PackRecord{1, 1, {75, 0, 0, 0}}.toPlist().toXml());
    game.tapPicture("trophy-light-1.png").finishTransition().wait(0.2s);
    return game;
}

Shown shownText(const Driver& game, std::string_view text) {
    const std::optional<Shown> shown = game.screen().findText(text);
    if (!shown)
        throw std::runtime_error(std::string(text) + " is not in " + game.screen().describe());
    return *shown;
}

Shown shownPicture(const Driver& game, std::string_view name, Point holding) {
    for (const Shown& picture : game.screen().pictures) {
        if (picture.content.ends_with(name) && picture.frame.contains(holding))
            return picture;
    }
    throw std::runtime_error(std::string(name) + " is not shown there");
}

Shown shownPicture(const Driver& game, std::string_view name) {
    const std::optional<Shown> picture = game.screen().findPicture(name);
    if (!picture)
        throw std::runtime_error(std::string(name) + " is not shown");
    return *picture;
}

std::string trophyTitle(int number) {
    return getLocalString("COLLECT_TROPHY_CELL_TITLE") + " " + std::to_string(number);
}

// A title stays at its size in every language, and its arrows, placed around the widest title, keep 8 from it
// and 10 from the desk's ends, centred on it; where a long title would take them past an end, they close in.
TEST(TrophyRoom, TitlesKeepTheirSizeAndTheirArrowsStayOnTheDesk) {
    constexpr float arrowGap = 8;
    constexpr float arrowMargin = 10;
    for (const float width : {1080.0F, 1440.0F, 1920.0F}) {
        for (const char* locale : {"en", "de", "ru", "ja"}) {
            Game game = quickGame({.visibleWidth = width, .locale = locale});
            openRoom(game.launch());
            const float scale = pageScale();
            const float widest = measureText(trophyTitle(999), titleFontSize).width;
            for (int slot = 0; slot < 3; ++slot) {
                const auto where = testing::Message() << locale << " at " << width << ", slot " << slot;
                ScoreUtility::getInstance()->setNormalIndex(slot);
                runtime().notifications().post(KNotificationLoginSucceed);
                const Shown title = shownText(game.frame(), trophyTitle(slot + 1));
                EXPECT_NEAR(title.frame.width, measureText(title.content, titleFontSize).width * scale, 1)
                    << where;

                // In the units of the desk, from its left end.
                const Rect desk = shownPicture(game, "trophy-desk.png", title.frame.center()).frame;
                const auto onDesk = [&](float x) { return (x - desk.left()) / scale; };
                const Rect left = shownPicture(game, "trophy-arrow-left.png").frame;
                const Rect right = shownPicture(game, "trophy-arrow-right.png").frame;
                const float halfLeft = left.width / scale / 2;
                const float halfRight = right.width / scale / 2;
                const float titleX = onDesk(title.frame.center().x);
                float leftX = titleX - widest / 2 - arrowGap - halfLeft;
                float rightX = titleX + widest / 2 + arrowGap + halfRight;
                if (leftX < halfLeft + arrowMargin) {
                    leftX = halfLeft + arrowMargin;
                    rightX = 2 * titleX - leftX;
                } else if (rightX > desk.width / scale - arrowMargin - halfRight) {
                    rightX = desk.width / scale - arrowMargin - halfRight;
                    leftX = 2 * titleX - rightX;
                }
                // Within the rounding of positions to whole pixels.
                EXPECT_NEAR(onDesk(left.center().x), leftX, 1.5) << where;
                EXPECT_NEAR(onDesk(right.center().x), rightX, 1.5) << where;
                EXPECT_NEAR(left.center().y, title.frame.center().y, 1) << where;
            }
        }
    }
}

class NoHeadDelegate : public TrophyPuzzleHeadDelegate {
    void gobackClicked() override {}
    void continueBtnClicked() override {}
};

/// The longest run of "i" that stays within the width at that size.
std::string textOfWidthUpTo(float width, float fontSize) {
    std::string text;
    while (measureText(text + "i", fontSize).width <= width)
        text += "i";
    return text;
}

// The play text keeps its size up to its picture's width less 10, and beyond that shrinks to it.
TEST(TrophyPackHead, ThePlayTextShrinksOnlyPastItsPictureLessTen) {
    constexpr float room = 10;
    for (const float width : {1080.0F, 1440.0F, 1920.0F}) {
        Driver driver({.visibleWidth = width});
        NoHeadDelegate delegate;
        auto* head = driver.showBlankPage()->add<TrophyPuzzleHeadLayer>("Trophy 1", delegate);
        const float fontSize = 60 * pageScale();
        const float picture = shownPicture(driver.frame(), "trophy-puzzle-continue-btn-back.png").frame.width;
        const std::string fits = textOfWidthUpTo(picture - room, fontSize);
        ASSERT_GT(measureText(fits, fontSize).width, picture - 40 * pageScale()) << width;
        head->setPlayLabelString(fits);
        EXPECT_NEAR(shownText(driver.frame(), fits).frame.width, measureText(fits, fontSize).width, 1)
            << width;
        // A label shrinks in steps of a twentieth.
        const std::string tooLong = fits + "iiiiii";
        head->setPlayLabelString(tooLong);
        const float shrunk = shownText(driver.frame(), tooLong).frame.width;
        EXPECT_LE(shrunk, picture - room + 1) << width;
        EXPECT_GT(shrunk, (picture - room) * 0.95F) << width;
    }
}

/// Whether something lies under the first point that the second does not have.
bool differs(Driver& game, Point on, Point beside) {
    return game.pixelAt(on) != game.pixelAt(beside);
}

// A won trophy's title, the chosen tab and the pack's count lie on a ground of their own only in the themes
// whose desk, tab strip or page would not carry their colours; the cards' numbers are in the plain font.
TEST(TrophyPages, LayAGroundOnlyUnderTextsThatNeedOne) {
    struct Look {
        int theme;
        bool hasTitlePlate;
        bool hasTabBlock;
        bool hasCountPill;
    };
    for (const Look look : {Look{0, true, true, true}, {1, false, true, true}, {2, false, false, false}}) {
        SCOPED_TRACE(look.theme);
        Game game = quickGame({.theme = look.theme});
        game.launch();
        ScoreUtility::getInstance()->setNormalIndex(1);
        openRoom(game);
        const Rect won = shownText(game, trophyTitle(1)).frame;
        const Rect next = shownText(game, trophyTitle(2)).frame;
        const float y = won.center().y;
        EXPECT_EQ(differs(game, {won.left() - 4, y}, {(won.right() + next.left()) / 2, y}),
                  look.hasTitlePlate);

        const Rect chosen = shownText(game, getLocalString("SETTING_LEVEL_VALUE_MEDIUM")).frame;
        const Rect other = shownText(game, getLocalString("SETTING_LEVEL_VALUE_EASY")).frame;
        // A quarter of a tab's width beside its text, where the block lies behind the chosen one.
        const Point aside(visibleSize().width / 12, 0);
        EXPECT_EQ(differs(game, chosen.center() - aside, other.center() - aside), look.hasTabBlock);

        openFirstPack(game);
        const Rect count = shownText(game, "4/4").frame;
        EXPECT_EQ(differs(game, {count.left() - 6, count.center().y}, count.center() + Point(0, 50)),
                  look.hasCountPill);
        for (const char* number : {"01:15", "2", "3"}) {
            const Shown label = shownText(game, number);
            EXPECT_NEAR(label.frame.width, measureText(number, 48).width * pageScale(), 0.5) << number;
        }
    }
}

} // namespace
} // namespace sudoku
