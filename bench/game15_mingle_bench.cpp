// Per-frame costs of mingle during play, headless: the player holding the stick toward the room
// one short while 40 bots run for the rooms or wander; the whole frame over a mingle (the ring's
// turn, the rebuild of its part of the navigation mesh, the run and the judgement), the rebuild
// alone (built during the turn off the main thread), what the frame the ring stops in pays for it
// (the built tiles swapped in), one step of the crowd on the mesh, and the physics step (41
// kinematic characters against the rooms' triggers).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "bench/Game1Reference.h"
#include "bench/LevelBench.h"
#include "bench/LevelBenchmarks.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/QuaternionMath.h"
#include "engine/navigation/NavMesh.h"
#include "game/minigames/game15_mingle/Game15Control.h"
#include "game/minigames/game15_mingle/MingleSceneBuilder.h"

namespace {

using engine::InputEvent;
using engine::Vector2;

// Looked up once per scene load.
Game15::Game15Control* Control() {
    static engine::Ref<Game15::Game15Control> control;
    if (!control) control = engine::Object::FindObjectOfType<Game15::Game15Control>();
    return control.get();
}

LevelBench::Options Match() {
    return {.registerScenes = Game15::RegisterScenes,
            .sceneIndex = Game15::kSceneIndex,
            // One mingle: the turn, the run, the judgement and the black fade into the next.
            .framesPerPlay = 60 * 26,
            .start = LevelBench::StartGame,
            .input = [](LevelBench&, int frame) {
                const Vector2 base{static_cast<float>(engine::Screen::width()) * 0.5f,
                                   static_cast<float>(engine::Screen::height()) * 0.2f};
                auto& in = engine::Input::system();
                Game15::Game15Control* control = Control();
                Game15::PlayerController* player = Game15::PlayerController::I.get();
                if (!control || !player || !player->isActive || control->roomManager->specialRooms.empty())
                    return;
                if (frame % 240 == 0) in.Queue(InputEvent::Down(0, base));
                const engine::Transform* room = control->roomManager->specialRooms[0]->transform();
                const engine::Vector3 goal =
                    room->position() - room->forward() * (player->inRoom ? 0.6f : 5.f);
                const engine::Vector3 d = goal - player->transform()->position();
                const float len = std::sqrt(d.x * d.x + d.z * d.z);
                if (len > 0.5f) in.Queue(InputEvent::Move(0, base + Vector2{d.x / len, d.z / len} * 120.f));
            }};
}

// Until the doors of the first mingle have opened and the crowd runs.
void RunUntilTheCrowdRuns(LevelBench& match) {
    for (int i = 0; i < 60 * 30; ++i) {
        match.Frame();
        if (Game15::PlayerController::I && Game15::PlayerController::I->isActive) break;
    }
    match.Frames(30);
}

void BM_RingRebuild(benchmark::State& state) {
    LevelBench match(Match());
    RunUntilTheCrowdRuns(match);
    Game15::RoomManager& rooms = *Control()->roomManager;
    engine::Transform* carrier = rooms.roomRotation->transform();
    float yaw = 0;
    for (auto _ : state) {
        state.PauseTiming();
        yaw += 11.25f * 3.f;
        carrier->SetEulerAngles({0, yaw, 0});
        state.ResumeTiming();
        rooms.RebuildNavMesh();
    }
}
BENCHMARK(BM_RingRebuild)->Unit(benchmark::kMillisecond);

void BM_RingStop(benchmark::State& state) {
    LevelBench match(Match());
    RunUntilTheCrowdRuns(match);
    Game15::RoomManager& rooms = *Control()->roomManager;
    engine::Transform* carrier = rooms.roomRotation->transform();
    const auto& mesh = match.engine().Service<engine::NavMesh>();
    float yaw = 0;
    for (auto _ : state) {
        state.PauseTiming();
        yaw += 11.25f * 3.f;
        const engine::Quaternion end = engine::Quat::Euler({0, yaw, 0});
        rooms.PrebuildNavMesh(end);
        // A turn lasts seconds: the tiles are built by the time it ends.
        while (!mesh.tilesReady()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        carrier->SetRotation(end);
        state.ResumeTiming();
        rooms.RebuildNavMesh();
    }
}
BENCHMARK(BM_RingStop)->Unit(benchmark::kMillisecond)->Iterations(40);

// One step of the crowd after each frame of play (the frame itself not timed), over whole plays: the
// crowd runs, arrives, rests and wanders as it does in play, rather than settling once and for all.
void BM_CrowdStep(benchmark::State& state) {
    LevelBench match(Match());
    auto& mesh = match.engine().Service<engine::NavMesh>();
    for (auto _ : state) {
        state.PauseTiming();
        match.Frame();
        if (match.Spent()) match.NewPlay();
        state.ResumeTiming();
        mesh.OnUpdate(1.f / 60.f);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CrowdStep)->Unit(benchmark::kMicrosecond);

const bool kRegistered = RegisterLevelBenchmarks(Match);

}  // namespace

BENCHMARK_MAIN();
