/*
 * Runs the actions and schedules of nodes. A Timeline holds one node's tasks, and the Scheduler
 * holds the nodes enlisted with it; adding a task here does not enlist its node.
 * Scheduler::advance passes the seconds to the tasks, prune drops what is finished, and
 * secondsUntilDue tells how long nothing needs doing. Stopping a task sets its ended flag, which
 * is checked before each advance, so tasks may stop themselves or one another from within a
 * callback.
 */
#include "engine/scene/timeline.h"

namespace sudoku {
namespace {

// Twelve frames must add up to 0.2 s, though their sum in floating point falls just short.
constexpr double tolerance = 1e-6;

// Plays the steps of an action in order, carrying the time left over from one step into the next.
class ActionTask : public TimedTask {
public:
    explicit ActionTask(Action action) : action_(std::move(action)) {
        const bool takesTime =
            std::ranges::any_of(action_.steps, [](const auto& step) { return step.seconds > 0; });
        // Repeating steps that take no time would keep the loop in advance running forever.
        action_.repeatsForever = action_.repeatsForever && takesTime;
        // Without steps there is nothing for step() to refer to.
        if (action_.steps.empty())
            end();
    }

    void advance(Node& node, double seconds) override {
        elapsed_ += seconds;
        // One call may finish several steps: 0.5 s over steps of 0.2 s completes two and leaves
        // 0.1 s for the third.
        while (!hasEnded() && advanceStep(node))
            goToNextStep();
    }

    double secondsUntilDue() const override {
        // A step without an update, or one not yet begun that has no begin function, needs nothing
        // until its time is up.
        const bool isWaiting = hasBegun_ ? !update_ : !step().begin;
        return isWaiting ? step().seconds - elapsed_ : 0;
    }

private:
    const Action::Step& step() const { return action_.steps[index_]; }

    // True when the step is over.
    bool advanceStep(Node& node) {
        // begin is called when the step's turn comes, so it sees the node as the earlier steps
        // left it.
        if (!std::exchange(hasBegun_, true))
            update_ = step().begin ? step().begin(node) : nullptr;
        const bool isOver = elapsed_ + tolerance >= step().seconds;
        // The last update gets exactly 1. A step of 0 seconds is over at once and so skips the
        // division. The tolerance can leave elapsed_ slightly below zero, hence the max.
        if (update_)
            update_(isOver ? 1.0F : static_cast<float>(std::max(elapsed_, 0.0) / step().seconds));
        return isOver;
    }

    void goToNextStep() {
        // Subtracted rather than reset, so that long sequences do not drift.
        elapsed_ -= step().seconds;
        hasBegun_ = false;
        index_ = (index_ + 1) % action_.steps.size();
        if (index_ == 0 && !action_.repeatsForever)
            end();
    }

    Action action_;
    Action::Step::Update update_;
    std::size_t index_ = 0;
    double elapsed_ = 0;
    bool hasBegun_ = false;
};

class ScheduleTask : public TimedTask {
public:
    ScheduleTask(double interval, bool repeats, std::function<void(double)> callback)
        : callback_(std::move(callback)), interval_(interval), repeats_(repeats) {}

    void advance(Node&, double seconds) override {
        elapsed_ += seconds;
        if (elapsed_ + tolerance < interval_)
            return;
        // Ended before the callback, which may then add a schedule of the same name.
        if (!repeats_)
            end();
        // Called once however many intervals have passed: with an interval of 0.5 s, a gap of 1.2
        // s gives one call with 1.2. The count restarts before the callback runs.
        callback_(std::exchange(elapsed_, 0));
    }

    double secondsUntilDue() const override { return interval_ - elapsed_; }
    double secondsSinceCall() const { return elapsed_; }

private:
    std::function<void(double)> callback_;
    double interval_;
    bool repeats_;
    double elapsed_ = 0;
};

} // namespace

void Timeline::addAction(Action action) {
    entries_.push_back({std::make_shared<ActionTask>(std::move(action)), std::nullopt});
}

void Timeline::addSchedule(std::string_view name, double interval, bool repeats,
                           std::function<void(double)> callback) {
    // A named schedule replaces its namesake; unnamed ones run side by side.
    if (!name.empty())
        stopSchedule(name);
    entries_.push_back(
        {std::make_shared<ScheduleTask>(interval, repeats, std::move(callback)), std::string(name)});
}

bool Timeline::hasActions() const {
    return std::ranges::any_of(
        entries_, [](const Entry& entry) { return !entry.scheduleName && !entry.task->hasEnded(); });
}

bool Timeline::hasSchedule(std::string_view name) const {
    return std::ranges::any_of(
        entries_, [&](const Entry& entry) { return entry.scheduleName == name && !entry.task->hasEnded(); });
}

double Timeline::secondsSinceCall(std::string_view name) const {
    const auto found = std::ranges::find_if(
        entries_, [&](const Entry& entry) { return entry.scheduleName == name && !entry.task->hasEnded(); });
    // Every named task is a schedule.
    return found == entries_.end() ? 0 : static_cast<const ScheduleTask&>(*found->task).secondsSinceCall();
}

template <class Predicate>
void Timeline::stopIf(Predicate matches) {
    // Erasing alone would not do, because Scheduler::advance may still hold the task in its own
    // list.
    for (const Entry& entry : entries_) {
        if (matches(entry))
            entry.task->end();
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.task->hasEnded(); });
}

void Timeline::stopActions() {
    stopIf([](const Entry& entry) { return !entry.scheduleName; });
}

void Timeline::stopSchedule(std::string_view name) {
    stopIf([&](const Entry& entry) { return entry.scheduleName == name; });
}

void Timeline::stopAll() {
    stopIf([](const Entry&) { return true; });
}

void Scheduler::enlist(Node& node) {
    // A node listed twice would have its tasks advanced twice per frame.
    if (!std::exchange(node.timeline().isListed_, true))
        nodes_.emplace_back(&node);
}

void Scheduler::advance(double seconds) {
    // Callbacks may change the entries and the node list, so the loop runs over copies that also
    // keep nodes and tasks alive.
    std::vector<std::pair<Ref<Node>, std::shared_ptr<TimedTask>>> tasks;
    for (const Ref<Node>& node : nodes_) {
        for (const auto& entry : node->timeline().entries_)
            tasks.emplace_back(node, entry.task);
    }
    for (const auto& [node, task] : tasks) {
        // Checked just before each task, since an earlier one may have ended it or taken its node
        // off the stage.
        if (node->isOnStage() && !task->hasEnded())
            task->advance(*node, seconds);
    }
}

void Scheduler::prune() {
    // Letting a node go may destroy it, and its destruction may enlist another.
    for (const Ref<Node>& node : std::exchange(nodes_, {})) {
        Timeline& timeline = node->timeline();
        std::erase_if(timeline.entries_, [](const auto& entry) { return entry.task->hasEnded(); });
        // A node off the stage keeps its unfinished tasks but must be enlisted again to go on.
        timeline.isListed_ = node->isOnStage() && !timeline.entries_.empty();
        if (timeline.isListed_)
            nodes_.push_back(node);
    }
}

std::optional<double> Scheduler::secondsUntilDue() const {
    std::optional<double> soonest;
    for (const Ref<Node>& node : nodes_) {
        for (const auto& entry : node->timeline().entries_) {
            if (entry.task->hasEnded())
                continue;
            // An overdue task counts as 0. Nodes off the stage are counted until prune lets them
            // go.
            const double due = std::max(entry.task->secondsUntilDue(), 0.0);
            soonest = std::min(soonest.value_or(due), due);
        }
    }
    return soonest;
}

} // namespace sudoku
