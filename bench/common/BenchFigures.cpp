#include "BenchFigures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>

namespace {

// Shows the usual table and keeps the time of every repetition.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    explicit RecordingReporter(BenchResults &results) : ConsoleReporter(OO_None), m_results(results) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            m_results.add(name, seconds * 1000.0);
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    BenchResults &m_results;
};

} // namespace

double BenchResults::ms(const std::string &name) const {
    const auto it = m_times.find(name);
    if (it == m_times.end() || it->second.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::vector<double> times = it->second;
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2.0;
}

double Bench_Ratio(double a, double b) { return b > 0 ? a / b : std::nan(""); }

void Bench_Figure(const std::string &name, double value, const std::string &unit, int decimals) {
    std::printf("%s %.*f %s\n", name.c_str(), decimals, value, unit.c_str());
    std::fflush(stdout);
}

int Bench_Main(int argc, char **argv, const std::function<void(const BenchResults &)> &figures) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchResults results;
    RecordingReporter reporter(results);
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    figures(results);
    return 0;
}
