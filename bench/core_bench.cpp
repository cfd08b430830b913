// Frame-loop costs of the engine core: update calls per behaviour, waiting routines, and a scene load
// and unload.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Core.h"

namespace {

using namespace engine;

constexpr double kFrameDt = 1.0 / 60.0;

class Ticker : public Behaviour {
public:
    int ticks = 0;
    void FixedUpdate() override { ++ticks; }
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
};

// The common case: a behaviour with only an Update.
class Mover : public Behaviour {
public:
    float x = 0;
    void Update() override { x += Time::deltaTime(); }
};

class Idle : public Behaviour {};

Routine WaitLong() {
    for (;;) co_await Wait::Seconds(1e9);
}

// A fresh engine with the console quiet; the scene table is cleared with it.
struct Bench {
    Bench() { Log::SetConsole(false); }
    ~Bench() {
        engine.reset();
        SceneTable::Clear();
        Log::SetConsole(true);
    }
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};

benchmark::Counter PerItem(double items) {
    return benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One frame's update calls per behaviour: with Ticker, FixedUpdate (0.83 per frame at 60 fps), Update
// and LateUpdate; with Mover, Update only.
template <class T>
void BM_FrameUpdatesPerBehaviour(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Bench b;
    SceneTable::Register(1, "Many", [n](Scene&) {
        for (int i = 0; i < n; ++i) GameObject::Create("b")->AddComponent<T>();
    });
    SceneManager::LoadScene(1);
    b.engine->Frame(kFrameDt);
    for (auto _ : state) b.engine->Frame(kFrameDt);
    state.counters["per_behaviour"] = PerItem(n);
}
BENCHMARK(BM_FrameUpdatesPerBehaviour<Ticker>)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameUpdatesPerBehaviour<Mover>)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A frame in which every routine waits on (a long game-time wait), with few owners.
void BM_WaitingRoutinePerFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Bench b;
    SceneTable::Register(1, "Waiters", [](Scene&) {
        for (int i = 0; i < 10; ++i) GameObject::Create("owner")->AddComponent<Idle>();
    });
    SceneManager::LoadScene(1);
    b.engine->Frame(kFrameDt);
    auto owners = Object::FindObjectsOfType<Idle>();
    for (int i = 0; i < n; ++i) owners[static_cast<std::size_t>(i) % owners.size()]->StartCoroutine(WaitLong());
    b.engine->Frame(kFrameDt);
    for (auto _ : state) b.engine->Frame(kFrameDt);
    state.counters["per_routine"] = PerItem(n);
}
BENCHMARK(BM_WaitingRoutinePerFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Loading a scene of 2,000 objects in 200 small trees, each with a behaviour, then unloading it.
void BM_SceneLoadAndUnload(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Bench b;
    SceneTable::Register(1, "Level", [n](Scene&) {
        for (int i = 0; i < n / 10; ++i) {
            GameObject* root = GameObject::Create("root");
            root->AddComponent<Idle>();
            for (int j = 0; j < 9; ++j) GameObject::Create("part", root->transform())->AddComponent<Idle>();
        }
    });
    SceneTable::Register(2, "Empty", [](Scene&) {});
    for (auto _ : state) {
        SceneManager::LoadScene(1);
        SceneManager::LoadScene(2);
    }
    state.counters["objects"] = static_cast<double>(n);
}
BENCHMARK(BM_SceneLoadAndUnload)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
