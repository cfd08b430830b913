// Cost per active tween per frame (10,000 tweens), for transform moves, value tweens and tweens
// inside sequences, with the cost of the same frame without tweens for reference.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace engine;

constexpr double kFrameDt = 1.0 / 60.0;

struct Bench {
    explicit Bench(int objects) {
        Log::SetConsole(false);
        SceneTable::Register(1, "Tweens", [this, objects](Scene&) {
            for (int i = 0; i < objects; ++i) transforms.push_back(GameObject::Create("t")->transform());
        });
        SceneManager::LoadScene(1);
    }
    ~Bench() {
        engine.reset();
        SceneTable::Clear();
        Log::SetConsole(true);
    }
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::vector<Transform*> transforms;
};

benchmark::Counter PerItem(double items) {
    return benchmark::Counter(items,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RunFrames(benchmark::State& state, Bench& b, int tweens) {
    b.engine->Frame(kFrameDt);
    for (auto _ : state) b.engine->Frame(kFrameDt);
    state.counters["per_tween"] = PerItem(tweens);
    state.counters["active"] = TweenManager::Get().ActiveCount();
}

// The same frame with the objects and no tweens.
void BM_FrameWithoutTweens(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Bench b(n);
    TweenManager::Get();
    RunFrames(state, b, n);
}
BENCHMARK(BM_FrameWithoutTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Endless yoyo moves of local positions, one per object.
void BM_LocalMovePerTween(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Bench b(n);
    for (Transform* t : b.transforms)
        Tween::LocalMove(t, {1, 2, 3}, 0.75f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    RunFrames(state, b, n);
}
BENCHMARK(BM_LocalMovePerTween)->Arg(10000)->Unit(benchmark::kMicrosecond);

// World moves, scales and rotations mixed, with an update callback on every tenth.
void BM_MixedTransformTweensPerTween(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Bench b(n);
    int calls = 0;
    for (int i = 0; i < n; ++i) {
        Transform* t = b.transforms[static_cast<std::size_t>(i)];
        TweenHandle h;
        switch (i % 3) {
            case 0:
                h = Tween::Move(t, {1, 0, 1}, 1.f);
                break;
            case 1:
                h = Tween::Scale(t, 1.5f, 1.f);
                break;
            default:
                h = Tween::Rotate(t, Vector3(0, 180, 0), 1.f);
                break;
        }
        h.SetLoops(-1, LoopType::Yoyo);
        if (i % 10 == 0) h.OnUpdate([&calls] { ++calls; });
    }
    RunFrames(state, b, n);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_MixedTransformTweensPerTween)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Float value tweens through a getter and a setter, all owned by one object.
void BM_ValueTweenPerTween(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Bench b(1);
    std::vector<float> values(static_cast<std::size_t>(n), 0.f);
    for (int i = 0; i < n; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        Tween::To(
            b.transforms[0], [v] { return *v; }, [v](float x) { *v = x; }, 1.f, 2.f)
            .SetLoops(-1);
    }
    RunFrames(state, b, n);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_ValueTweenPerTween)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Sequences of two moves each (the children count as the active tweens).
void BM_SequencedTweenPerTween(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Bench b(n / 2);
    for (Transform* t : b.transforms)
        Tween::Sequence(t)
            .Append(Tween::LocalMove(t, {1, 0, 0}, 0.5f))
            .Append(Tween::LocalMove(t, {0, 1, 0}, 0.5f))
            .SetLoops(-1, LoopType::Yoyo);
    RunFrames(state, b, n);
}
BENCHMARK(BM_SequencedTweenPerTween)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
