#pragma once

#include "BenchFigures.h"

// The main of a benchmark program that builds windows: the windows are made on the
// offscreen platform unless QT_QPA_PLATFORM names another one, in one application, then
// the benchmarks run and their results go to figures. Returns the program's exit code.
int Bench_WindowMain(int argc, char **argv, const std::function<void(const BenchResults &)> &figures);
