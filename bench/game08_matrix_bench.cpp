// Per-frame costs of glass shapes during play, headless, the jumper pressing the safe shape as soon
// as each row allows: the whole frame, the mini-game's own logic, and the physics step (the tiles'
// glass colliders and the jumper's ragdoll bodies following the animation).
#include <benchmark/benchmark.h>

#include "bench/Game1Reference.h"
#include "bench/LevelBench.h"
#include "bench/LevelBenchmarks.h"
#include "game/core/GameMaster.h"
#include "game/minigames/game08_matrix/CameraControl.h"
#include "game/minigames/game08_matrix/Game8Control.h"
#include "game/minigames/game08_matrix/MatrixSceneBuilder.h"

namespace {

void JumpWhenAllowed() {
    Game8::BoardControl* board = Game8::BoardControl::I();
    Game8::PlayerControl* player = Game8::PlayerControl::I.get();
    if (!board || !player || !board->IsCanJump()) return;
    const int row = board->_nextLine;
    if (row < 0 || row >= static_cast<int>(board->_lines.size())) return;
    player->JumpToShape(board->_lines[static_cast<std::size_t>(row)]->_typeTrueShape);
}

LevelBench::Options Match() {
    return {.registerScenes = Game8::RegisterScenes,
            .sceneIndex = Game8::kSceneIndex,
            .framesPerPlay = 60 * 12,
            .start = LevelBench::StartGame,
            .input = [](LevelBench&, int) { JumpWhenAllowed(); }};
}

// The mini-game's own calls of one frame: the step countdown and the camera's follow.
void BM_LogicPerFrame(benchmark::State& state) {
    LevelBench match(Match());
    match.Frames(120);
    Game8::Game8Control* control = Game8::Game8Control::I.get();
    control->_gameLevel.Time = 1e9f;
    control->SetCountDown(true);
    auto* camera = Game8::CameraControl::I();
    for (auto _ : state) {
        control->Update();
        camera->LateUpdate();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LogicPerFrame)->Unit(benchmark::kMicrosecond);

const bool kRegistered = RegisterLevelBenchmarks(Match);

}  // namespace

BENCHMARK_MAIN();
