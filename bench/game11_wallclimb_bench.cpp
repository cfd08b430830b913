// Per-frame costs of the wall climb during play, headless: a player flicking up while the climber
// hangs and tapping as soon as the circle shows while it falls; the whole frame, the climber's and
// the marker's own logic (the marker casts one ray a frame), and the physics step (one kinematic
// climber against the static wall). The scene has no navigation mesh.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/Game1Reference.h"
#include "bench/LevelBench.h"
#include "bench/LevelBenchmarks.h"
#include "engine/input/Input.h"
#include "game/minigames/game11_wallclimb/Game11Control.h"
#include "game/minigames/game11_wallclimb/PlayerControl.h"
#include "game/minigames/game11_wallclimb/WallClimbSceneBuilder.h"

namespace {

using engine::InputEvent;
using engine::Vector2;

constexpr Vector2 kFinger{360, 560};

Game11::PlayerControl* Climber() {
    Game11::Game11Control* control = Game11::Game11Control::I.get();
    return control ? control->_playerControl.get() : nullptr;
}

LevelBench::Options Match() {
    // Frames left of the gesture under way: a flick of four moves, or a tap's one.
    auto busy = std::make_shared<int>(0);
    auto flick = std::make_shared<bool>(false);
    return {.registerScenes = Game11::RegisterScenes,
            .sceneIndex = Game11::kSceneIndex,
            // The climb of the first map takes some ten seconds; the play stays short of the top.
            .framesPerPlay = 60 * 8,
            .start = LevelBench::StartGame,
            .input = [busy, flick](LevelBench&, int) {
                auto& in = engine::Input::system();
                if (*busy > 0) {
                    --*busy;
                    const Vector2 at =
                        *flick ? kFinger - Vector2{0, 420.f / static_cast<float>(*busy + 1)} : kFinger;
                    in.Queue(*busy == 0 ? InputEvent::Up(0, at) : InputEvent::Move(0, at));
                    return;
                }
                Game11::PlayerControl* climber = Climber();
                if (!climber || !climber->_isActive) return;
                const bool hanging = !climber->IsFly();
                const Game11::StickTarget* marker = climber->_stickTarget.get();
                const bool tap =
                    climber->_isFlyDown && !climber->_isStopFly && marker && marker->IsCanStick();
                if (hanging || tap) {
                    in.Queue(InputEvent::Down(0, kFinger));
                    *flick = hanging;
                    *busy = hanging ? 4 : 1;
                }
            }};
}

void BM_LogicPerFrame(benchmark::State& state) {
    LevelBench match(Match());
    match.Frames(30);
    Game11::PlayerControl* climber = Climber();
    Game11::StickTarget* marker = climber->_stickTarget.get();
    marker->SetActive(true);
    for (auto _ : state) {
        climber->Update();
        marker->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LogicPerFrame)->Unit(benchmark::kMicrosecond);

const bool kRegistered = RegisterLevelBenchmarks(Match);

}  // namespace

BENCHMARK_MAIN();
