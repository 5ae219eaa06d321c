#pragma once
// The benchmarks that set the main window against a plain Qt window run the
// two in repetitions of a shuffled order, so that a change in the machine's
// load falls on both alike; flags given on the command line win.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Initialises Google Benchmark so; false when the command line holds a flag
// it does not know.
inline bool InitializeSideBySide(int argc, char** argv) {
    static std::string repetitions = "--benchmark_repetitions=12";
    static std::string interleaving = "--benchmark_enable_random_interleaving=true";
    static std::string minTime = "--benchmark_min_time=0.2";
    std::vector<char*> args{argv[0], repetitions.data(), interleaving.data(), minTime.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

// The "min" statistic: the fastest repetition, the one least disturbed.
inline double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// Keeps the time of the main window's and the plain window's benchmark, by
// statistic ("min", "median"; "" for a single run), for their ratio.
class SideBySideReporter : public benchmark::ConsoleReporter {
public:
    SideBySideReporter(std::string mainName, std::string plainName)
        : mainName_(std::move(mainName)), plainName_(std::move(plainName)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string statistic = run.run_type == Run::RT_Aggregate ? run.aggregate_name : "";
            times_[{run.run_name.function_name, statistic}] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints main / plain for the fastest and the median repetitions (or the
    // single run), and whether the fastest are within the target.
    void PrintRatios(const char* title, const char* unit, double target) const {
        std::printf("\n%s (target: within %.2f):\n", title, target);
        bool judged = false;
        for (const char* statistic : {"min", "median", ""}) {
            // A single run stands only where there are no repetitions.
            if (!*statistic && judged) break;
            const auto main = times_.find({mainName_, statistic});
            const auto plain = times_.find({plainName_, statistic});
            if (main == times_.end() || plain == times_.end() || plain->second <= 0) continue;
            const double ratio = main->second / plain->second;
            // The fastest repetitions decide; the medians show the spread.
            std::printf("  %-7s %8.3f %s / %8.3f %s = %.3f%s\n", *statistic ? statistic : "single", main->second, unit,
                        plain->second, unit, ratio, judged ? "" : (ratio <= target ? "  met" : "  MISSED"));
            judged = true;
        }
    }

private:
    std::string mainName_;
    std::string plainName_;
    std::map<std::pair<std::string, std::string>, double> times_;
};
