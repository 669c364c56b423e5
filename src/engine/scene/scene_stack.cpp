/*
 * Keeps the stack of scenes and lets the screen follow it. push, replace and pop change stack_ at
 * once and only note the transition in pending_, so of several changes made before the next start,
 * the last transition counts. advance later hands that to beginChange, which makes the top scene
 * running_ and the former one leaving_. While leaving_ is set, paint draws both scenes, until
 * finishChange takes the old one off stage.
 */
#include "engine/scene/scene_stack.h"

#include "engine/data/log.h"
#include "engine/runtime.h"
#include "engine/scene/input.h"
#include "engine/scene/painter.h"

namespace sudoku {
namespace {

void paintShifted(Painter& painter, Scene& scene, Point shift) {
    const Painter::State state = painter.state();
    // The shift comes before the clip, so that the clip travels with the scene. Restoring the
    // state keeps both from the scene painted next.
    painter.transform({{1, 1}, shift});
    painter.clip(Rect({}, visibleSize()));
    scene.paint(painter);
    painter.restore(state);
}

void paintFade(Painter& painter, Scene& from, Scene& to, float progress) {
    (progress < 0.5F ? from : to).paint(painter);
    // Progress 0.25 gives a darkness of 0.5, and 0.5 gives full black, which hides the switch from
    // one scene to the other.
    const float darkness = 1 - std::abs(2 * progress - 1);
    painter.fill(Rect({}, visibleSize()), colors::black.withAlpha(static_cast<int>(255 * darkness)));
}

void paintCrossFade(Painter& painter, Scene& from, Scene& to, float progress) {
    from.paint(painter);
    painter.canvas().beginOverlay();
    to.paint(painter);
    painter.canvas().endOverlay(static_cast<std::uint8_t>(255 * progress));
}

// Where the new scene starts from.
Point entryOffset(Transition::Kind kind) {
    const Size screen = visibleSize();
    switch (kind) {
    case Transition::Kind::MoveInFromLeft: return {-screen.width, 0};
    case Transition::Kind::MoveInFromTop: return {0, screen.height};
    case Transition::Kind::MoveInFromBottom: return {0, -screen.height};
    // SlideInFromRight starts here too.
    default: return {screen.width, 0};
    }
}

void paintMove(Painter& painter, Scene& from, Scene& to, Transition::Kind kind, float progress) {
    const Point start = entryOffset(kind);
    // The motion slows towards its end. On a screen 800 wide, a slide from the right at progress
    // 0.5 has the new scene at 200 and the old one at -600.
    const Point shift = start * ((1 - progress) * (1 - progress));
    paintShifted(painter, from, kind == Transition::Kind::SlideInFromRight ? shift - start : Point());
    paintShifted(painter, to, shift);
}

} // namespace

void SceneStack::push(const Ref<Scene>& scene, Transition transition) {
    stack_.push_back(scene);
    pending_ = transition;
}

void SceneStack::replace(const Ref<Scene>& scene, Transition transition) {
    // Not pop, which would end the application when the only scene is replaced.
    dropTop();
    push(scene, transition);
}

void SceneStack::pop(Transition transition, int count) {
    for (; count > 0; --count)
        dropTop();
    if (stack_.empty())
        runtime().quit();
    else
        pending_ = transition;
}

void SceneStack::popToLevel(int level) {
    if (level < depth())
        pop({}, depth() - std::max(level, 0));
}

void SceneStack::dropTop() {
    if (stack_.empty())
        return;
    // The stack may hold the last reference, and the scene's own code may be what asked for the
    // change.
    runtime().keepUntilFrameEnd(stack_.back());
    stack_.pop_back();
}

Scene* SceneStack::below(int levels) const {
    return levels >= 0 && levels < depth() ? stack_[depth() - 1 - levels].get() : nullptr;
}

int SceneStack::levelOf(const Scene* scene) const {
    // Searched from the top, so a scene that is there twice reports its higher level.
    for (int level = depth(); level > 0; --level) {
        if (stack_[level - 1] == scene)
            return level;
    }
    return -1;
}

void SceneStack::advance(double seconds) {
    if (leaving_) {
        elapsed_ += seconds;
        runtime().requestDrawing();
        if (elapsed_ + 1e-6 >= transition_.seconds) {
            finishChange();
            announceArrival();
        }
    }
    // Not an else branch: a change that waited for the transition just finished begins in the same
    // call.
    if (!leaving_ && pending_ && !stack_.empty())
        beginChange();
}

void SceneStack::beginChange() {
    // Touches and focus go while the old scene is still running, so its nodes hear of it on stage.
    runtime().input().cancelTouches();
    runtime().input().setFocus(nullptr);
    runtime().requestDrawing();
    // Emptied before any hook runs, so that a change requested by a hook is kept for later.
    transition_ = *std::exchange(pending_, std::nullopt);
    elapsed_ = 0;
    leaving_ = std::exchange(running_, stack_.back());
    if (leaving_)
        tellPages(*leaving_, &Node::onExitTransitionStarted);
    // A scene that follows itself must exit before it enters again. With leaving_ cleared, the
    // arrival is announced below at once.
    if (leaving_ && (transition_.kind == Transition::Kind::None || leaving_ == running_))
        finishChange();
    running_->enterStage();
    if (!leaving_)
        announceArrival();
}

void SceneStack::announceArrival() {
    logLine(LogLevel::Debug, "scenes", "at level " + std::to_string(levelOf(running())));
    tellPages(*running_, &Node::onEnterTransitionFinished);
}

void SceneStack::tellPages(const Scene& scene, void (Node::*hook)()) {
    // A copy, since a hook may add or remove pages.
    for (const Ref<Node>& page : std::vector(scene.children()))
        ((*page).*hook)();
}

void SceneStack::finishChange() {
    const Ref<Scene> old = std::exchange(leaving_, nullptr);
    old->exitStage();
    runtime().keepUntilFrameEnd(old);
}

void SceneStack::paint(Painter& painter) {
    if (!leaving_) {
        if (running_)
            running_->paint(painter);
        return;
    }
    // The lower bound avoids a division by zero in a transition of 0 seconds.
    const auto progress = static_cast<float>(elapsed_ / std::max(transition_.seconds, frameInterval));
    if (transition_.kind == Transition::Kind::Fade)
        paintFade(painter, *leaving_, *running_, progress);
    else if (transition_.kind == Transition::Kind::CrossFade)
        paintCrossFade(painter, *leaving_, *running_, progress);
    else
        paintMove(painter, *leaving_, *running_, transition_.kind, progress);
}

void SceneStack::clear() {
    if (leaving_)
        finishChange();
    if (running_)
        running_->exitStage();
    // Only after the exits, whose hooks may have asked for another change.
    pending_.reset();
    if (running_)
        runtime().keepUntilFrameEnd(std::exchange(running_, nullptr));
    while (!stack_.empty())
        dropTop();
}

} // namespace sudoku
