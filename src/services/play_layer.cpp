/*
 * Looks for the play layer by tag among the running scene's direct children.
 */
#include "services/play_layer.h"

#include "engine/runtime.h"
#include "engine/scene/scene_stack.h"

namespace sudoku {

Node* runningPlayLayer() {
    const Scene* scene = runtime().scenes().running();
    return scene ? scene->childByTag(KPlayLayerTag) : nullptr;
}

} // namespace sudoku
