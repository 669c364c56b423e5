#pragma once

#include "driver/driver.h"
#include "engine/scene/scene_stack.h"

namespace sudoku {

/// An application that is one empty scene: the engine without the game.
class EmptyApplication : public Application {
public:
    void onLaunch() override { runtime().scenes().push(make<Scene>()); }

    static Driver launch() {
        Driver driver({.application = [] { return std::make_unique<EmptyApplication>(); }});
        driver.launch();
        return driver;
    }
};

} // namespace sudoku
