// The one entry point of the benchmark binary; every other bench source only registers cases.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
