#pragma once

#include "engine/core/subscription.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

/// Named messages between parts of the game that don't know each other. Main thread only. Delivery is
/// immediate, in the order of registration; an observer added during a delivery misses that one.
class NotificationCenter {
public:
    using Observer = std::function<void(const std::any& object)>;

    Subscription observe(std::string_view name, Observer observer);
    void post(std::string_view name, const std::any& object = {});

private:
    struct Registration {
        std::string name;
        Observer observer;
        bool isActive = true;
    };

    std::vector<std::shared_ptr<Registration>> registrations_;
};

} // namespace sudoku
