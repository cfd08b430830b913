// Per-frame costs of the red light, green light field during play, headless: the whole frame, the
// mini-game's own logic, and the physics step of its contestants. The field has no navigation mesh
// (the bots run straight ahead), so there is no navigation cost to report.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/data/Database.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameConfig.h"
#include "game/core/ServiceHooks.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/minigames/game01_redgreenlight/AIPlayer.h"
#include "game/minigames/game01_redgreenlight/PanelBegin.h"
#include "game/minigames/game01_redgreenlight/PlayerController.h"
#include "game/minigames/game01_redgreenlight/RedGreenLightScenes.h"
#include "game/minigames/game01_redgreenlight/UiManager.h"
#include "game/minigames/game01_redgreenlight/camfollow.h"
#include "game/minigames/game01_redgreenlight/enemCtr.h"

namespace {

constexpr double kFrameDt = 1.0 / 60.0;
// A play is run this long, then the level is loaded again, so the crowd stays near full.
constexpr int kFramesPerPlay = 60 * 15;

// The loading scene's managers, then the level, started, with time enough never to run out.
class Field {
public:
    Field() {
        engine::Log::SetConsole(false);
        engine::Database::SetCurrent(engine::Database::OpenInMemory());
        engine_ = std::make_unique<engine::Engine>();
        RegisterCoreScenes();
        Game1::RegisterScenes();
        engine::SceneManager::LoadScene(kLoadingSceneIndex);
        GameConfig::I()->SetGameSceneIDs({Game1::kSceneIndex});
        NewPlay();
    }
    ~Field() {
        engine_.reset();
        engine::SceneTable::Clear();
        ServiceHooks::Reset();
        engine::Database::CloseCurrent();
        engine::Log::SetConsole(true);
    }

    void NewPlay() {
        engine::SceneManager::LoadScene(Game1::kSceneIndex);
        Frames(2);
        engine::Object::FindObjectOfType<Game1::PanelBegin>()->MoveToPlay();
        Frames(100);  // the camera's blend and the 1.5 s before play begins
        UiManager::instance->timeCountDown = 1e6f;
        frames_ = 0;
    }
    // One frame of play; a fresh play when this one has run its course.
    void Frame() {
        engine_->Frame(kFrameDt);
        ++frames_;
    }
    bool Spent() const { return frames_ >= kFramesPerPlay; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(kFrameDt);
    }
    engine::Engine& engine() { return *engine_; }

private:
    std::unique_ptr<engine::Engine> engine_;
    int frames_ = 0;
};

void Refresh(benchmark::State& state, Field& field) {
    if (!field.Spent()) return;
    state.PauseTiming();
    field.NewPlay();
    state.ResumeTiming();
}

// Everything a headless frame runs: input, fixed steps with physics and contacts, the behaviours,
// routines, tweens, animators of 40 characters, particles and the camera brain.
void BM_PlayFrame(benchmark::State& state) {
    Field field;
    for (auto _ : state) {
        field.Frame();
        Refresh(state, field);
    }
    state.counters["bots"] = static_cast<double>(engine::Object::FindObjectsOfType<AIPlayer>().size());
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

// The mini-game's own calls of one frame: the doll, the display, the player, the camera rig, and the
// bots' fixed step (0.83 of them per frame at 60 fps, counted as one).
void BM_LogicPerFrame(benchmark::State& state) {
    Field field;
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
    Field field;
    auto& physics = field.engine().Service<engine::PhysicsWorld>();
    for (auto _ : state) {
        state.PauseTiming();
        field.Frame();
        if (field.Spent()) field.NewPlay();
        state.ResumeTiming();
        physics.OnFixedStep(0.02f);
    }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
