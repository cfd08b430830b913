// Per-frame costs of the escape during play, headless: the leader steered left and right in the first
// yard with every staff member of the compound recruited around him (the largest squad) while the four
// guards walk their loops and redraw their cones. The whole frame, the guards' own logic with their
// cones, and the physics step. The scene has no navigation mesh.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/Game1Reference.h"
#include "bench/LevelBench.h"
#include "bench/LevelBenchmarks.h"
#include "engine/input/Input.h"
#include "game/core/GameMaster.h"
#include "game/minigames/game12_escape/EnemyStateMachine.h"
#include "game/minigames/game12_escape/EscapeSceneBuilder.h"
#include "game/minigames/game12_escape/Staff.h"
#include "game/minigames/game12_escape/StaffManager.h"
#include "game/minigames/game12_escape/VisionCone.h"

namespace {

// Every staff member joins at once, standing in a ring about the leader.
void StartWithTheWholeSquad(LevelBench& level) {
    LevelBench::StartGame(level);
    Game12::StaffManager* squad = Game12::StaffManager::I();
    int i = 0;
    for (Game12::Staff* staff : engine::Object::FindObjectsOfType<Game12::Staff>()) {
        const float a = static_cast<float>(i++) * 0.52f;
        staff->transform()->SetPosition({1.4f * std::sin(a), 0, 2.f + 1.4f * std::cos(a)});
        squad->AddStaff(staff);
        staff->IsFound = true;
    }
}

LevelBench::Options Match() {
    return {.registerScenes = Game12::RegisterScenes,
            .sceneIndex = Game12::kSceneIndex,
            .framesPerPlay = 60 * 15,
            .start = StartWithTheWholeSquad,
            .input = [](LevelBench&, int frame) {
                auto& input = engine::Input::system();
                if (frame == 30) input.Queue(engine::InputEvent::Down(0, {540, 320}));
                if (frame > 30 && frame % 60 == 0)
                    input.Queue(engine::InputEvent::Move(0, {(frame / 60) % 2 ? 360.f : 720.f, 360}));
            }};
}

void BM_GuardsAndConesPerFrame(benchmark::State& state) {
    LevelBench match(Match());
    match.Frames(60);
    std::vector<Game12::EnemyStateMachine*> guards =
        engine::Object::FindObjectsOfType<Game12::EnemyStateMachine>();
    for (auto _ : state) {
        for (Game12::EnemyStateMachine* guard : guards) {
            guard->Update();
            if (Game12::VisionCone* cone = guard->visionCone.get()) cone->DrawVisionCone();
        }
        benchmark::ClobberMemory();
    }
    state.counters["guards"] = static_cast<double>(guards.size());
}
BENCHMARK(BM_GuardsAndConesPerFrame)->Unit(benchmark::kMicrosecond);

const bool kRegistered = RegisterLevelBenchmarks(Match);

}  // namespace

BENCHMARK_MAIN();
