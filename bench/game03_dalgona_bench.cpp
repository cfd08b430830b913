// Per-frame costs of the dalgona candy during play, headless, with holds that let go now and then as a
// careful player's do: the whole frame, the mini-game's own logic, the physics step (the needle's
// trigger among the candy's piece colliders), and the frame drawn at 720 x 1280; each beside mini-game
// 1's, measured in the same run. The scene has no navigation mesh.
#include <benchmark/benchmark.h>

#include "bench/DrawnFrames.h"
#include "bench/Game1Reference.h"
#include "bench/LevelBench.h"
#include "engine/input/Input.h"
#include "game/core/GameMaster.h"
#include "game/minigames/game03_dalgona/DalgonaCase.h"
#include "game/minigames/game03_dalgona/DalgonaSceneBuilder.h"
#include "game/minigames/game03_dalgona/Game3Control.h"

namespace {

// Held this many frames, then let go for the rest of the cycle.
constexpr int kHoldFrames = 90;
constexpr int kCycleFrames = 105;

// Started from the lobby, the camera's flight over, a tin opened and the zoom done; then holds of
// 1.5 s with a quarter-second pause, which trace a shape in about nine seconds.
LevelBench::Options Candy() {
    return {.registerScenes = Game3::RegisterScenes,
            .sceneIndex = Game3::kSceneIndex,
            .framesPerPlay = 60 * 9,
            .start =
                [](LevelBench& level) {
                    GameMaster::I()->StartGame();
                    level.Frames(60 * 4);
                    engine::Object::FindObjectOfType<Game3::DalgonaCase>()->Active();
                    level.Frames(70);
                },
            .input =
                [](LevelBench&, int frame) {
                    const engine::Vector2 middle{540, 960};
                    if (frame % kCycleFrames == 0)
                        engine::Input::system().Queue(engine::InputEvent::Down(0, middle));
                    if (frame % kCycleFrames == kHoldFrames)
                        engine::Input::system().Queue(engine::InputEvent::Up(0, middle));
                }};
}

// Everything a headless frame runs: input, the fixed steps with the needle's contacts, the
// behaviours, the countdown, the needle's animator, the animators of ten characters and the tweens.
void BM_PlayFrame(benchmark::State& state) {
    LevelBench level(Candy());
    LevelBench::TimeFrames(state, level);
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

// The mini-game's own calls of one frame while the finger is held: the needle's hold, phase, place on
// the outline and progress, and the player's tap test.
void BM_LogicPerFrame(benchmark::State& state) {
    LevelBench level(Candy());
    // Pressed at the play's first frame and still held.
    for (int i = 0; i < 30; ++i) level.Frame();
    Game3::NeedleControl* needle = Game3::Game3Control::I->NeedleControl();
    Game3::PlayerControl* player = Game3::Game3Control::I->_playerControl.get();
    // Steady and barely moving, so the play never ends under the loop.
    needle->_speed = 1e-9f;
    if (Game3::Dalgona* candy = needle->_dalgona.get()) candy->_stableTime = 1e9f;
    for (auto _ : state) {
        needle->Update();
        player->Update();
        benchmark::ClobberMemory();
    }
    state.counters["tracing"] = needle->_isActive ? 1 : 0;
}
BENCHMARK(BM_LogicPerFrame)->Unit(benchmark::kMicrosecond);

// One physics step of the tracing: the needle's kinematic trigger moved along the outline among the
// candy's static piece colliders, and the player's and the guard's bodies.
void BM_PhysicsStep(benchmark::State& state) {
    LevelBench level(Candy());
    LevelBench::TimePhysicsStep(state, level);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_DrawnFrame(benchmark::State& state) {
    DrawnFrames::Time(state, Candy());
}
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
