/*
 * Checks what happens as time passes: actions, scheduled calls, timers, replies, jobs and
 * notifications. The driver moves the clock by the given amounts, so values can be compared at
 * chosen moments in an action. Callbacks write into the fixture's diary, which shows their order
 * and also which of them stayed silent. Several tests remove or drop the owner of a callback and
 * expect no call after that.
 */
#include "engine/core/worker.h"
#include "engine/engine_fixture.h"
#include "engine/scene/sprite.h"

namespace sudoku {
namespace {

using Time = EngineTest;

TEST_F(Time, AnActionRunsItsStepsInOrderAndComesBack) {
    Node* node = page->add<Node>();
    node->setColor({100, 100, 100, 200});
    const Action blush = action::tintBy(0.5, 100, -50, 0);
    node->run(action::sequence({action::easeOut(action::moveTo(1, {100, 0}), 2),
                                action::call(noting("arrived")), blush, action::reverse(blush)}));

    // Easing out with rate 2 takes the square root of the time: 0.25 gives 0.5, so the node is at
    // 50 of 100.
    driver.wait(0.25s);
    EXPECT_NEAR(node->position().x, 50, 0.01);
    // Now at 1.5 s, the move took 1 s and the tint 0.5 s. The tint adds to the colour, 100 + 100
    // and 100 - 50, and leaves the opacity of 200 alone.
    driver.wait(1.25s);
    EXPECT_THAT(diary, ElementsAre("arrived"));
    EXPECT_EQ(node->color(), (Color{200, 50, 100, 200}));
    driver.wait(0.5s);
    EXPECT_EQ(node->color(), (Color{100, 100, 100, 200}));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Time, ScalesFadesAndRepeatsAsOften) {
    Node* node = page->add<Node>();
    node->setColor(colors::white);
    node->run(action::sequence({action::scaleTo(0.5, 2), action::fadeTo(0.5, 55)}));
    // Runs beside the first sequence on the same node. Three rounds of 0.3 s are over at 0.9 s.
    node->run(action::repeat(action::sequence({action::delay(0.3), action::call(noting("tick"))}), 3));
    driver.wait(0.25s);
    EXPECT_NEAR(node->scale(), 1.5, 0.01);
    // At 0.75 s the fade from 255 to 55 is half done, which is 155.
    driver.wait(0.5s);
    EXPECT_NEAR(node->opacity(), 155, 2);
    driver.wait(1s);
    EXPECT_EQ(node->opacity(), 55);
    EXPECT_THAT(diary, ElementsAre("tick", "tick", "tick"));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Time, AFrameAnimationGoesRoundThePicturesOfASheet) {
    const std::string sheet = "image/default/spinner.plist";
    std::vector<SpriteFrame> frames;
    for (const char* name : {"spinner-1.gif", "spinner-2.gif", "spinner-3.gif"})
        frames.push_back(loadSpriteFrame(sheet, name).value());
    EXPECT_FALSE(loadSpriteFrame(sheet, "spinner-99.gif"));
    EXPECT_FALSE(loadSpriteFrame("image/default/nothing.plist", "spinner-1.gif"));

    auto* sprite = page->add<Sprite>();
    sprite->run(action::repeatForever(action::animate(frames, 0.1)));
    driver.frame();
    std::vector<int> lefts;
    // The fourth look shows the first picture again, as there are three of 0.1 s each.
    for (int turn = 0; turn < 4; ++turn) {
        lefts.push_back(sprite->spriteFrame().part.x);
        driver.wait(0.1s);
    }
    EXPECT_THAT(lefts, ElementsAre(0, 96, 192, 0));
    EXPECT_EQ(sprite->picturePath(), "image/default/spinner.png");
    EXPECT_EQ(sprite->size(), Size(96, 96));
}

TEST_F(Time, CountsNeitherOffStageNorInTheBackground) {
    double counted = 0;
    page->schedule("clock", 0.2, [&](double elapsed) { counted += elapsed; });
    driver.wait(1s).enterBackground().wait(60s).enterForeground();
    runtime().scenes().push(make<Scene>());
    driver.wait(60s);
    runtime().scenes().pop();
    driver.wait(1.1s);
    // Only 1 s and 1.1 s count. The clock ticks in steps of 0.2 s, so ten ticks give 2.0 and the
    // last 0.1 s is still waiting.
    EXPECT_NEAR(counted, 2, 0.01);
}

TEST_F(Time, ANodeMayRemoveItselfInItsOwnCallback) {
    Node* node = page->add<Node>();
    node->scheduleOnce(0.1, [&] {
        // The page lets go of the node here, yet the callback still reads it on the next line. The
        // action due at the same moment must not run any more.
        node->removeFromParent();
        diary.push_back("still " + std::to_string(node->tag()));
    });
    node->run(action::sequence({action::delay(0.1), action::call(noting("too late"))}));
    driver.wait(1s);
    EXPECT_THAT(diary, ElementsAre("still -1"));
    EXPECT_THAT(page->children(), IsEmpty());
}

TEST_F(Time, TheLoopSleepsUntilSomethingIsDueAndDrawsOnlyChanges) {
    Node* hidden = page->add<Node>();
    hidden->setVisible(false);
    driver.frame().render();
    // An empty sequence is over at once, so it must not keep the loop awake.
    page->run(action::sequence({}));
    EXPECT_FALSE(runtime().secondsUntilUpdate());

    page->run(action::sequence({action::delay(3), action::moveBy(1, {10, 0})}));
    hidden->setPosition(5, 5);
    driver.wait(1s);
    // One of the delay's 3 s is gone. Neither the delay nor moving the hidden node asks for a
    // drawing.
    EXPECT_NEAR(runtime().secondsUntilUpdate().value_or(0), 2, 0.001);
    EXPECT_FALSE(runtime().needsDrawing());
    // At 3.5 s the move is under way and changes the picture.
    driver.wait(2.5s);
    EXPECT_TRUE(runtime().needsDrawing());
}

TEST_F(Time, NothingCallsBackOnceItsOwnerHasGone) {
    driver.http().reply("", 200, "body");
    // Returns the owners of a timer, a request and a job. Each callback lives only as long as its
    // owner does.
    const auto startAll = [&](const std::string& name) {
        return std::tuple(
            runtime().after(0.5, noting(name + " timer")),
            runtime().sendHttp(
                {}, [this, name](const HttpResponse& reply) { diary.push_back(name + ' ' + reply.body); }),
            Worker([done = noting(name + " job")](const std::stop_token&) { return done; }));
    };
    const auto kept = startAll("kept");
    // The tuple is a temporary and is destroyed at the end of this line, before time moves on.
    std::ignore = startAll("dropped");
    EXPECT_THAT(diary, IsEmpty());
    driver.wait(0.1s).wait(1s);
    // The job ends on its own thread, so no order is expected.
    EXPECT_THAT(diary, testing::UnorderedElementsAre("kept body", "kept job", "kept timer"));
}

TEST_F(Time, ObserversMayComeAndGoDuringADelivery) {
    NotificationCenter& center = runtime().notifications();
    // Both are declared before first, whose callback refers to them, and so are destroyed after
    // it.
    Subscription second;
    Subscription third;
    const Subscription first = center.observe("news", [&](const std::any&) {
        second.cancel();
        third = center.observe("news", [&](const std::any&) { diary.emplace_back("third"); });
    });
    second = center.observe("news", [&](const std::any&) { diary.emplace_back("second"); });
    page->observe("news",
                  [&](const std::any& object) { diary.push_back(std::any_cast<std::string>(object)); });
    // The first observer cancels the second before its turn and adds a third, which has to wait
    // for a later post.
    center.post("news", std::string("object"));
    EXPECT_THAT(diary, ElementsAre("object"));
}

} // namespace
} // namespace sudoku
