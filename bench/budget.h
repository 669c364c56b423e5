#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

namespace sudoku {

struct Budget {
    double limit = 0;
    std::string unit;
    bool isMinimum = false;
};

inline Budget atMost(double limit, std::string unit) {
    return {limit, std::move(unit), false};
}

inline Budget atLeast(double limit, std::string unit) {
    return {limit, std::move(unit), true};
}

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool enrolTiming(const char* what, const Budget& budget, void (*body)(benchmark::State&));
bool enrolFigure(const char* what, const Budget& budget, double (*measure)());

/// What a figure returns when it cannot be measured on this machine: it is reported with the reason, and
/// misses nothing.
double skipped(const std::string& why);

/// A trial is a measurement that earlier work in the process would flatter, by having filled its caches.
bool enrolTrial(const std::string& name, std::function<double()> measure);
/// Runs the trial in a new process, and gives what it measured; infinity when it fails.
double runTrial(const std::string& name);

} // namespace sudoku

/// Times one pass of the body's `for (auto _ : state)` loop; the budget's unit is "ms" or "us".
#define TIMING(name, what, budget)                                                                           \
    static void time##name(benchmark::State& state);                                                         \
    [[maybe_unused]] static const bool isEnrolled##name = sudoku::enrolTiming(what, budget, time##name);     \
    static void time##name(benchmark::State& state)

/// Runs the body once; it returns what it measured, in the budget's unit.
#define FIGURE(name, what, budget)                                                                           \
    static double measure##name();                                                                           \
    [[maybe_unused]] static const bool isEnrolled##name = sudoku::enrolFigure(what, budget, measure##name);  \
    static double measure##name()
