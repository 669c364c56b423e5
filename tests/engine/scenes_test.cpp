/*
 * Checks the order in which scenes enter, exit and are destroyed as the stack is pushed, popped or
 * quit, also in the middle of a transition. Each named scene writes its events into the fixture's
 * diary, and the tests compare the whole diary, so an extra or misplaced event fails too. A push
 * takes effect on the next frame, which is why frames are run in between.
 */
#include "engine/engine_fixture.h"
#include "engine/widgets/button.h"

namespace sudoku {
namespace {

class NamedScene : public Scene {
public:
    NamedScene(std::string name, std::vector<std::string>& diary) : name_(std::move(name)), diary_(diary) {
        Button* button = add<Button>(visibleSize());
        button->setPosition(visibleSize().center());
        button->setTapCallback([this] { note("tapped"); });
    }
    // May run as late as the driver's destruction; the fixture declares diary before driver, so it
    // is still there.
    ~NamedScene() override { note("gone"); }

    bool onBackKey() override {
        note("back");
        return true;
    }

protected:
    void onEnter() override { note("enters"); }
    void onExit() override { note("exits"); }

private:
    void note(const char* event) { diary_.push_back(name_ + ' ' + event); }

    std::string name_;
    std::vector<std::string>& diary_;
};

class Scenes : public EngineTest {
protected:
    void push(const std::string& name, Transition transition = {}) {
        scenes.push(make<NamedScene>(name, diary), transition);
    }

    SceneStack& scenes = runtime().scenes();
};

TEST_F(Scenes, InATransitionBothAreOnStageAndNeitherTakesInput) {
    push("a");
    driver.frame();
    push("b", {Transition::Kind::SlideInFromRight, 0.4});
    EXPECT_THAT(takeDiary(), ElementsAre("a enters"));

    driver.frame().tap({100, 100}).pressBack();
    EXPECT_THAT(takeDiary(), ElementsAre("b enters"));
    driver.wait(0.4s).tap({100, 100}).pressBack();
    EXPECT_THAT(takeDiary(), ElementsAre("a exits", "b tapped", "b back"));
}

TEST_F(Scenes, PopSeveralAtOnceAndTheLastPopQuits) {
    for (const char* name : {"a", "b", "c"})
        push(name);
    driver.frame();
    EXPECT_EQ(scenes.levelOf(scenes.below(2)), 2);
    EXPECT_EQ(scenes.below(4), nullptr);
    takeDiary();

    // The stack holds four scenes, so level 9 changes nothing, and level 2 leaves a on top.
    scenes.popToLevel(9);
    scenes.popToLevel(2);
    driver.frame();
    EXPECT_THAT(takeDiary(), ElementsAre("c exits", "a enters", "b gone", "c gone"));
    EXPECT_FALSE(runtime().hasQuit());
    // Asks for more than the two scenes left, which quits.
    scenes.pop({}, 5);
    EXPECT_TRUE(runtime().hasQuit());
}

TEST_F(Scenes, QuittingInATransitionLetsBothExit) {
    push("a");
    driver.frame();
    push("b", {Transition::Kind::Fade, 0.7});
    driver.wait(0.2s);
    takeDiary();
    driver.quit();
    EXPECT_THAT(diary, ElementsAre("a exits", "b exits", "b gone", "a gone"));
}

TEST_F(Scenes, ACrossFadeMixesTheTwoPictures) {
    page->add<ColorLayer>(Color{200, 0, 0, 255});
    scenes.push(make<Scene>(make<ColorLayer>(Color{0, 0, 200, 255})), {Transition::Kind::CrossFade, 1});
    // Halfway, red falls from 200 to 100 while blue rises from 0 to 100.
    const Color halfway = driver.frame().wait(0.5s).pixelAt({700, 700});
    EXPECT_NEAR(halfway.r, 100, 4);
    EXPECT_NEAR(halfway.b, 100, 4);
}

} // namespace
} // namespace sudoku
