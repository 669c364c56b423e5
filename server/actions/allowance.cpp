#include "server/actions/allowance.h"

#include <algorithm>

namespace sudoku::server {

bool Allowance::take(std::int64_t now, std::initializer_list<std::string_view> senders) {
    const std::scoped_lock lock(mutex_);
    if (!hasRoomFor(now, senders))
        return false;
    ++total_.count;
    for (const std::string_view sender : senders) {
        auto [window, isNew] = senders_.try_emplace(std::string(sender), Window{now, 0});
        ++window->second.count;
    }
    return true;
}

bool Allowance::allows(std::int64_t now, std::initializer_list<std::string_view> senders) {
    const std::scoped_lock lock(mutex_);
    return hasRoomFor(now, senders);
}

bool Allowance::hasRoomFor(std::int64_t now, std::initializer_list<std::string_view> senders) {
    forgetEnded(now);
    if (!hasRoom(total_, now, limits_.totalSeconds, limits_.total))
        return false;
    return std::ranges::all_of(senders, [&](std::string_view sender) {
        const auto found = senders_.find(sender);
        return found == senders_.end() ||
               hasRoom(found->second, now, limits_.senderSeconds, limits_.perSender);
    });
}

/// Starts the window afresh once its period is over.
bool Allowance::hasRoom(Window& window, std::int64_t now, std::int64_t seconds, int most) const {
    if (now - window.start >= seconds || now < window.start)
        window = {now, 0};
    return window.count < most;
}

void Allowance::forgetEnded(std::int64_t now) {
    std::erase_if(senders_, [&](const auto& entry) {
        return now - entry.second.start >= limits_.senderSeconds || now < entry.second.start;
    });
}

} // namespace sudoku::server
