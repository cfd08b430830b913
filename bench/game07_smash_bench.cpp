// Per-frame costs of hole smash during play, headless, with a smash of an open hole every third of a
// second: the whole frame, the mini-game's own logic, and the physics step (twelve static hole
// colliders that the taps' rays test). The scene has no navigation mesh and no animated character.
#include <benchmark/benchmark.h>

#include "bench/Game1Reference.h"
#include "bench/LevelBench.h"
#include "bench/LevelBenchmarks.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "game/core/GameMaster.h"
#include "game/minigames/game07_smash/Game7Control.h"
#include "game/minigames/game07_smash/SmashSceneBuilder.h"

namespace {

constexpr int kTapEvery = 20;

// Once the play is won the result scene has no holes: the press then lands on nothing.
engine::Vector2 OpenHoleOnScreen() {
    Game7::Game7Control* control = Game7::Game7Control::I.get();
    if (!control) return {5, 5};
    for (const auto& held : control->_allHoles)
        if (Game7::Hole* hole = held.get(); hole && hole->IsOpen()) {
            engine::Vector3 at = hole->transform()->position();
            at.y = 0.f;
            const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(at);
            return {s.x, s.y};
        }
    return {5, 5};
}

LevelBench::Options Match() {
    return {.registerScenes = Game7::RegisterScenes,
            .sceneIndex = Game7::kSceneIndex,
            .framesPerPlay = 60 * 12,
            .start = LevelBench::StartGame,
            .input = [](LevelBench&, int frame) {
                static engine::Vector2 at;
                if (frame % kTapEvery == 0) {
                    at = OpenHoleOnScreen();
                    engine::Input::system().Queue(engine::InputEvent::Down(0, at));
                }
                if (frame % kTapEvery == 1) engine::Input::system().Queue(engine::InputEvent::Up(0, at));
            }};
}

// The mini-game's own calls of one frame: the countdown, the tap test (a ray cast on a press) and
// the holes' timers and tweens run by the frame itself.
void BM_LogicPerFrame(benchmark::State& state) {
    LevelBench match(Match());
    match.Frames(60);
    Game7::Game7Control* control = Game7::Game7Control::I.get();
    Game7::PlayerControl* player = control->_playerControl.get();
    control->_gameLevel.Time = 1e9f;
    control->_gameLevel.Goal = 1 << 30;
    for (auto _ : state) {
        control->Update();
        player->TapAt(OpenHoleOnScreen());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LogicPerFrame)->Unit(benchmark::kMicrosecond);

const bool kRegistered = RegisterLevelBenchmarks(Match);

}  // namespace

BENCHMARK_MAIN();
