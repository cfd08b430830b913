// Per-frame costs of the runaway crowd during play, headless, with the largest crowd the road gives
// (the start member, every grey member and both boosters' members, 31 in all, kept alive through the
// hazards' hits) held running and steered to and fro: the whole frame, the crowd's own step (steering, ground
// rays, recruiting, the centre) and the physics step. The scene has no navigation mesh.
#include <benchmark/benchmark.h>

#include "bench/Game1Reference.h"
#include "bench/LevelBench.h"
#include "bench/LevelBenchmarks.h"
#include "engine/input/Input.h"
#include "game/core/GameMaster.h"
#include "game/minigames/game13_runaway/Member.h"
#include "game/minigames/game13_runaway/MemberDetector.h"
#include "game/minigames/game13_runaway/MembersManager.h"
#include "game/minigames/game13_runaway/PlayerController.h"
#include "game/minigames/game13_runaway/RunawaySceneBuilder.h"

namespace {

void StartWithTheLargestCrowd(LevelBench& level) {
    LevelBench::StartGame(level);
    Game13::MembersManager* crowd = Game13::MembersManager::I();
    // Every grey member joins, in rows behind the start member, and two boosters' worth are spawned.
    const std::vector<engine::Ref<Game13::Member>> waiting = crowd->AllMembersInScene();
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Game13::Member* member = waiting[i].get();
        member->transform()->SetPosition(
            {-1.5f + 0.6f * static_cast<float>(i % 6), 0, -0.8f - 0.8f * static_cast<float>(i / 6)});
        crowd->AddMember(member);
        member->IsFound = true;
    }
    crowd->SpawnMembersAround(6);
    // Hazards still hit them, but the crowd keeps its size for the whole play.
    for (const auto& member : crowd->Members()) member->IsImmortal = true;
    level.Frames(2);
}

LevelBench::Options Match() {
    return {.registerScenes = Game13::RegisterScenes,
            .sceneIndex = Game13::kSceneIndex,
            // The crowd reaches the castle in about 17 s.
            .framesPerPlay = 60 * 12,
            .start = StartWithTheLargestCrowd,
            .input = [](LevelBench&, int frame) {
                if (frame == 0) engine::Input::system().Queue(engine::InputEvent::Down(0, {540, 400}));
                if (frame % 90 == 30) engine::Input::system().Queue(engine::InputEvent::Move(0, {600, 400}));
                if (frame % 90 == 75) engine::Input::system().Queue(engine::InputEvent::Move(0, {480, 400}));
            }};
}

void BM_CrowdStepPerFrame(benchmark::State& state) {
    LevelBench match(Match());
    match.Frames(30);
    Game13::PlayerController* input = Game13::PlayerController::I();
    Game13::MembersManager* crowd = Game13::MembersManager::I();
    input->speedForward = 0.f;
    std::vector<Game13::MemberDetector*> detectors;
    for (const auto& member : crowd->Members()) detectors.push_back(member->Detector.get());
    for (auto _ : state) {
        input->Update();
        crowd->Update();
        for (Game13::MemberDetector* detector : detectors) detector->Update();
        benchmark::ClobberMemory();
    }
    state.counters["members"] = static_cast<double>(crowd->Members().size());
}
BENCHMARK(BM_CrowdStepPerFrame)->Unit(benchmark::kMicrosecond);

const bool kRegistered = RegisterLevelBenchmarks(Match);

}  // namespace

BENCHMARK_MAIN();
