// Per-frame costs of the tug of war during play, headless, with a tap every twelfth frame (five a
// second): the whole frame, the mini-game's own logic, and the physics step of the nine members
// (a kinematic body with a foot trigger each, plus their ragdolls' kinematic bodies). The scene has
// no navigation mesh, so there is no navigation cost to report.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/data/Database.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameConfig.h"
#include "game/core/GameMaster.h"
#include "game/core/ServiceHooks.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/minigames/game05_tugofwar/CameraControl.h"
#include "game/minigames/game05_tugofwar/Game5Control.h"
#include "game/minigames/game05_tugofwar/PlayerControl.h"
#include "game/minigames/game05_tugofwar/TugOfWarSceneBuilder.h"

namespace {

constexpr double kFrameDt = 1.0 / 60.0;
constexpr int kTapEvery = 12;
// Steady tapping wins in about twenty seconds; a play is run this long, then loaded again.
constexpr int kFramesPerPlay = 60 * 12;

// The loading scene's managers, then the level, started.
class Match {
public:
    Match() {
        engine::Log::SetConsole(false);
        engine::Database::SetCurrent(engine::Database::OpenInMemory());
        engine_ = std::make_unique<engine::Engine>();
        RegisterCoreScenes();
        engine::SceneTable::Register(Game5::kSceneIndex, Game5::kSceneName, Game5::BuildTugOfWarScene);
        engine::SceneManager::LoadScene(kLoadingSceneIndex);
        GameConfig::I()->SetGameSceneIDs({Game5::kSceneIndex});
        NewPlay();
    }
    ~Match() {
        engine_.reset();
        engine::SceneTable::Clear();
        ServiceHooks::Reset();
        engine::Database::CloseCurrent();
        engine::Log::SetConsole(true);
    }

    void NewPlay() {
        engine::SceneManager::LoadScene(Game5::kSceneIndex);
        Frames(2);
        GameMaster::I()->StartGame();
        Frames(2);
        frames_ = 0;
    }
    // One frame of play, tapping on every twelfth; a fresh play when this one has run its course.
    void Frame() {
        if (frames_ % kTapEvery == 0) engine::Input::system().Queue(engine::InputEvent::Down(0, {540, 960}));
        if (frames_ % kTapEvery == 1) engine::Input::system().Queue(engine::InputEvent::Up(0, {540, 960}));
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

void Refresh(benchmark::State& state, Match& match) {
    if (!match.Spent()) return;
    state.PauseTiming();
    match.NewPlay();
    state.ResumeTiming();
}

// Everything a headless frame runs: input, fixed steps with physics and contacts, the behaviours,
// routines, the power bar's tweens, the animators of nine characters and the camera.
void BM_PlayFrame(benchmark::State& state) {
    Match match;
    for (auto _ : state) {
        match.Frame();
        Refresh(state, match);
    }
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

// The mini-game's own calls of one frame: the pull (power, band, rope, warning, the bar's ease), the
// clock and the camera's follow.
void BM_LogicPerFrame(benchmark::State& state) {
    Match match;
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
    Match match;
    auto& physics = match.engine().Service<engine::PhysicsWorld>();
    for (auto _ : state) {
        state.PauseTiming();
        match.Frame();
        if (match.Spent()) match.NewPlay();
        state.ResumeTiming();
        physics.OnFixedStep(0.02f);
    }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
