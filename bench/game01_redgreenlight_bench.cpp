// Per-frame costs of the red light, green light field during play, headless: the whole frame, the
// mini-game's own logic, and the physics step of its contestants. The field has no navigation mesh
// (the bots run straight ahead), so there is no navigation cost to report.
#include <benchmark/benchmark.h>

#include "bench/LevelBench.h"
#include "bench/RedGreenLightField.h"
#include "game/minigames/game01_redgreenlight/AIPlayer.h"
#include "game/minigames/game01_redgreenlight/PlayerController.h"
#include "game/minigames/game01_redgreenlight/RedGreenLightScenes.h"
#include "game/minigames/game01_redgreenlight/UiManager.h"
#include "game/minigames/game01_redgreenlight/camfollow.h"
#include "game/minigames/game01_redgreenlight/enemCtr.h"

namespace {

LevelBench::Options Field() { return RedGreenLightField(); }

// Everything a headless frame runs: input, fixed steps with physics and contacts, the behaviours,
// routines, tweens, animators of 40 characters, particles and the camera brain.
void BM_PlayFrame(benchmark::State& state) {
    LevelBench field(Field());
    LevelBench::TimeFrames(state, field);
    state.counters["bots"] = static_cast<double>(engine::Object::FindObjectsOfType<AIPlayer>().size());
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

// The mini-game's own calls of one frame: the doll, the display, the player, the camera rig, and the
// bots' fixed step (0.83 of them per frame at 60 fps, counted as one).
void BM_LogicPerFrame(benchmark::State& state) {
    LevelBench field(Field());
    field.Frames(60 * 5);
    auto bots = engine::Object::FindObjectsOfType<AIPlayer>();
    enemCtr* doll = engine::Object::FindObjectOfType<enemCtr>();
    UiManager* ui = UiManager::instance.get();
    PlayerController* player = PlayerController::I.get();
    camfollow* rig = engine::Object::FindObjectOfType<camfollow>();
    for (auto _ : state) {
        doll->Update();
        ui->Update();
        player->Update();
        player->FixedUpdate();
        rig->LateUpdate();
        for (AIPlayer* bot : bots) bot->FixedUpdate();
        benchmark::ClobberMemory();
    }
    state.counters["bots"] = static_cast<double>(bots.size());
}
BENCHMARK(BM_LogicPerFrame)->Unit(benchmark::kMicrosecond);

// One physics step of the field: the player's body, the bots' kinematic bodies moved by their
// transforms, the finish line's trigger and the contacts it reports.
void BM_PhysicsStep(benchmark::State& state) {
    LevelBench field(Field());
    LevelBench::TimePhysicsStep(state, field);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
