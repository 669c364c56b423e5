#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace sudoku::puzzle {

/// Random choices that are the same for the same seed on every platform. The standard fixes its engines
/// but not its distributions or std::shuffle, so those are done here.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// The seed of the `index`-th of many things made from one seed. Neighbouring seeds share none.
    static std::uint64_t derivedSeed(std::uint64_t seed, std::uint64_t index) {
        return Random(seed).engine_() + index;
    }

    /// 0 to `count` - 1.
    int below(int count) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(count)); }
    int between(int first, int last) { return first + below(last - first + 1); }

    template <class Item>
    void shuffle(std::vector<Item>& items) {
        for (int count = static_cast<int>(items.size()); count > 1; --count)
            std::swap(items[count - 1], items[below(count)]);
    }

private:
    std::mt19937_64 engine_;
};

} // namespace sudoku::puzzle
