// Per-frame costs of the glass bridge during play, headless, with the player tapping the true glass of
// each row and the seven bots jumping: the whole frame, the mini-game's own logic, the physics step
// (the glasses, the ragdolls of the fallen and the falling shards), and a frame drawn at 720x1280.
// Red light, green light runs beside it as the reference: the targets are ratios to its frames in
// the same run. The scene has no navigation mesh, so there is no navigation cost to report.
#include <benchmark/benchmark.h>

#include "bench/DrawnFrames.h"
#include "bench/LevelBench.h"
#include "bench/RedGreenLightField.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "game/core/GameMaster.h"
#include "game/core/follow/CameraControl.h"
#include "game/minigames/game02_glassbridge/AIPlayer.h"
#include "game/minigames/game02_glassbridge/Game2Control.h"
#include "game/minigames/game02_glassbridge/GlassBridgeScenes.h"
#include "game/minigames/game02_glassbridge/PlayerControl.h"

namespace {

using Game2::Game2Control;

// Every this many frames the player taps the true glass of the open row.
constexpr int kTapEvery = 40;

void TapTrueGlass(int frame) {
    Game2Control* control = Game2Control::I.get();
    Game2::GameLevel* level = control ? control->GetGameLevel() : nullptr;
    Game2::Step* row = level ? level->StepAt(control->_currentStep) : nullptr;
    Game2::StepObject* glass = row && row->IsCanJump() ? row->TrueStepObject() : nullptr;
    if (!glass || frame % kTapEvery > 1) return;
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(glass->transform()->position());
    auto& input = engine::Input::system();
    input.Queue(frame % kTapEvery == 0 ? engine::InputEvent::Down(0, {p.x, p.y})
                                       : engine::InputEvent::Up(0, {p.x, p.y}));
}

// Started from the lobby, through the reveal, with the clock held so the bots keep jumping.
LevelBench::Options Bridge() {
    return {.registerScenes = Game2::RegisterScenes,
            .sceneIndex = Game2::kSceneIndex,
            .framesPerPlay = 60 * 12,
            .start =
                [](LevelBench& level) {
                    GameMaster::I()->StartGame();
                    level.Frames(60 * 6);
                    Game2Control::I->_currentTime = 1000000;
                },
            .input = [](LevelBench&, int frame) { TapTrueGlass(frame); }};
}

void BM_PlayFrame(benchmark::State& state) {
    LevelBench bridge(Bridge());
    LevelBench::TimeFrames(state, bridge);
    state.counters["bots"] = static_cast<double>(engine::Object::FindObjectsOfType<Game2::AIPlayer>().size());
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameRedGreenLight(benchmark::State& state) {
    LevelBench field(RedGreenLightField());
    LevelBench::TimeFrames(state, field);
}
BENCHMARK(BM_PlayFrameRedGreenLight)->Unit(benchmark::kMicrosecond);

// The mini-game's own calls of one frame: the player's tap test and the camera's follow (the
// countdown, the bots' choices and the jumps are routines and tweens, timed in the whole frame).
void BM_LogicPerFrame(benchmark::State& state) {
    LevelBench bridge(Bridge());
    Game2::PlayerControl* player = Game2::PlayerControl::I.get();
    CameraControl* camera = CameraControl::I();
    for (auto _ : state) {
        player->Update();
        camera->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LogicPerFrame)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep(benchmark::State& state) {
    LevelBench bridge(Bridge());
    LevelBench::TimePhysicsStep(state, bridge);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// Whole frames drawn offscreen at 720x1280 (a software rasteriser where there is no graphics card).
void BM_DrawnFrame(benchmark::State& state) { DrawnFrames::Time(state, Bridge()); }
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMillisecond);
void BM_DrawnFrameRedGreenLight(benchmark::State& state) { DrawnFrames::Time(state, RedGreenLightField()); }
BENCHMARK(BM_DrawnFrameRedGreenLight)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
