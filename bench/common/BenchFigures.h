#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// The figures of a benchmark program. Google Benchmark's table goes to standard error;
// afterwards the program derives its figures from the measured times and prints them on
// standard output, one "name value unit" line each, which bench/run collects from every
// benchmark program it finds.

class BenchResults {
public:
    // Milliseconds of real time per iteration of a benchmark ("BM_UnitLoad/100000"): the
    // median over its repetitions. NaN when the benchmark did not run.
    double ms(const std::string &name) const;

    void add(const std::string &name, double ms) { m_times[name].push_back(ms); }

private:
    std::map<std::string, std::vector<double>> m_times;
};

// a / b, the growth between two measurements; not a number when b is not positive.
double Bench_Ratio(double a, double b);

// Prints one figure line: name, value (with the given number of decimals) and unit.
void Bench_Figure(const std::string &name, double value, const std::string &unit, int decimals = 1);

// Runs the benchmarks registered in the program, then hands the results to figures.
// Returns the program's exit code.
int Bench_Main(int argc, char **argv, const std::function<void(const BenchResults &)> &figures);
