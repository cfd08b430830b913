#pragma once

// Mini-game 1's headless and drawn frames, registered beside a mini-game's own so that each
// benchmark run reports both and their ratio can be read off one run.
#include <benchmark/benchmark.h>

#include "bench/DrawnFrames.h"
#include "bench/RedGreenLightField.h"

inline void BM_Game1PlayFrame(benchmark::State& state) {
    LevelBench level(RedGreenLightField());
    LevelBench::TimeFrames(state, level);
}
BENCHMARK(BM_Game1PlayFrame)->Unit(benchmark::kMicrosecond);

inline void BM_Game1DrawnFrame(benchmark::State& state) {
    DrawnFrames::Time(state, RedGreenLightField());
}
BENCHMARK(BM_Game1DrawnFrame)->Unit(benchmark::kMillisecond);
