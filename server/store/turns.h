#pragma once

#include <exception>
#include <mutex>
#include <stop_token>

namespace sudoku::server {

/// Thrown out of slow work when the server stops.
struct Stopping : std::exception {};

/// Lets slow work run one piece at a time. When the server stops, those still in line leave without theirs.
class Turns {
public:
    explicit Turns(std::stop_token stop) : stop_(std::move(stop)) {}

    [[nodiscard]] std::unique_lock<std::mutex> take() {
        std::unique_lock turn(mutex_);
        if (stop_.stop_requested())
            throw Stopping();
        return turn;
    }

private:
    std::stop_token stop_;
    std::mutex mutex_;
};

} // namespace sudoku::server
