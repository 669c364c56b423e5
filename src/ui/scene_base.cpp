/*
 * Turns a page's ways of leaving into pops of the runtime's scene stack, and uses onEnter as the
 * point where a page catches up. Entering re-arms pushPageOnce and compares the theme last shown
 * with the current one, so an override of onEnter that skips the base leaves the page unable to
 * push through that guard.
 */
#include "ui/scene_base.h"

#include "engine/runtime.h"
#include "services/audio_helper.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/widgets/header_layer.h"

namespace sudoku {
namespace {

Transition transitionFor(SceneSwitchType type) {
    switch (type) {
    case SceneSwitchType::Fade: return transitions::fade;
    case SceneSwitchType::MoveInFromLeft: return transitions::moveInFromLeft;
    case SceneSwitchType::MoveInFromTop: return transitions::moveInFromTop;
    case SceneSwitchType::None: break;
    }
    return {};
}

} // namespace

SceneBase2::SceneBase2(SceneSwitchType switchType)
    : switchType_(switchType),
      backColorLayer_(add<ThemedColorLayer>(ColorDef::getSceneDefaultBackColor, Rect({}, visibleSize()))),
      shownTheme_(currentTheme()) {}

void SceneBase2::goback() {
    playSdSoundFile("btn");
    internalgoback();
}

void SceneBase2::gobackByLevel(int levels) {
    playSdSoundFile("btn");
    internalgoback(levels);
}

void SceneBase2::internalgoback() {
    runtime().scenes().pop(transitionFor(switchType_));
}

void SceneBase2::internalgoback(int levels) {
    SceneStack& scenes = runtime().scenes();
    // With two pages below, levels 2 pops both at once, while 0 or 3 leaves the stack alone.
    if (levels > 0 && scenes.below(levels))
        scenes.pop(transitionFor(switchType_), levels);
}

bool SceneBase2::onBackKey() {
    if (!removeTaggedDialog())
        goback();
    return true;
}

bool SceneBase2::pushPageOnce(const std::function<Ref<Scene>()>& create, Transition transition) {
    if (!isEntered_)
        return false;
    const Ref<Scene> scene = create();
    if (!scene)
        return false;
    // Lowered before the push, so a second tap in the same visit stops at the first check; onEnter
    // raises it again. A null scene returns earlier and leaves the page ready for another try.
    isEntered_ = false;
    pushPage(scene, transition);
    return true;
}

void SceneBase2::onEnter() {
    isEntered_ = true;
    followTheme();
}

HeaderLayer* SceneBase2::addHeader(std::string_view title) {
    return add<HeaderLayer>(title, [this] { goback(); });
}

bool SceneBase2::removeTaggedDialog() {
    // Searches from the last child backwards, so of two open dialogs the later one goes first.
    const auto topmost = std::ranges::find(children().rbegin(), children().rend(), KDialogTag,
                                           [](const Ref<Node>& child) { return child->tag(); });
    if (topmost == children().rend())
        return false;
    Node* dialog = topmost->get();
    dialog->removeFromParent();
    return true;
}

void SceneBase2::followTheme() {
    if (shownTheme_ == currentTheme())
        return;
    shownTheme_ = currentTheme();
    didAppThemeChanged();
}

} // namespace sudoku
