#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace sudoku::server {

/// How many writes of one kind the server takes: so many from each sender in a period, and so many from
/// everybody together in a longer one. A sender is any name for whoever writes, such as an address or a
/// device, and a write counts against each name it comes under. It keeps counts only for writes that it
/// allowed, so a flood of refused ones costs no memory.
class Allowance {
public:
    struct Limits {
        int perSender;
        std::int64_t senderSeconds;
        int total;
        std::int64_t totalSeconds;
    };

    explicit Allowance(Limits limits) : limits_(limits) {}

    /// Counts one write against every sender and the total, or against none when any of them is spent.
    bool take(std::int64_t now, std::initializer_list<std::string_view> senders);
    /// Whether `take` would count the write now; for what is counted only once it has turned out so.
    bool allows(std::int64_t now, std::initializer_list<std::string_view> senders);

private:
    struct Window {
        std::int64_t start = 0;
        int count = 0;
    };

    bool hasRoomFor(std::int64_t now, std::initializer_list<std::string_view> senders);
    bool hasRoom(Window& window, std::int64_t now, std::int64_t seconds, int most) const;
    void forgetEnded(std::int64_t now);

    const Limits limits_;
    std::mutex mutex_;
    Window total_;
    std::map<std::string, Window, std::less<>> senders_;
};

} // namespace sudoku::server
