/*
 * Exercises the small widgets one at a time: buttons, the text input row, the spinner, page dots
 * and the tab bar. A test puts the widget on the kit's page, feeds it touches, typing or time, and
 * compares the texts, pictures or pixels on screen. Widgets stay on the page until they are
 * removed, which is why loops either take them off again or give them texts that differ.
 */
#include "kit_fixture.h"
#include "services/text/localizable_util.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/indicators.h"
#include "ui/widgets/page_dots.h"
#include "ui/widgets/tabbar.h"
#include "ui/widgets/text_input_layer.h"

namespace sudoku {
namespace {

constexpr Point middle{500, 1000};
// Both colours are functions, so a call gives the colour of the theme in use at that moment.
constexpr ColorGetter restColor = ColorDef::getCommonBlueColor;
constexpr ColorGetter pressedColor = ColorDef::getDialogBtnTextPressColor;

// One button of each kind with the same action, so that a test can hold them all to the same
// rules. The first kind shows no text.
std::vector<Ref<TapButton>> oneOfEachButton(const std::string& text, const std::function<void()>& onTap) {
    return {
        make<ImageButton>(Size(300, 300), "dlg-close.png", "dlg-close-press.png", onTap),
        make<ImageTextButton>("dlg-close.png", "dlg-close-press.png", text, onTap),
        make<Image9SpriteButton>(Size(920, 156), "blue-btn.png", "blue-btn-press.png", text, restColor,
                                 onTap),
        make<TextButton>(Size(400, 150), text, restColor, pressedColor, 60, onTap),
    };
}

TEST(Buttons, LookPressedWhileHeldAndCallOnlyWhenReleasedInside) {
    Kit kit;
    // Three kinds change their picture when pressed, the text button its colour. The search for a
    // TextButton keeps the colour of another kind's text from counting as pressed.
    const auto looksPressed = [&] {
        const auto text = kit.screen().findText("Text");
        return kit.showsPicture("dlg-close-press.png") || kit.showsPicture("blue-btn-press.png") ||
               (text && kit.find<TextButton>() && text->color == pressedColor());
    };
    for (const Ref<TapButton>& button : oneOfEachButton("Text", kit.noting("tap"))) {
        kit.page->addChild(button)->setPosition(middle);
        const Point corner = button->worldFrame().origin() + Point(1, 1);
        // The corner lies 1 inside the button, so the first release, 5 further out, is 4 outside
        // and must not call. The second is inside and must.
        for (const Point release : {corner - Point(5, 5), corner}) {
            kit.input().touchBegan(0, corner);
            EXPECT_TRUE(looksPressed());
            // On the second round this also proves that the release outside called nothing.
            EXPECT_THAT(kit.calls, IsEmpty());
            kit.input().touchEnded(0, release);
            EXPECT_FALSE(looksPressed());
        }
        // Emptying the list here lets the next button start from no calls.
        EXPECT_THAT(std::exchange(kit.calls, {}), ElementsAre("tap"));
        button->removeFromParent();
    }
    EXPECT_THAT(kit.takeSounds(), IsEmpty());
}

TEST(Buttons, KeepALongTextInside) {
    Kit kit(1080);
    for (const std::string& text : {std::string("Rückgängig machen"), repeated("Endless ", 50)}) {
        for (const Ref<TapButton>& button : oneOfEachButton(text, nullptr)) {
            kit.page->addChild(button)->setPosition(middle);
            for (const Shown& shown : kit.screen().texts)
                EXPECT_THAT(shown.frame, LiesInside(button->worldFrame()));
            // Without this a button could pass the check above by growing past the screen along
            // with its text.
            EXPECT_THAT(button->worldFrame(), LiesInside(Rect({}, visibleSize())));
            // These buttons have no action, and a tap has to cope with that.
            kit.tap(*button);
            button->removeFromParent();
        }
    }
}

TEST(Buttons, TextStartsOrEndsAtTheEdgeItIsAlignedTo) {
    Kit kit;
    for (const auto& [text, align] : {std::pair("Left", HAlign::Left), std::pair("Right", HAlign::Right)})
        kit.page->add<TextButton>(Size(600, 150), text, restColor, pressedColor, 60, nullptr, align)
            ->setPosition(middle);
    // A button 600 wide around x = 500 reaches from 200 to 800.
    EXPECT_NEAR(kit.textFrame("Left").left(), 200, 1);
    EXPECT_NEAR(kit.textFrame("Right").right(), 800, 1);
}

TEST(InputRow, TakesTypingAndNeverShowsAPassword) {
    Kit kit;
    auto* row = kit.page->add<TextInputLayer>(Size(1440, 196), "password.png", "Password");
    row->setPosition(720, 1000);
    row->setPasswordInput();
    EXPECT_TRUE(kit.showsText("Password"));

    kit.tap(*row).type("secret");
    EXPECT_EQ(row->getEditText(), "secret");
    // The row keeps the typed text for its caller but must not draw it.
    EXPECT_FALSE(kit.showsTextContaining("secret"));
}

TEST(InputRow, ShowsItsPromptInTheThemesPlaceholderColour) {
    Kit kit;
    for (const AppTheme theme : {AppTheme::Default, AppTheme::Sunset, AppTheme::Midnight}) {
        chooseTheme(theme);
        // Rows from earlier rounds are still on the page, so the prompt has to differ for the
        // search to find the new one.
        const std::string prompt = "Name " + std::to_string(static_cast<int>(theme));
        kit.page->add<TextInputLayer>(Size(1440, 196), "name.png", prompt)->setPosition(720, 1000);
        EXPECT_EQ(kit.screen().findText(prompt).value().color, ColorDef::getTextInputPlaceholderColor())
            << prompt;
    }
}

TEST(Spinner, ShowsOnlyWhileItRunsUnlessToldToStay) {
    Kit kit;
    auto* spinner = kit.page->add<ActivityIndicator>();
    EXPECT_FALSE(kit.showsPicture("spinner.png"));
    spinner->startAnimating();
    EXPECT_TRUE(kit.showsPicture("spinner.png"));
    spinner->stopAnimating();
    EXPECT_FALSE(kit.showsPicture("spinner.png"));

    spinner->setHidesWhenStopped(false);
    spinner->startAnimating();
    spinner->stopAnimating();
    EXPECT_TRUE(kit.showsPicture("spinner.png"));
}

TEST(Spinner, TurnsWhileSeenAndLetsTheGameSleepWhileHidden) {
    Kit kit;
    auto* wait = kit.page->add<WaitLayer>("Loading");
    // Compares one pixel, 35 above the middle of the screen, before and after 0.35 s. Drawing
    // first makes sure that the earlier value belongs to the present state.
    const auto turns = [&] {
        kit.render();
        const Point onRim = visibleSize().center() + Point(0, 35);
        const Color before = kit.pixelAt(onRim);
        return kit.wait(0.35s).pixelAt(onRim) != before;
    };
    EXPECT_TRUE(turns());

    wait->setVisible(false);
    kit.wait(0.3s);
    // No value means that no update is due, so a hidden spinner does not keep the game awake.
    EXPECT_EQ(runtime().secondsUntilUpdate(), std::nullopt);
    wait->setVisible(true);
    EXPECT_TRUE(turns());
}

TEST(PageDots, MarkTheCurrentPage) {
    Kit kit;
    auto* dots = kit.page->add<PageDots>(3);
    dots->setPosition(middle);
    const auto markerX = [&] {
        return kit.screen().findPicture("hint-enable-back.png").value().frame.center().x;
    };
    // Three dots 58 apart are centred on the widget, so the first is at 500 - 58 = 442 and the
    // last at 558.
    EXPECT_NEAR(markerX(), middle.x - 58, 1);
    int dotsShown = 0;
    for (const Shown& picture : kit.screen().pictures) {
        if (picture.content.ends_with("-back.png")) {
            ++dotsShown;
            EXPECT_EQ(picture.color.a, 255) << picture.content << " is drawn at full strength";
        }
    }
    // Three dots and the marker, whose picture name has the same ending.
    EXPECT_EQ(dotsShown, 4);
    dots->selectPage(2);
    // Pages count from 0, so 3 is past the end and the marker stays on the last dot.
    dots->selectPage(3);
    EXPECT_NEAR(markerX(), middle.x + 58, 1);
}

struct TabKit : Kit, TabbarDelegate {
    using Kit::Kit;
    void tabbarSelectAt(int index) override { calls.push_back(std::to_string(index)); }
    // Relies on the tab bar's indicator being the first ThemedColorLayer found.
    Rect indicator() const { return find<ThemedColorLayer>()->worldFrame(); }
};

TEST(Tabbar, ReportsEveryTapAndSlidesToTheTab) {
    for (const float width : {1080.0F, 1440.0F, 1920.0F}) {
        TabKit kit(width);
        auto* bar = kit.page->add<Tabbar>(pressedColor, restColor, 0, &kit);
        // Below a width of 1440 the bar shrinks in proportion: 150 * 1080 / 1440 = 112.5.
        EXPECT_EQ(bar->frame(), Rect(0, 0, width, width < 1440 ? 112.5 : 150));
        // The middle of the first of three tabs, 240 on a bar 1440 wide.
        EXPECT_NEAR(kit.indicator().center().x, width / 6, 0.1);

        const std::string expert = getLocalString("SETTING_LEVEL_VALUE_EXPERT");
        kit.tap({width - 5, 5});
        EXPECT_EQ(kit.screen().findText(expert).value().color, restColor());
        // Right after the tap the indicator is still in the left half, which shows that it slides
        // instead of jumping.
        EXPECT_LT(kit.indicator().center().x, width / 2);
        kit.wait(0.25s).tapText(expert);
        EXPECT_NEAR(kit.indicator().center().x, width * 5 / 6, 0.1);

        bar->selectTabAtIndex(1, false);
        // There is no tab 3, so the selection stays at 1.
        bar->selectTabAtIndex(3, false);
        kit.wait(0.25s);
        EXPECT_EQ(bar->selectedIndex(), 1);
        EXPECT_NEAR(kit.indicator().center().x, width / 2, 0.1);
        // Tapping the tab already selected is reported again, whereas the two selections made from
        // code are not.
        EXPECT_THAT(kit.calls, ElementsAre("2", "2"));
    }
}

} // namespace
} // namespace sudoku
