#pragma once

#include "engine/scene/node.h"

#include <optional>
#include <string>

namespace sudoku {

/// A running action or schedule.
class TimedTask {
public:
    virtual ~TimedTask() = default;

    virtual void advance(Node& node, double seconds) = 0;
    /// 0 when it has something to do in every frame.
    virtual double secondsUntilDue() const = 0;

    bool hasEnded() const { return hasEnded_; }
    void end() { hasEnded_ = true; }

private:
    bool hasEnded_ = false;
};

/// The actions and schedules of one node.
class Timeline {
public:
    void addAction(Action action);
    void addSchedule(std::string_view name, double interval, bool repeats,
                     std::function<void(double)> callback);

    bool hasActions() const;
    bool hasSchedule(std::string_view name) const;
    double secondsSinceCall(std::string_view name) const;
    void stopActions();
    void stopSchedule(std::string_view name);
    void stopAll();

private:
    friend class Scheduler;

    struct Entry {
        std::shared_ptr<TimedTask> task;
        /// None for an action.
        std::optional<std::string> scheduleName;
    };

    template <class Predicate>
    void stopIf(Predicate matches);

    std::vector<Entry> entries_;
    bool isListed_ = false;
};

/// Advances the timelines of the nodes on stage, and knows when the next of them is due.
class Scheduler {
public:
    void enlist(Node& node);
    /// Tasks added meanwhile get none of these seconds.
    void advance(double seconds);
    /// Lets go of the nodes that have left the stage or have nothing left to do.
    void prune();
    std::optional<double> secondsUntilDue() const;

private:
    std::vector<Ref<Node>> nodes_;
};

} // namespace sudoku
