// Per-frame costs of the balance walk during play, headless, the player tapping the bright side four
// times a second: the whole frame, the walker's own logic, and the physics step (the walker's ragdoll
// bodies following the animation). The scene has no navigation mesh.
#include <benchmark/benchmark.h>

#include "bench/Game1Reference.h"
#include "bench/LevelBench.h"
#include "bench/LevelBenchmarks.h"
#include "engine/input/Input.h"
#include "game/core/GameMaster.h"
#include "game/minigames/game10_balance/BalanceSceneBuilder.h"
#include "game/minigames/game10_balance/Game10Control.h"

namespace {

LevelBench::Options Match() {
    return {.registerScenes = Game10::RegisterScenes,
            .sceneIndex = Game10::kSceneIndex,
            .framesPerPlay = 60 * 15,
            .start = LevelBench::StartGame,
            .input = [](LevelBench&, int frame) {
                Game10::PlayerControl* player = Game10::PlayerControl::I.get();
                const float x = player && player->_currentVal < 0.5f ? 900.f : 180.f;
                if (frame % 15 == 0) engine::Input::system().Queue(engine::InputEvent::Down(0, {x, 300}));
                if (frame % 15 == 1) engine::Input::system().Queue(engine::InputEvent::Up(0, {x, 300}));
            }};
}

void BM_LogicPerFrame(benchmark::State& state) {
    LevelBench match(Match());
    match.Frames(30);
    Game10::PlayerControl* player = Game10::PlayerControl::I.get();
    player->_speedMove = 0.f;
    player->_speedChangeDirRandom = 0.f;
    for (auto _ : state) {
        player->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LogicPerFrame)->Unit(benchmark::kMicrosecond);

const bool kRegistered = RegisterLevelBenchmarks(Match);

}  // namespace

BENCHMARK_MAIN();
