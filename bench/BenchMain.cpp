// The entry point of the one benchmark binary that every file of this folder joins.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
