// Per-frame costs of hide and seek during the search, headless, the player's stick held toward one
// side of the yard and then the other, the player shielded so that the search goes on for the whole
// play: the whole frame (nine characters and their animators, the seeker's cone), the characters'
// own logic, the cone's casts (the fan of rays cut by cover and the scan of targets), the navigation
// crowd's step, and the physics step of the characters' kinematic bodies.
#include <benchmark/benchmark.h>

#include "bench/Game1Reference.h"
#include "bench/LevelBench.h"
#include "bench/LevelBenchmarks.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "game/minigames/game14_hideandseek/GameController.h"
#include "game/minigames/game14_hideandseek/HideAndSeekSceneBuilder.h"
#include "game/minigames/game14_hideandseek/PlayerController.h"

namespace {

// The seeker's count: 3 steps of 2 s at half speed.
constexpr int kCountFrames = 60 * 13;

Game14::CharacterController* Seeker() {
    return Game14::GameController::I->_characters.front().get();
}

LevelBench::Options Match() {
    return {.registerScenes = Game14::RegisterScenes,
            .sceneIndex = Game14::kSceneIndex,
            .framesPerPlay = 60 * 20,
            .start =
                [](LevelBench& level) {
                    LevelBench::StartGame(level);
                    Game14::PlayerController::I->HaveShield = true;
                    level.Frames(kCountFrames);
                },
            .input =
                [](LevelBench&, int frame) {
                    const float x = (frame / 240) % 2 == 0 ? 400.f : 680.f;
                    if (frame % 240 == 0)
                        engine::Input::system().Queue(engine::InputEvent::Down(0, {540, 300}));
                    if (frame % 240 == 1)
                        engine::Input::system().Queue(engine::InputEvent::Move(0, {x, 330}));
                    if (frame % 240 == 200)
                        engine::Input::system().Queue(engine::InputEvent::Up(0, {x, 330}));
                }};
}

void BM_LogicPerFrame(benchmark::State& state) {
    LevelBench match(Match());
    const auto characters = Game14::GameController::I->_characters;
    for (auto _ : state) {
        for (const auto& c : characters)
            if (Game14::CharacterController* character = c.get()) character->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LogicPerFrame)->Unit(benchmark::kMicrosecond);

// A frame's fan of rays and a fifth of a target scan, as the view runs them.
void BM_ViewCastsPerFrame(benchmark::State& state) {
    LevelBench match(Match());
    FieldOfView* view = Seeker()->_fieldOfView.get();
    int frame = 0;
    for (auto _ : state) {
        view->DrawFieldOfView();
        if (++frame % 12 == 0) view->FindVisibleTargets();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ViewCastsPerFrame)->Unit(benchmark::kMicrosecond);

void BM_NavigationPerFrame(benchmark::State& state) {
    LevelBench match(Match());
    auto& navigation = match.engine().Service<engine::NavMesh>();
    for (auto _ : state) {
        state.PauseTiming();
        match.Frame();
        if (match.Spent()) match.NewPlay();
        state.ResumeTiming();
        navigation.OnUpdate(static_cast<float>(LevelBench::kFrameDt));
    }
}
BENCHMARK(BM_NavigationPerFrame)->Unit(benchmark::kMicrosecond);

const bool kRegistered = RegisterLevelBenchmarks(Match);

}  // namespace

BENCHMARK_MAIN();
