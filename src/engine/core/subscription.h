#pragma once

#include <functional>
#include <utility>

namespace sudoku {

/// Keeps something that can call back later (an observer, a timer, a request) alive. Hold it as a member
/// of the object that is called: when it goes or is replaced, the calls end.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        const Subscription previous(std::exchange(end_, std::exchange(other.end_, nullptr)));
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() {
        if (const auto end = std::exchange(end_, nullptr))
            end();
    }

private:
    std::function<void()> end_;
};

} // namespace sudoku
