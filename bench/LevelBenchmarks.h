#pragma once

// The three frame benchmarks every mini-game reports: a headless frame of play, one physics step and a
// frame drawn at 720 x 1280, each on a fresh play of `match`. Call once at namespace scope:
//   const bool kRegistered = RegisterLevelBenchmarks(Match);
#include <benchmark/benchmark.h>

#include "bench/DrawnFrames.h"
#include "bench/LevelBench.h"

inline bool RegisterLevelBenchmarks(LevelBench::Options (*match)()) {
    benchmark::RegisterBenchmark("BM_PlayFrame", [match](benchmark::State& state) {
        LevelBench level(match());
        LevelBench::TimeFrames(state, level);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_PhysicsStep", [match](benchmark::State& state) {
        LevelBench level(match());
        LevelBench::TimePhysicsStep(state, level);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_DrawnFrame", [match](benchmark::State& state) {
        DrawnFrames::Time(state, match());
    })->Unit(benchmark::kMillisecond);
    return true;
}
