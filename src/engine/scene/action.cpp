/*
 * Builds actions as plain lists of steps. Nothing touches a node until a step's `begin` is called:
 * it reads the node's state at that moment and returns an update that sets the state for a given
 * progress. Sequences and repeats copy steps into one flat list, while easing and reversal wrap
 * each `begin` so that its update receives an altered progress. The updates hold the node by plain
 * reference, so it must outlive them.
 */
#include "engine/scene/action.h"

#include "engine/scene/node.h"

namespace sudoku::action {
namespace {

using Update = Action::Step::Update;

Action oneStep(double seconds, std::function<Update(Node&)> begin) {
    return {{{seconds, std::move(begin)}}};
}

// Works in a wider type and clamps before narrowing, so a channel stops at its limit instead of
// wrapping: 200 changed by 100 at progress 1 gives 300, stored as 255.
std::uint8_t shifted(std::uint8_t channel, int change, float progress) {
    return static_cast<std::uint8_t>(std::clamp<long>(std::lround(channel + change * progress), 0, 255));
}

// The curve applies to each step on its own, not to the action as a whole.
Action withProgress(Action action, const std::function<float(float)>& curve) {
    for (Action::Step& step : action.steps) {
        if (!step.begin)
            continue;
        step.begin = [begin = std::move(step.begin), curve](Node& node) -> Update {
            Update update = begin(node);
            // Wrapping an empty update would yield one that looks callable and throws when called.
            if (!update)
                return nullptr;
            return [update = std::move(update), curve](float progress) { update(curve(progress)); };
        };
    }
    return action;
}

} // namespace

Action moveTo(double seconds, Point position) {
    return oneStep(seconds, [position](Node& node) -> Update {
        // Measured from the target, so that the move ends exactly there.
        return [&node, position, from = node.position()](float progress) {
            node.setPosition(position + (from - position) * (1 - progress));
        };
    });
}

Action moveBy(double seconds, Point offset) {
    return oneStep(seconds, [offset](Node& node) -> Update {
        // The start is read when the step begins, so a repeated move goes on from where the last
        // one ended. Progress -1 lands at `from - offset`, which is what reverse() relies on.
        return [&node, offset, from = node.position()](float progress) {
            node.setPosition(from + offset * progress);
        };
    });
}

Action scaleTo(double seconds, float scale) {
    return oneStep(seconds, [scale](Node& node) -> Update {
        return [&node, scale, x = node.scale(), y = node.scaleY()](float progress) {
            node.setScale(std::lerp(x, scale, progress), std::lerp(y, scale, progress));
        };
    });
}

Action fadeTo(double seconds, int opacity) {
    return oneStep(seconds, [opacity](Node& node) -> Update {
        return [&node, opacity, from = node.color().a](float progress) {
            node.setOpacity(shifted(from, opacity - from, progress));
        };
    });
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintBy(double seconds, int red, int green, int blue) {
    return oneStep(seconds, [=](Node& node) -> Update {
        return [=, &node, from = node.color()](float progress) {
            node.setRgb({shifted(from.r, red, progress), shifted(from.g, green, progress),
                         shifted(from.b, blue, progress)});
        };
    });
}

Action tween(double seconds, std::function<void(float)> update) {
    return oneStep(seconds, [update = std::move(update)](Node&) { return update; });
}

Action delay(double seconds) {
    return oneStep(seconds, nullptr);
}

Action call(std::function<void()> callback) {
    return tween(0, [callback = std::move(callback)](float) { callback(); });
}

Action sequence(const std::vector<Action>& actions) {
    Action whole;
    // Copies the steps only: the `repeatsForever` of a part is dropped, so repeatForever() has to
    // be the outermost call.
    for (const Action& action : actions)
        whole.steps.insert(whole.steps.end(), action.steps.begin(), action.steps.end());
    return whole;
}

Action repeat(const Action& action, int times) {
    return sequence(std::vector<Action>(times, action));
}

Action repeatForever(Action action) {
    action.repeatsForever = true;
    return action;
}

Action reverse(Action action) {
    std::ranges::reverse(action.steps);
    // A move by A, then by B, becomes B backwards, then A backwards. An absolute step such as
    // moveTo() would be driven away from its target by negative progress.
    return withProgress(std::move(action), [](float progress) { return -progress; });
}

// The sign is kept for reverse(), which runs a relative step with negative progress.
Action easeIn(Action action, float rate) {
    return withProgress(std::move(action), [rate](float progress) {
        // A negative base with a fractional exponent gives NaN, so only the magnitude is raised:
        // -0.5 at rate 2 becomes -0.25.
        return std::copysign(std::pow(std::abs(progress), rate), progress);
    });
}

Action easeOut(Action action, float rate) {
    return easeIn(std::move(action), 1 / rate);
}

} // namespace sudoku::action
