// kestrane-bench: the benchmarks of every area, one *_bench.cpp each. Measure with the release preset.
#include <benchmark/benchmark.h>

#include "platform/runtime/lean_memory.h"

int main(int argc, char** argv) {
    kestrane::hand_back_large_blocks();  // as the game does
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
