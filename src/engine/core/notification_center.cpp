/*
 * Keeps a list of shared registrations; ending a subscription just marks its entry inactive, and
 * the next observe call sweeps such entries out.
 */
#include "engine/core/notification_center.h"

namespace sudoku {

Subscription NotificationCenter::observe(std::string_view name, Observer observer) {
    std::erase_if(registrations_, [](const auto& registration) { return !registration->isActive; });
    const auto registration =
        std::make_shared<Registration>(Registration{std::string(name), std::move(observer)});
    registrations_.push_back(registration);
    return Subscription([registration] { registration->isActive = false; });
}

void NotificationCenter::post(std::string_view name, const std::any& object) {
    // Delivery runs over a copy, since an observer may register others and so change the list.
    // Activity is checked again before each call, so one ended midway is skipped.
    std::vector<std::shared_ptr<Registration>> receivers;
    for (const auto& registration : registrations_) {
        if (registration->name == name)
            receivers.push_back(registration);
    }
    for (const auto& receiver : receivers) {
        if (receiver->isActive)
            receiver->observer(object);
    }
}

} // namespace sudoku
