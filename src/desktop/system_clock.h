/*
 * Supplies the time and random seeds from the standard library; steady seconds have an arbitrary
 * origin, so only their differences mean anything.
 */
#pragma once

#include "engine/platform/platform.h"

#include <chrono>
#include <ctime>
#include <random>

namespace sudoku {

class SystemClock : public Clock {
public:
    double steadySeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    std::int64_t unixTime() const override { return std::time(nullptr); }

    std::uint64_t randomSeed() override {
        std::random_device device;
        // Two 32-bit draws fill the 64 bits.
        return std::uint64_t{device()} << 32 | device();
    }
};

} // namespace sudoku
