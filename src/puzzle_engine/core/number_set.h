#pragma once

#include <bit>
#include <cstdint>

namespace sudoku::puzzle {

/// A set of the numbers 1 to 16: number n is bit n - 1.
using NumberSet = std::uint16_t;

/// The set of just that number; the empty set for 0.
constexpr NumberSet only(int number) {
    return (1U << number) >> 1U;
}

constexpr NumberSet numbersUpTo(int last) {
    return (1U << last) - 1;
}

constexpr int smallestOf(NumberSet set) {
    return std::countr_zero(set) + 1;
}

constexpr NumberSet withoutSmallest(NumberSet set) {
    return set & (set - 1);
}

constexpr bool isSingle(NumberSet set) {
    return set != 0 && withoutSmallest(set) == 0;
}

/// Spelled out because std::popcount is a library call on processors that may lack the instruction.
constexpr int sizeOf(NumberSet set) {
    unsigned sums = set - ((set >> 1U) & 0x5555U);
    sums = (sums & 0x3333U) + ((sums >> 2U) & 0x3333U);
    sums = (sums + (sums >> 4U)) & 0x0F0FU;
    return static_cast<int>((sums + (sums >> 8U)) & 0x1FU);
}

/// The members of a set in ascending order, for a range-based loop.
class Members {
public:
    constexpr explicit Members(NumberSet set) : rest_(set) {}

    constexpr Members begin() const { return *this; }
    static constexpr Members end() { return Members(0); }
    constexpr int operator*() const { return smallestOf(rest_); }
    constexpr void operator++() { rest_ = withoutSmallest(rest_); }
    constexpr bool operator==(const Members&) const = default;

private:
    NumberSet rest_;
};

} // namespace sudoku::puzzle
