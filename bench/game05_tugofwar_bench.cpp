// Per-frame costs of the tug of war during play, headless, with a tap every twelfth frame (five a
// second): the whole frame, the mini-game's own logic, and the physics step of the nine members
// (a kinematic body with a foot trigger each, plus their ragdolls' kinematic bodies). The scene has
// no navigation mesh, so there is no navigation cost to report.
#include <benchmark/benchmark.h>

#include "bench/LevelBench.h"
#include "engine/input/Input.h"
#include "game/core/GameMaster.h"
#include "game/minigames/game05_tugofwar/CameraControl.h"
#include "game/minigames/game05_tugofwar/Game5Control.h"
#include "game/minigames/game05_tugofwar/PlayerControl.h"
#include "game/minigames/game05_tugofwar/TugOfWarSceneBuilder.h"

namespace {

constexpr int kTapEvery = 12;

// Started from the lobby, tapping on every twelfth frame; steady tapping wins in about twenty seconds.
LevelBench::Options Match() {
    return {.registerScenes = Game5::RegisterScenes,
            .sceneIndex = Game5::kSceneIndex,
            .framesPerPlay = 60 * 12,
            .start =
                [](LevelBench& level) {
                    GameMaster::I()->StartGame();
                    level.Frames(2);
                },
            .input =
                [](LevelBench&, int frame) {
                    if (frame % kTapEvery == 0)
                        engine::Input::system().Queue(engine::InputEvent::Down(0, {540, 960}));
                    if (frame % kTapEvery == 1)
                        engine::Input::system().Queue(engine::InputEvent::Up(0, {540, 960}));
                }};
}

// Everything a headless frame runs: input, fixed steps with physics and contacts, the behaviours,
// routines, the power bar's tweens, the animators of nine characters and the camera.
void BM_PlayFrame(benchmark::State& state) {
    LevelBench match(Match());
    LevelBench::TimeFrames(state, match);
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

// The mini-game's own calls of one frame: the pull (power, band, rope, warning, the bar's ease), the
// clock and the camera's follow.
void BM_LogicPerFrame(benchmark::State& state) {
    LevelBench match(Match());
    match.Frames(60);
    Game5::PlayerControl* player = Game5::PlayerControl::I.get();
    Game5::Game5Control* control = Game5::Game5Control::I.get();
    Game5::CameraControl* camera = Game5::CameraControl::I();
    // Held in the band with the rope still, so the play never ends under the loop.
    player->_speedDownPower = 0.f;
    player->_speedMoveDrag = 0.f;
    player->_currentPower = 0.8f;
    control->_totalTime = 1e9f;
    int calls = 0;
    for (auto _ : state) {
        player->Update();
        control->Update();
        camera->LateUpdate();
        benchmark::ClobberMemory();
        // The bar's eases last a few frames; let them run out as they do in play.
        if (++calls % 6 == 0) {
            state.PauseTiming();
            match.Frames(1);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_LogicPerFrame)->Unit(benchmark::kMicrosecond);

// One physics step of the match: the members' kinematic bodies moved with the rope, their foot
// triggers against the decks, and the ragdoll bodies following the animated bones.
void BM_PhysicsStep(benchmark::State& state) {
    LevelBench match(Match());
    LevelBench::TimePhysicsStep(state, match);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
