// Per-frame costs of the marbles duel during play, headless and drawn, beside red light, green
// light's in the same run: the whole frame, the mini-game's own logic and the physics step, with the
// player swiping firmly on each turn and the balls rolling. Ends with the ratios to red light, green
// light. The yard has no navigation mesh, so there is no navigation cost to report.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/DrawnFrames.h"
#include "bench/LevelBench.h"
#include "bench/RedGreenLightField.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameMaster.h"
#include "game/minigames/game04_marbles/Ball.h"
#include "game/minigames/game04_marbles/FakeFriction.h"
#include "game/minigames/game04_marbles/MarblesSceneBuilder.h"
#include "game/minigames/game04_marbles/PlayerControl.h"

namespace {

constexpr float kSwipe = 560.f;

// The player's finger: on each of the player's turns a press on the ball, a drag up and a release.
struct Finger {
    int step = -1;
    engine::Vector2 from{0, 0};
};
Finger finger;

bool PlayerTurn() {
    const Game4::PlayerControl* player = Game4::PlayerControl::I.get();
    const Game4::InputThrowBall* input = player ? player->inputThrowBall.get() : nullptr;
    return input && input->gameObject()->activeInHierarchy() && input->ballRegion &&
           input->ballRegion->gameObject()->activeInHierarchy();
}

void Swipe(LevelBench&, int) {
    auto& input = engine::Input::system();
    if (finger.step < 0) {
        if (!PlayerTurn()) return;
        engine::Canvas::ForceUpdateCanvases();
        const Game4::InputThrowBall& region = *Game4::PlayerControl::I->inputThrowBall;
        finger = {0, region.ballRegion->screenPosition()};
        input.Queue(engine::InputEvent::Down(0, finger.from));
        return;
    }
    const float scale =
        Game4::PlayerControl::I ? Game4::PlayerControl::I->inputThrowBall->ScaleFactor() : 1.f;
    const engine::Vector2 to = finger.from + engine::Vector2{0, kSwipe * scale};
    if (++finger.step < 6) {
        input.Queue(engine::InputEvent::Move(0, finger.from + (to - finger.from) * (finger.step / 6.f)));
        return;
    }
    input.Queue(engine::InputEvent::Up(0, to));
    finger.step = -1;
}

// Pressed start, then the camera's blend; the player swipes on every turn. A set of six throws lasts
// about twenty seconds.
LevelBench::Options MarblesPlay() {
    return {.registerScenes = Game4::RegisterScenes,
            .sceneIndex = Game4::kSceneIndex,
            .framesPerPlay = 60 * 18,
            .start =
                [](LevelBench& level) {
                    finger = {};
                    GameMaster::I()->StartGame();
                    level.Frames(70);
                },
            .input = Swipe};
}

void BM_PlayFrame_Marbles(benchmark::State& state) {
    LevelBench yard(MarblesPlay());
    LevelBench::TimeFrames(state, yard);
}
BENCHMARK(BM_PlayFrame_Marbles)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_PlayFrame_RedGreenLight(benchmark::State& state) {
    LevelBench field(RedGreenLightField());
    LevelBench::TimeFrames(state, field);
}
BENCHMARK(BM_PlayFrame_RedGreenLight)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The mini-game's own calls of one frame with the balls of a set on the field: their rest watch and
// damping, and the player's and the bot's turn keeping (idle between events).
void BM_LogicPerFrame_Marbles(benchmark::State& state) {
    LevelBench yard(MarblesPlay());
    // Into the set, swiping on each turn, so that most of its balls lie on the field.
    for (int i = 0; i < 60 * 14; ++i) yard.Frame();
    auto balls = engine::Object::FindObjectsOfType<Game4::Ball>();
    auto dampers = engine::Object::FindObjectsOfType<Game4::FakeFriction>();
    for (auto _ : state) {
        for (Game4::Ball* ball : balls) ball->LateUpdate();
        for (Game4::FakeFriction* damper : dampers) damper->FixedUpdate();
        benchmark::ClobberMemory();
    }
    state.counters["balls"] = static_cast<double>(balls.size());
}
BENCHMARK(BM_LogicPerFrame_Marbles)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep_Marbles(benchmark::State& state) {
    LevelBench yard(MarblesPlay());
    LevelBench::TimePhysicsStep(state, yard);
}
BENCHMARK(BM_PhysicsStep_Marbles)->Unit(benchmark::kMicrosecond);

void BM_DrawnFrame_Marbles(benchmark::State& state) {
    DrawnFrames::Time(state, MarblesPlay());
}
BENCHMARK(BM_DrawnFrame_Marbles)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_DrawnFrame_RedGreenLight(benchmark::State& state) {
    DrawnFrames::Time(state, RedGreenLightField());
}
BENCHMARK(BM_DrawnFrame_RedGreenLight)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The console's report, keeping each run's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.iterations > 0)
                seconds[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio(const char* what, const std::string& mine, const std::string& reference) const {
        const auto a = seconds.find(mine), b = seconds.find(reference);
        if (a == seconds.end() || b == seconds.end() || b->second <= 0) return;
        std::printf("%s: marbles / red light, green light = %.2f\n", what, a->second / b->second);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("headless frame in play", "BM_PlayFrame_Marbles/min_time:2.000",
                        "BM_PlayFrame_RedGreenLight/min_time:2.000");
    reporter.PrintRatio("frame drawn at 720x1280", "BM_DrawnFrame_Marbles/min_time:2.000",
                        "BM_DrawnFrame_RedGreenLight/min_time:2.000");
    benchmark::Shutdown();
    return 0;
}
