#pragma once
// The benchmarks that set the main window against a plain Qt window run the
// two in repetitions of a shuffled order, so that a change in the machine's
// load falls on both alike; flags given on the command line win.

#include <benchmark/benchmark.h>

#include <string>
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
