#pragma once

#include "engine/scene/layer.h"

#include <optional>

namespace sudoku {

/// How the next scene takes the screen.
struct Transition {
    enum class Kind {
        None,
        /// Through black.
        Fade,
        CrossFade,
        /// Pushes the old scene out to the left.
        SlideInFromRight,
        /// These three cover the old scene, which stands still.
        MoveInFromLeft,
        MoveInFromTop,
        MoveInFromBottom,
    };

    Kind kind = Kind::None;
    double seconds = 0;
};

/// The screens the player has gone through, the root at level 1. The stack changes at once; the screen
/// follows in the next frame, or when the transition under way is over. In a transition the new scene enters
/// at its start and the old one exits at its end, and no input is delivered meanwhile.
class SceneStack {
public:
    void push(const Ref<Scene>& scene, Transition transition = {});
    void replace(const Ref<Scene>& scene, Transition transition = {});
    /// Pops `count` scenes, or all there are. An empty stack ends the application.
    void pop(Transition transition = {}, int count = 1);
    /// Leaves `level` scenes, without a transition; nothing happens when there are no more than that.
    void popToLevel(int level);

    int depth() const { return static_cast<int>(stack_.size()); }
    /// The scene `levels` below the top one; null when there is none.
    Scene* below(int levels = 1) const;
    /// -1 when the scene is not on the stack.
    int levelOf(const Scene* scene) const;
    /// The scene that entered last: in a transition, the new one. Null before the first frame.
    Scene* running() const { return running_.get(); }
    /// In a transition, the old scene, which is still on stage; else null.
    Scene* leaving() const { return leaving_.get(); }
    /// Whether a change is waiting or under way.
    bool isChanging() const { return pending_ || leaving_; }

    // For the runtime.
    void advance(double seconds);
    void paint(Painter& painter);
    void clear();

private:
    void dropTop();
    void beginChange();
    void finishChange();
    void announceArrival();
    static void tellPages(const Scene& scene, void (Node::*hook)());

    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    Ref<Scene> leaving_;
    std::optional<Transition> pending_;
    Transition transition_;
    double elapsed_ = 0;
};

} // namespace sudoku
