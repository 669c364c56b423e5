#pragma once

#include "engine/core/geometry.h"

#include <functional>
#include <vector>

namespace sudoku {

class Node;

/// A change of a node over time, as a plain value: build it from the functions below and hand it to
/// Node::run. Actions that should overlap are run side by side.
struct Action {
    struct Step {
        /// Sets the node to its state at a progress from 0 to 1.
        using Update = std::function<void(float progress)>;

        double seconds = 0;
        /// Called when the step begins; a step without an update only waits.
        std::function<Update(Node&)> begin;
    };

    std::vector<Step> steps;
    bool repeatsForever = false;
};

namespace action {

Action moveTo(double seconds, Point position);
Action moveBy(double seconds, Point offset);
Action scaleTo(double seconds, float scale);
Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
/// Red, green and blue only.
Action tintBy(double seconds, int red, int green, int blue);
/// Calls `update` with a progress from 0 to 1 in every frame.
Action tween(double seconds, std::function<void(float progress)> update);
Action delay(double seconds);
Action call(std::function<void()> callback);

Action sequence(const std::vector<Action>& actions);
Action repeat(const Action& action, int times);
Action repeatForever(Action action);
/// The way back of an action made of moveBy, tintBy and delay.
Action reverse(Action action);

/// Starts slowly: progress to the power of `rate`.
Action easeIn(Action action, float rate);
/// Ends slowly: progress to the power of 1 / `rate`.
Action easeOut(Action action, float rate);

} // namespace action
} // namespace sudoku
