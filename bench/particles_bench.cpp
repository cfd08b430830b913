/*
 * Times whole engine frames while 20 systems hold 1,000 particles each. Emission happens once,
 * before the timed loop, so the frames measure simulation and not spawning.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

// One frame of simulation with 20,000 live particles spread over 20 systems.
static void BM_Particles20k(benchmark::State& state) {
    Log::SetConsoleMinLevel(LogLevel::Error);
    Engine engine;
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < 20; ++i) {
        auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        ps->settings.rateOverTime = 0;
        ps->settings.maxParticles = 1000;
        // A million seconds is over eleven days of simulated time, so particles don't expire
        // during the run.
        ps->settings.lifetimeMin = ps->settings.lifetimeMax = 1e6f;
        ps->settings.gravityModifier = 0.5f;
        ps->Play();
        ps->Emit(1000);
        systems.push_back(ps);
    }
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.counters["particles"] = 20000;
    // A rate inverted is time divided by count: 2 ms frames would show 100 ns.
    state.counters["ns_per_particle"] =
        benchmark::Counter(20000.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_Particles20k)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
