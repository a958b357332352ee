// Fresh-page counts and peak memory beside a benchmark's times, so that figures from machines whose fresh
// pages cost differently can be compared: minor page faults and the peak resident size.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

namespace kv::bench {

// What getrusage tells of a process: its minor faults so far, its peak resident size and its CPU time.
struct ProcessUsage {
    long minorFaults = 0;
    double peakMiB = 0;
    double cpuMs = 0;
};

inline ProcessUsage UsageOf(const rusage& usage) {
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000; };
    return {usage.ru_minflt, double(usage.ru_maxrss) / 1024.0,  // ru_maxrss is in KiB
            ms(usage.ru_utime) + ms(usage.ru_stime)};
}

// This process so far.
inline ProcessUsage SelfUsage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return UsageOf(usage);
}

// Counts the minor faults of the timed parts of a benchmark: Start and Stop around each timed part, then
// Report puts the faults per iteration and the process's peak resident size beside the time.
class FaultCount {
public:
    void Start() { started_ = SelfUsage().minorFaults; }
    void Stop() { faults_ += SelfUsage().minorFaults - started_; }
    void Report(benchmark::State& state, const std::string& prefix = "") const {
        state.counters[prefix + "minor_faults"] =
            benchmark::Counter(double(faults_), benchmark::Counter::kAvgIterations);
        state.counters[prefix + "peak_MiB"] = SelfUsage().peakMiB;
    }

private:
    long started_ = 0;
    long faults_ = 0;
};

}  // namespace kv::bench
