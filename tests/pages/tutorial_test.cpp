/*
 * Runs the tutorial in its two roles, as the first-launch introduction and as a help page opened
 * over another, and samples pixels of its example boards. swipeOn moves it forward by fixed
 * flings, so the checks depend on the page order and on the default screen size.
 */
#include "driver/driver.h"
#include "pages/tutorial/first_help_scene.h"
#include "play/hello_world.h"
#include "services/theme/color_def.h"
#include "ui/page_router.h"
#include "ui/widgets/page_dots.h"

#include <gmock/gmock.h>

namespace sudoku {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void swipeOn(Driver& driver, int pages = 1) {
    // A fling of 800 to the left turns one page, and the 0.6 s wait lets it settle before the
    // next.
    for (int page = 0; page < pages; ++page)
        driver.fling({1100, 1500}, {300, 1500}).wait(0.6s);
}

TEST(Tutorial, OnTheFirstRunEveryWayOutLeadsToTheMainPage) {
    const std::function<void(Driver&)> waysOut[] = {
        [](Driver& driver) { driver.tapText("Skip"); },
        [](Driver& driver) { driver.pressBack(); },
        [](Driver& driver) {
            // Four swipes reach the fifth and last page, where "Start" is.
            swipeOn(driver, 4);
            driver.tapText("Start");
        },
    };
    for (const auto& leave : waysOut) {
        Driver driver({.isFirstLaunch = true});
        driver.launch().waitForText("The rules").finishTransition();
        leave(driver);
        driver.finishTransition();
        EXPECT_NE(driver.find<HelloWorld>(), nullptr);
        // A depth of 1 means that the tutorial was replaced, not left underneath the main page.
        EXPECT_EQ(runtime().scenes().depth(), 1);
        EXPECT_THAT(driver.takeSounds(), IsEmpty());
    }
}

TEST(Tutorial, OpenedAsHelpItGoesBackToThePageBelow) {
    Driver driver;
    const Layer* below = driver.showBlankPage();
    pushPage(pageRouter().tutorial(false), transitions::fade);
    driver.finishTransition().tapText("Done").finishTransition();
    EXPECT_TRUE(below->isShown());
    EXPECT_THAT(driver.takeSounds(), ElementsAre("btn"));
}

TEST(Tutorial, EachPlayPageHighlightsTheBoxOfItsExampleCell) {
    Driver driver;
    driver.show([] { return FirstHelpScene::createScene(false); }).wait(0.2s);
    // This swipe passes page 1, so the loop's first one lands on page 2, counted from 0.
    swipeOn(driver);
    for (int page = 2; page <= 3; ++page) {
        swipeOn(driver);
        EXPECT_EQ(driver.find<PageDots>()->selectedPage(), page);
        // In the fifth row: the first column, and the fourth.
        EXPECT_EQ(driver.pixelAt({80, 1600}), ColorDef::getBoardCellSameBlockColor());
        // The two points are 480 apart, three columns of 160, so this one is just past the
        // highlighted box.
        EXPECT_EQ(driver.pixelAt({560, 1600}), ColorDef::getBoardBackColor());
    }
}

} // namespace
} // namespace sudoku
