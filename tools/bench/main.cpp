// kestrane-bench: the benchmarks of every area, one *_bench.cpp each. Measure with the release preset.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
