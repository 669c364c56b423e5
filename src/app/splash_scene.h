#pragma once

#include "engine/scene/layer.h"

namespace sudoku {

/// The first screen: shows the game's icon while the services start behind it, then hands over to the
/// main page, or to the tutorial on the first launch.
class SplashScene : public Layer {
public:
    SplashScene();

    static Ref<Scene> createScene();
};

} // namespace sudoku
