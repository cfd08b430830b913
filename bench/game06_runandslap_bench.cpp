// Per-frame costs of run and slap during play, headless: the run along the track (the runner's
// body against the items' triggers and the bars) with the drain and the camera's follow, then the
// duel of two animated characters. The scene has no navigation mesh.
#include <benchmark/benchmark.h>

#include "bench/Game1Reference.h"
#include "bench/LevelBench.h"
#include "bench/LevelBenchmarks.h"
#include "engine/input/Input.h"
#include "game/core/GameMaster.h"
#include "game/minigames/game06_runandslap/CameraControl.h"
#include "game/minigames/game06_runandslap/Game6Control.h"
#include "game/minigames/game06_runandslap/RunAndSlapSceneBuilder.h"

namespace {

LevelBench::Options Match() {
    return {.registerScenes = Game6::RegisterScenes,
            .sceneIndex = Game6::kSceneIndex,
            .framesPerPlay = 60 * 14,
            .start =
                [](LevelBench& level) {
                    // Health that lasts the whole run, so every frame of it is measured.
                    Game6::PlayerControl::I->SetHpStart(1.f);
                    GameMaster::I()->StartGame();
                    level.Frames(2);
                },
            .input =
                [](LevelBench&, int frame) {
                    // A slap tap five times a second (it only slaps in the duel).
                    if (frame % 12 == 0)
                        engine::Input::system().Queue(engine::InputEvent::Down(0, {540, 960}));
                    if (frame % 12 == 1) engine::Input::system().Queue(engine::InputEvent::Up(0, {540, 960}));
                }};
}

// The mini-game's own calls of one frame of the run: the drain, the steering and the camera.
void BM_LogicPerFrame(benchmark::State& state) {
    LevelBench match(Match());
    match.Frames(30);
    Game6::PlayerControl* player = Game6::PlayerControl::I.get();
    Game6::PlayerMovement* movement = player->_playerMovement.get();
    auto* camera = Game6::CameraControl::I();
    player->_speedHPDown = 0.f;
    for (auto _ : state) {
        player->Update();
        movement->Update();
        camera->LateUpdate();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LogicPerFrame)->Unit(benchmark::kMicrosecond);

const bool kRegistered = RegisterLevelBenchmarks(Match);

}  // namespace

BENCHMARK_MAIN();
