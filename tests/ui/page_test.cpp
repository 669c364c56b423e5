/*
 * Checks how pages are opened, covered and left, and how a header shares its bar between title and
 * right button. The kit's own page is the bottom scene, so a depth of 1 means that everything
 * above it has gone. The depth changes as soon as a page is told to leave, while the page itself
 * stays on stage until its transition ends; tests that go on to use the page below therefore
 * finish the transition first.
 */
#include "kit_fixture.h"
#include "ui/dialogs/confirm_layer.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/header_layer.h"

namespace sudoku {
namespace {

int depth() {
    return runtime().scenes().depth();
}

TEST(Page, LeavesAtOnceAndTakesItsOwnTimeToGo) {
    const std::pair<SceneSwitchType, Seconds> cases[] = {
        {SceneSwitchType::Fade, 0.7s},
        {SceneSwitchType::MoveInFromLeft, 0.4s},
        {SceneSwitchType::MoveInFromTop, 0.4s},
        {SceneSwitchType::None, 0s},
    };
    Kit kit;
    for (const auto& [type, duration] : cases) {
        // The reference keeps the page alive after its scene is dropped, so that it can still be
        // asked whether it is on stage.
        const Ref<TestPage> upper = kit.openPage(type);
        upper->addHeader("Upper");
        kit.tapPicture("goback-btn.png");
        EXPECT_EQ(depth(), 1);
        EXPECT_THAT(kit.takeSounds(), ElementsAre("btn"));
        // A fade of 0.7 s is looked at after 0.6 s, when the page is still there, and after 0.75
        // s, when it has gone. Without a transition it must be gone straight after the tap.
        if (duration > 0s) {
            kit.wait(duration - 0.1s);
            EXPECT_TRUE(upper->isOnStage());
            kit.wait(0.15s);
        }
        EXPECT_FALSE(upper->isOnStage());
        EXPECT_TRUE(kit.page->isShown());
    }
}

TEST(Page, LeavesSeveralLevelsOnlyWhenThereAreThatMany) {
    Kit kit;
    kit.openPage();
    TestPage* top = kit.openPage(SceneSwitchType::Fade);

    // Three scenes are open, so going back three levels would leave none and is refused. Two
    // levels leave the kit's page.
    top->gobackByLevel(3);
    EXPECT_EQ(depth(), 3);
    top->gobackByLevel(2);
    kit.finishTransition();
    EXPECT_EQ(kit.find<TestPage>(), kit.page);
    // The refused call clicks as well.
    EXPECT_THAT(kit.takeSounds(), ElementsAre("btn", "btn"));
}

TEST(Page, BackKeyClosesDialogsFromTheTopThenThePageThenTheGame) {
    Kit kit;
    TestPage* upper = kit.openPage();
    upper->add<ConfirmLayer>("", "First", "OK");
    upper->add<ConfirmLayer>("", "Second", "OK");

    kit.pressBack();
    EXPECT_TRUE(kit.showsText("First"));
    EXPECT_FALSE(kit.showsText("Second"));
    kit.pressBack();
    EXPECT_EQ(kit.find<ConfirmLayer>(), nullptr);
    EXPECT_EQ(depth(), 2);
    // Closing dialogs with the back key is silent, unlike the button in the header.
    EXPECT_THAT(kit.takeSounds(), IsEmpty());

    kit.pressBack().finishTransition();
    EXPECT_EQ(depth(), 1);
    kit.pressBack();
    EXPECT_TRUE(runtime().hasQuit());
}

TEST(Page, OpensOnePageForEachTimeItIsEntered) {
    Kit kit;
    const auto create = [] { return makePageScene<TestPage>(); };

    // A factory that yields no scene counts as not entered, so the next call may still open a
    // page.
    EXPECT_FALSE(kit.page->pushPageOnce([] { return nullptr; }));
    EXPECT_TRUE(kit.page->pushPageOnce(create));
    EXPECT_FALSE(kit.page->pushPageOnce(create));
    EXPECT_EQ(depth(), 2);

    // Coming back to the page lifts the block on entering again.
    kit.finishTransition().pressBack().finishTransition();
    EXPECT_TRUE(kit.page->pushPageOnce(create));
}

TEST(Page, ComesBackInTheThemeChosenWhileItWasCovered) {
    Kit kit;
    kit.page->addHeader("Title");
    // The colour is passed as a function, not as a value, so it can be asked for again after a
    // change of theme.
    auto* button =
        kit.page->add<Image9SpriteButton>(Size(920, 156), "frame-btn-back.png", "frame-btn-back.png", "Play",
                                          ColorDef::getCommonBlueColor, nullptr);
    button->setPosition(720, 1000);
    const Color formerTitleColor = ColorDef::getHeaderTitleTextColor();

    kit.openPage();
    chooseTheme(AppTheme::Midnight);
    kit.pressBack().finishTransition();

    const Screen screen = kit.screen();
    // If both themes had the same title colour, the next check would pass even for a title that
    // was not updated.
    ASSERT_NE(ColorDef::getHeaderTitleTextColor(), formerTitleColor);
    EXPECT_EQ(screen.findText("Title")->color, ColorDef::getHeaderTitleTextColor());
    EXPECT_THAT(screen.findPicture("goback-btn.png")->content, testing::HasSubstr("midnight/"));
    EXPECT_EQ(kit.pixelAt({720, 300}), ColorDef::getSceneDefaultBackColor());
    // The themed picture is exchanged, but the size given at creation has to stay.
    EXPECT_EQ(kit.find<ThemedNineSlice>()->size(), Size(920, 156));
}

TEST(Header, RightIconClicksAndCallsUntilItIsReplacedOrDisabled) {
    Kit kit;
    HeaderLayer* header = kit.page->addHeader("Title");
    const Point corner(1430, 2340);
    kit.tap(corner);

    header->enableRightButtonWith("name.png", kit.noting("first"));
    header->enableRightButtonWith("menu-btn.png", kit.noting("second"));
    EXPECT_FALSE(kit.showsPicture("name.png"));
    kit.tap(corner);

    header->disableRightButton();
    EXPECT_FALSE(kit.showsPicture("menu-btn.png"));
    kit.tap(corner);
    // Three taps on the same corner give one call: before there is a button and after it is
    // disabled, they do nothing and make no sound.
    EXPECT_THAT(kit.calls, ElementsAre("second"));
    EXPECT_THAT(kit.takeSounds(), ElementsAre("btn"));
}

TEST(Header, LongTitleAndRightTextShareANarrowBar) {
    Kit kit(1080);
    const std::string title = "A rather long name for a page of this game";
    HeaderLayer* header = kit.page->addHeader(title);
    header->enableRightTextButtonWith("Anmeldung", kit.noting("right"));

    const Rect right = kit.textFrame("Anmeldung");
    EXPECT_NEAR(right.right(), 1040, 1);
    // The title may fill the bar from 184 up to the left edge of the right text, so the two cannot
    // overlap.
    EXPECT_THAT(kit.textFrame(title), LiesInside(Rect(184, 2330, right.left() - 184, 230)));
    kit.tap({right.left() + 1, right.center().y});
    EXPECT_THAT(kit.calls, ElementsAre("right"));
}

} // namespace
} // namespace sudoku
