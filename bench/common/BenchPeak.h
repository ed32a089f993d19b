#pragma once

#include <string>

// Peak memory figures, measured in a fresh run of the benchmark program so that nothing
// the benchmarks did before counts.

// The process's peak resident memory so far (VmHWM), in bytes; -1 when it cannot be read.
long long Bench_PeakResidentBytes();

// Starts this program again with the one argument and returns the number it prints on
// standard output; -1 when it cannot be started or fails.
long long Bench_NumberOfFreshRun(const char *programName, const std::string &argument);
