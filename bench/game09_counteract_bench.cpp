// Per-frame costs of the knife arena during play, headless, the player's stick held toward the arena's
// corner: the whole frame (the player, a dozen wandering opponents and their animators), the player's
// own logic with its queries, and the physics step. The scene has no navigation mesh.
#include <benchmark/benchmark.h>

#include "bench/Game1Reference.h"
#include "bench/LevelBench.h"
#include "bench/LevelBenchmarks.h"
#include "engine/input/Input.h"
#include "game/core/GameMaster.h"
#include "game/minigames/game09_counteract/CounteractSceneBuilder.h"
#include "game/minigames/game09_counteract/Game9Control.h"

namespace {

LevelBench::Options Match() {
    return {.registerScenes = Game9::RegisterScenes,
            .sceneIndex = Game9::kSceneIndex,
            .framesPerPlay = 60 * 15,
            .start = LevelBench::StartGame,
            .input = [](LevelBench&, int frame) {
                if (frame % 120 == 0) engine::Input::system().Queue(engine::InputEvent::Down(0, {540, 400}));
                if (frame % 120 == 1) engine::Input::system().Queue(engine::InputEvent::Move(0, {640, 500}));
                if (frame % 120 == 100) engine::Input::system().Queue(engine::InputEvent::Up(0, {640, 500}));
            }};
}

void BM_LogicPerFrame(benchmark::State& state) {
    LevelBench match(Match());
    match.Frames(30);
    Game9::CharacterControl* player = Game9::CharacterControl::I.get();
    player->_isCanShoot = false;
    for (auto _ : state) {
        player->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LogicPerFrame)->Unit(benchmark::kMicrosecond);

const bool kRegistered = RegisterLevelBenchmarks(Match);

}  // namespace

BENCHMARK_MAIN();
