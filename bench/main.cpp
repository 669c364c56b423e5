/*
 * Runs the enrolled measurements and holds each against its budget. Static initialisers in the
 * benchmark sources fill the maps of budgets and trials before main() starts; the reporter then
 * looks up each result's budget by name and counts the misses, which decide the exit status.
 * Called with the trial option, the program instead runs one trial and prints its number, which is
 * how runTrial() gets a measurement from a new process.
 */
#include "budget.h"
#include "support/program.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <utility>

namespace sudoku {
namespace {

// A static inside a function is built at its first use. Enrolment needs that, since it runs during
// static initialisation, whose order across source files is not fixed.
std::map<std::string, Budget>& budgets() {
    static std::map<std::string, Budget> all;
    return all;
}

constexpr const char* trialOption = "--trial";
constexpr int timingRepetitions = 5;

// Carries the text from skipped() to the reporter, which takes it out and leaves it empty. It has
// room for one reason at a time.
std::string& skipReason() {
    static std::string reason;
    return reason;
}

std::map<std::string, std::function<double()>>& trials() {
    static std::map<std::string, std::function<double()>> all;
    return all;
}

/// Prints each figure beside its budget.
class BudgetReporter : public benchmark::BenchmarkReporter {
public:
    int misses = 0;

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Of repeated timings only the median counts, which a busy moment of the machine does not move.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            // The function name is the bare text given at enrolment, without the suffixes that the
            // library adds for repetitions or real time, so it matches the key.
            const Budget& budget = budgets().at(run.run_name.function_name);
            const double figure =
                run.counters.contains("figure") ? run.counters.at("figure").value : run.GetAdjustedRealTime();
            // This has to come before the comparison: every comparison with NaN is false, so a
            // skipped figure would count as a miss.
            if (std::isnan(figure)) {
                fmt::print("{:<72} skipped: {}\n", run.run_name.function_name,
                           std::exchange(skipReason(), ""));
                std::fflush(stdout);
                continue;
            }
            // A figure equal to its limit meets it, without which a budget of at most 0 could not
            // be met.
            const bool isMet =
                !run.error_occurred && (budget.isMinimum ? figure >= budget.limit : figure <= budget.limit);
            misses += isMet ? 0 : 1;
            fmt::print("{:<72} {:>9.3f} {} {:>5} {:<7} {} {}\n", run.run_name.function_name, figure,
                       budget.isMinimum ? ">=" : "<=", budget.limit, budget.unit, isMet ? "ok" : "MISSED",
                       run.error_message);
            std::fflush(stdout);
        }
    }
};

} // namespace

bool enrolTiming(const char* what, const Budget& budget, void (*body)(benchmark::State&)) {
    benchmark::RegisterBenchmark(what, body)
        ->UseRealTime()
        ->Unit(budget.unit == "us" ? benchmark::kMicrosecond : benchmark::kMillisecond)
        ->Repetitions(timingRepetitions)
        ->ReportAggregatesOnly(true);
    // The first budget under a name stays: a second enrolment with the same text returns false and
    // is judged by the earlier limit.
    return budgets().emplace(what, budget).second;
}

bool enrolFigure(const char* what, const Budget& budget, double (*measure)()) {
    // The measurement travels as a counter, since the library's own time for the pass is not the
    // figure. One iteration keeps the library from repeating the body to fill its minimum time.
    benchmark::RegisterBenchmark(what, [measure](benchmark::State& state) {
        for (auto _ : state)
            state.counters["figure"] = measure();
    })->Iterations(1);
    return budgets().emplace(what, budget).second;
}

double skipped(const std::string& why) {
    skipReason() = why;
    return NAN;
}

bool enrolTrial(const std::string& name, std::function<double()> measure) {
    return trials().emplace(name, std::move(measure)).second;
}

double runTrial(const std::string& name) {
    const Program program({builtProgram("sudoku-bench"), trialOption, name});
    // strtod gives 0 for an empty or unreadable line. Only a number above 0 is taken as a
    // measurement; the rest becomes infinity, which misses any finite upper limit.
    const double figure = std::strtod(program.nextLine().c_str(), nullptr);
    return figure > 0 ? figure : INFINITY;
}

} // namespace sudoku

int main(int argc, char** argv) {
    // Handled before the library sees the arguments, as it would report the option as
    // unrecognised.
    if (argc == 3 && std::string_view(argv[1]) == sudoku::trialOption) {
        fmt::print("{}\n", sudoku::trials().at(argv[2])());
        return EXIT_SUCCESS;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    sudoku::BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.misses == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
