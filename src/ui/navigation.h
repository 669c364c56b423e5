#pragma once

#include "engine/scene/scene_stack.h"

namespace sudoku {

namespace transitions {
/// The way most pages open.
inline constexpr Transition slideIn{Transition::Kind::SlideInFromRight, 0.4};
/// Into and out of a game.
inline constexpr Transition fade{Transition::Kind::Fade, 0.7};
inline constexpr Transition quickFade{Transition::Kind::Fade, 0.4};
inline constexpr Transition crossFade{Transition::Kind::CrossFade, 0.4};
inline constexpr Transition moveInFromLeft{Transition::Kind::MoveInFromLeft, 0.4};
inline constexpr Transition moveInFromTop{Transition::Kind::MoveInFromTop, 0.4};
inline constexpr Transition moveInFromBottom{Transition::Kind::MoveInFromBottom, 0.4};
} // namespace transitions

/// A new scene whose only child is a new `Page`: the body of every page's createScene.
template <class Page, class... Args>
Ref<Scene> makePageScene(Args&&... args) {
    return make<Scene>(make<Page>(std::forward<Args>(args)...));
}

/// Opens a page over the running one. Both do nothing without a scene.
void pushPage(const Ref<Scene>& scene, Transition transition = transitions::slideIn);
void replacePage(const Ref<Scene>& scene, Transition transition = transitions::fade);

} // namespace sudoku
