/*
 * Hands scenes to the runtime's scene stack and ignores a null one, so the running page then stays
 * as it is.
 */
#include "ui/navigation.h"

#include "engine/runtime.h"

namespace sudoku {

void pushPage(const Ref<Scene>& scene, Transition transition) {
    if (scene)
        runtime().scenes().push(scene, transition);
}

void replacePage(const Ref<Scene>& scene, Transition transition) {
    if (scene)
        runtime().scenes().replace(scene, transition);
}

} // namespace sudoku
