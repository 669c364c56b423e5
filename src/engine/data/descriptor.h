/*
 * Closes a file descriptor once: moving hands the number on and leaves -1, which counts as not
 * open, and the declared moves rule out copying.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace sudoku {

/// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        // A self-move would otherwise close the descriptor it keeps.
        if (this != &other) {
            close();
            number_ = std::exchange(other.number_, -1);
        }
        return *this;
    }
    ~Descriptor() { close(); }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    void close() {
        if (isOpen())
            ::close(number_);
    }

    int number_;
};

} // namespace sudoku
