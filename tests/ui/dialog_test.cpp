/*
 * Plays dialogs, touch masks and toasts in a running game: each test puts widgets on a page, taps,
 * presses or waits, then compares the frames drawn or the log in kit.calls. Buttons, masks and
 * delegates write to that one log, so its order shows who heard a touch and when. Where a test
 * shows several dialogs in turn, each must close before the next is looked up. Y grows upwards,
 * and at the default width the screen's middle is (720, 1280).
 */
#include "kit_fixture.h"
#include "ui/dialogs/confirm_layer.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/error_limit_layer.h"
#include "ui/dialogs/infor_notify_layer.h"
#include "ui/dialogs/trans_mask.h"
#include "ui/widgets/buttons.h"

namespace sudoku {
namespace {

const float messageLine = Typesetter::lineHeight(58);
const float titleLine = Typesetter::lineHeight(72);

/// Notes each answer, and whether the dialog was still up at that moment.
struct Answers : ConfirmLayerDelegate, ErrorLimitLayerDelegate {
    explicit Answers(Kit& kit) : kit(kit) {}

    // Looks for a dialog while the callback is still running, so the suffix tells whether the
    // delegate is called before or after the dialog leaves: "ok 1 up" against "exit 2 gone".
    void note(const std::string& answer) {
        kit.calls.push_back(answer + (kit.find<DialogBase>() ? " up" : " gone"));
    }
    void didDialogOKClicked(int id) override { note("ok " + std::to_string(id)); }
    void didDialogExitClicked(int id) override { note("exit " + std::to_string(id)); }
    void continuePlayPuzzleFromErrorLimit() override { note("continue"); }
    void restartPlayPuzzleFromErrorLimit() override { note("restart"); }

    // Held by reference, so the Kit has to outlive the answers.
    Kit& kit;
};

void coverPageWithButton(Kit& kit) {
    auto* button = kit.page->add<Button>(visibleSize());
    button->setPosition(visibleSize().center());
    button->setTapCallback(kit.noting("page"));
}

Rect boxFrame(const Kit& kit) {
    return kit.find<DialogPanel>()->box()->worldFrame();
}

TEST(ConfirmDialog, ReportsOkBeforeItGoesAndCloseAfter) {
    Kit kit;
    Answers answers(kit);
    kit.page->add<ConfirmLayer>("Title", "Message", "OK", &answers, 1);
    kit.tapText("OK");
    kit.page->add<ConfirmLayer>("Title", "Message", "OK", &answers, 2);
    kit.tapPicture("dlg-close.png");
    EXPECT_THAT(kit.takeSounds(), ElementsAre("btn", "btn"));

    // Three ways to close without a sound: an OK with its sound switched off, the back key, and an
    // OK that has no delegate. The back key also reports nothing, so no answer carries the 4.
    kit.page->add<ConfirmLayer>("Title", "Message", "OK", &answers, 3)->setPlaysOkSound(false);
    kit.tapText("OK");
    kit.page->add<ConfirmLayer>("Title", "Message", "OK", &answers, 4);
    kit.pressBack();
    kit.page->add<ConfirmLayer>("Title", "Message", "OK");
    kit.tapText("OK");

    EXPECT_THAT(kit.calls, ElementsAre("ok 1 up", "exit 2 gone", "ok 3 up"));
    EXPECT_THAT(kit.takeSounds(), IsEmpty());
    EXPECT_EQ(kit.find<DialogBase>(), nullptr);
}

TEST(ConfirmDialog, IsAsHighAsThePartsItHas) {
    const struct {
        const char* title;
        const char* message;
        const char* ok;
        float height;
    } cases[] = {
        {"", "", "", 92},
        {"", "", "OK", 270},
        {"", "Message", "OK", 258 + messageLine + 92},
        {"Title", "Message", "", 80 + messageLine + 92 + titleLine + 92},
    };
    Kit kit;
    for (const auto& [title, message, ok, height] : cases) {
        kit.page->add<ConfirmLayer>(title, message, ok);
        // The box is 1250 wide and centred on (720, 1280). With OK alone it is 270 high and runs
        // from 1145 to 1415, so the image button's top lies at 945.
        EXPECT_EQ(boxFrame(kit), Rect(95, 1280 - height / 2, 1250, height));
        EXPECT_NEAR(kit.find<ImageButton>()->worldFrame().top(), boxFrame(kit).bottom() - 200, 0.5);
        kit.pressBack();
    }
}

TEST(ConfirmDialog, StaysOnANarrowScreenWhateverItsTexts) {
    Kit kit(1080);
    const std::string endless = repeated("An endless text. ", 200);
    kit.page->add<ConfirmLayer>(endless, endless, endless);

    // A box of 1250 would not fit into 1080, so it narrows to the screen's width less 60.
    EXPECT_NEAR(boxFrame(kit).width, 1020, 0.1);
    EXPECT_THAT(boxFrame(kit), LiesInside(Rect({}, visibleSize())));
    EXPECT_THAT(kit.find<ImageButton>()->worldFrame(), LiesInside(Rect({}, visibleSize())));
    const Screen screen = kit.screen();
    ASSERT_EQ(screen.texts.size(), 3U);
    for (const Shown& text : screen.texts)
        EXPECT_THAT(text.frame, LiesInside(boxFrame(kit)));
}

TEST(DialogPanel, GivesEachButtonOfAPairItsHalf) {
    Kit kit;
    kit.page->add<DialogPanel>()->addButtonPair("Yes", kit.noting("yes"), "Later", kit.noting("later"));
    const float y = boxFrame(kit).bottom() + 10;
    kit.tap({710, y}).tap({730, y});
    EXPECT_THAT(kit.calls, ElementsAre("yes", "later"));
}

TEST(ErrorLimitDialog, StaysUntilThePlayerChooses) {
    Kit kit;
    Answers answers(kit);
    // openPage puts a second scene above the Kit's own, which gives the back key a page to leave
    // at the end. kit.page still points at the root, hence the lookups of TestPage below.
    kit.openPage()->add<ErrorLimitLayer>("Game over", "Three mistakes", "Again", "Restart", &answers);
    EXPECT_NEAR(kit.textFrame("Three mistakes").bottom() - boxFrame(kit).bottom(), 417, 1);
    kit.tap({50, 50}).tapText("Again");
    kit.find<TestPage>()->add<ErrorLimitLayer>("", "", "", "Restart", &answers);
    kit.tapText("Restart");
    EXPECT_THAT(kit.calls, ElementsAre("continue up", "restart up"));
    EXPECT_THAT(kit.takeSounds(), IsEmpty());
    EXPECT_EQ(kit.find<DialogBase>(), nullptr);

    kit.find<TestPage>()->add<ErrorLimitLayer>("", "", "", "Restart", &answers);
    kit.pressBack();
    EXPECT_EQ(runtime().scenes().depth(), 1) << "the back key belongs to the page";
}

TEST(DialogBases, TakeTheTouchesTheyCover) {
    Kit kit;
    Node* mask = kit.page->addChild(DialogBase::createBase());
    coverPageWithButton(kit);
    kit.tap({5, 5});
    mask->removeFromParent();

    // The base covers x 100 to 900 and y 200 to 500, edges included: it takes the taps on two of
    // its corners, while those one unit outside, at 99 and 901, reach the page.
    kit.page->addChild(DialogBase2::createBase({800, 300}))->setPosition(100, 200);
    kit.tap({100, 200}).tap({900, 500});
    EXPECT_THAT(kit.calls, IsEmpty());
    kit.tap({99, 200}).tap({901, 200});
    EXPECT_THAT(kit.calls, ElementsAre("page", "page"));
}

TEST(TouchMask, HearsOneTouchAndLetsItThrough) {
    Kit kit;
    coverPageWithButton(kit);
    kit.page->add<TransMaskNoFun>(kit.noting("mask"));
    kit.tap({700, 700}).tap({700, 700});
    // The first tap reaches the mask and then the page; the second finds the mask spent.
    EXPECT_THAT(kit.calls, ElementsAre("mask", "page", "page"));
}

TEST(Toast, WrapsAtHalfTheScreenTakesNoTouchAndGoesAfterTwoSeconds) {
    Kit kit;
    coverPageWithButton(kit);
    InforNotifyLayer::showText("A message that is too long for one line");
    // The Ref keeps the toast alive after it leaves the page, so that parent() can still be asked
    // at the end.
    const Ref<InforNotifyLayer> toast = kit.find<InforNotifyLayer>();
    EXPECT_EQ(toast->width(), 720 + 30);
    EXPECT_EQ(toast->worldFrame().center(), visibleSize().center());

    kit.wait(1.8s).tap(*toast);
    EXPECT_THAT(kit.calls, ElementsAre("page"));
    EXPECT_TRUE(toast->isShown());
    kit.wait(0.3s);
    EXPECT_EQ(toast->parent(), nullptr);
}

TEST(Toast, KeepsAnEndlessTextOnANarrowScreen) {
    Kit kit(1080);
    InforNotifyLayer::showText(repeated("An endless text. ", 300));
    const Rect toast = kit.find<InforNotifyLayer>()->worldFrame();
    EXPECT_THAT(toast, LiesInside(Rect({}, visibleSize())));
    ASSERT_EQ(kit.screen().texts.size(), 1U);
    EXPECT_THAT(kit.screen().texts[0].frame, LiesInside(toast));
}

// A page tells of its file below its buttons, and the notice of failed writes says the same or more at once.
TEST(Toast, OfAScenePlacedByItsPageStaysThereWhenTheNextMessageComes) {
    Kit kit;
    const Point low(visibleSize().width / 2, 400);
    InforNotifyLayer::showText("Progress can't be saved", *kit.page, low);
    // The repeated text names no place: the toast stays where it was put, and the text is not
    // added again.
    InforNotifyLayer::showText("Progress can't be saved", *kit.page);
    EXPECT_EQ(kit.find<InforNotifyLayer>()->worldFrame().center(), low);
    // A new text joins the old one on a line of its own, in a single toast with the same centre.
    InforNotifyLayer::showText("The disk is full", *kit.page);
    const Rect toast = kit.find<InforNotifyLayer>()->worldFrame();
    EXPECT_EQ(toast.center(), low);
    EXPECT_TRUE(kit.showsText("Progress can't be saved\nThe disk is full"));
    EXPECT_EQ(kit.findAll<InforNotifyLayer>().size(), 1U);
}

TEST(Toast, KeptByAPageGivesEachMessageItsFullTime) {
    Kit kit;
    auto* toast = kit.page->add<InforNotifyLayer>();
    toast->showText("First", {500, 500});
    kit.wait(1s);
    toast->showText("Second", {500, 500});
    EXPECT_FALSE(kit.showsText("First"));

    // This is 2.5 s after First but 1.5 s after Second, so full opacity shows that the second
    // message restarted the time.
    kit.wait(1.5s);
    EXPECT_EQ(kit.screen().findText("Second").value().color.a, 255);
    kit.wait(0.6s);
    EXPECT_FALSE(kit.showsText("Second"));
    // Reuses the toast after its time ran out, so that must hide it and not destroy it.
    toast->showText("Third", {500, 500});
    EXPECT_TRUE(kit.wait(0.5s).showsText("Third"));
}

} // namespace
} // namespace sudoku
