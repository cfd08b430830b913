// What a frame of play costs in red light, green light and in tug of war: headless with no drawing
// (the red light field with crowds of several sizes, for the cost of each contestant), and drawn at
// 720x1280 in software GL, waiting for each frame to finish, with the mean and the 99th percentile.
//
// For instruction counts, run one mini-game's frames under callgrind, counting only the frames:
//   FIFTEEN_FRAMECOST=game1:600 valgrind --tool=callgrind --toggle-collect='*RunCountedFrames*'
//   bench_framecost
// (game1 takes an optional crowd size: game1/70:600).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/data/Database.h"
#include "engine/input/Input.h"
#include "engine/render/Gl.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/core/GameMaster.h"
#include "game/core/ServiceHooks.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/minigames/game01_redgreenlight/PanelBegin.h"
#include "game/minigames/game01_redgreenlight/RedGreenLightScenes.h"
#include "game/minigames/game01_redgreenlight/UiManager.h"
#include "game/minigames/game05_tugofwar/TugOfWarSceneBuilder.h"

namespace {

constexpr double kFrameDt = 1.0 / 60.0;
constexpr int kWidth = 720, kHeight = 1280;

engine::GraphicsDevice* Device() {
    static std::unique_ptr<engine::GraphicsDevice> device =
        engine::GraphicsDevice::Create({.width = kWidth, .height = kHeight, .offscreen = true});
    return device.get();
}

// The loading scene's managers, then one mini-game's level in play, loaded again when a play has run
// its course so that the crowd stays near full.
class Play {
public:
    // game 1 or 5; bots is red light, green light's crowd size.
    Play(int game, int bots, bool draw) : game_(game) {
        engine::Log::SetConsole(false);
        engine::Database::SetCurrent(engine::Database::OpenInMemory());
        engine_ = std::make_unique<engine::Engine>();
        if (draw) {
            engine::Screen::SetSize(kWidth, kHeight);
            engine::TtfTextMeasurer::Install();
            if (engine::GraphicsDevice* device = Device()) {
                renderer_ = &engine_->Service<engine::RenderSystem>();
                renderer_->Attach(device);
            }
        }
        RegisterCoreScenes();
        if (game == 1) {
            Game1::RegisterScenes();
            engine::SceneTable::Register(Game1::kSceneIndex, Game1::kSceneName, [bots](engine::Scene& s) {
                Game1::BuildRedGreenLightCrowd(s, bots);
            });
        } else {
            engine::SceneTable::Register(Game5::kSceneIndex, Game5::kSceneName, Game5::BuildTugOfWarScene);
        }
        engine::SceneManager::LoadScene(kLoadingSceneIndex);
        GameConfig::I()->SetGameSceneIDs({game == 1 ? Game1::kSceneIndex : Game5::kSceneIndex});
        NewPlay();
    }
    ~Play() {
        if (renderer_) renderer_->Detach();
        engine_.reset();
        engine::SceneTable::Clear();
        ServiceHooks::Reset();
        engine::Database::CloseCurrent();
        engine::Text::SetMeasurer(nullptr);
        engine::Log::SetConsole(true);
    }
    bool drawing() const { return renderer_ != nullptr; }
    // Draw calls of the last frame: the world's colour and shadow passes and the UI's.
    int draws() const {
        return renderer_->stats().drawCalls + renderer_->stats().shadowDrawCalls + renderer_->uiDrawCalls();
    }

    void NewPlay() {
        if (game_ == 1) {
            engine::SceneManager::LoadScene(Game1::kSceneIndex);
            Frames(2);
            engine::Object::FindObjectOfType<Game1::PanelBegin>()->MoveToPlay();
            Frames(100);  // the camera's blend and the 1.5 s before play begins
            UiManager::instance->timeCountDown = 1e6f;
        } else {
            engine::SceneManager::LoadScene(Game5::kSceneIndex);
            Frames(2);
            GameMaster::I()->StartGame();
            Frames(2);
        }
        frames_ = 0;
    }
    // One frame of play (tug of war taps five times a second); a fresh play when this one is spent.
    void Frame() {
        if (game_ == 5 && frames_ % 12 == 0)
            engine::Input::system().Queue(engine::InputEvent::Down(0, {540, 960}));
        if (game_ == 5 && frames_ % 12 == 1)
            engine::Input::system().Queue(engine::InputEvent::Up(0, {540, 960}));
        engine_->Frame(kFrameDt);
        if (renderer_) glFinish();
        ++frames_;
    }
    bool Spent() const { return frames_ >= (game_ == 1 ? 60 * 15 : 60 * 12); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(kFrameDt);
    }

private:
    int game_;
    std::unique_ptr<engine::Engine> engine_;
    engine::RenderSystem* renderer_ = nullptr;
    int frames_ = 0;
};

void Refresh(benchmark::State& state, Play& play) {
    if (!play.Spent()) return;
    state.PauseTiming();
    play.NewPlay();
    state.ResumeTiming();
}

void Headless(benchmark::State& state, int game, int bots) {
    Play play(game, bots, false);
    for (auto _ : state) {
        play.Frame();
        Refresh(state, play);
    }
}

// Every frame timed on its own, so the slow ones show in the 99th percentile.
void Drawn(benchmark::State& state, int game) {
    Play play(game, Game1::kBotCount, true);
    if (!play.drawing()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    std::vector<double> ms;
    // CPU time of every thread of the process (the rasteriser's too): what a frame costs on a loaded machine.
    auto cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
    };
    double cpuMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = cpu();
        play.Frame();
        cpuMs += cpu() - c0;
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        Refresh(state, play);
    }
    if (ms.empty()) return;
    state.counters["cpu_all_ms"] = cpuMs / static_cast<double>(ms.size());
    state.counters["draws"] = play.draws();
    double sum = 0;
    for (double m : ms) sum += m;
    std::sort(ms.begin(), ms.end());
    state.counters["mean_ms"] = sum / static_cast<double>(ms.size());
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

void BM_Game1Headless(benchmark::State& state) {
    Headless(state, 1, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Game1Headless)
    ->ArgName("bots")
    ->Arg(0)
    ->Arg(10)
    ->Arg(35)
    ->Arg(70)
    ->Unit(benchmark::kMicrosecond);
void BM_Game5Headless(benchmark::State& state) {
    Headless(state, 5, 0);
}
BENCHMARK(BM_Game5Headless)->Unit(benchmark::kMicrosecond);
void BM_Game1Drawn(benchmark::State& state) {
    Drawn(state, 1);
}
BENCHMARK(BM_Game1Drawn)->Unit(benchmark::kMillisecond)->MinTime(3.0);
void BM_Game5Drawn(benchmark::State& state) {
    Drawn(state, 5);
}
BENCHMARK(BM_Game5Drawn)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Kept out of line so that callgrind can count it alone.
[[gnu::noinline]] void RunCountedFrames(Play& play, int frames) {
    for (int i = 0; i < frames; ++i) play.Frame();
}

// "game1:600", "game1/70:600" or "game5:600".
int RunForCount(const std::string& what) {
    int game = 0, bots = Game1::kBotCount, frames = 0;
    if (std::sscanf(what.c_str(), "game%d/%d:%d", &game, &bots, &frames) != 3) {
        bots = Game1::kBotCount;
        if (std::sscanf(what.c_str(), "game%d:%d", &game, &frames) != 2) {
            std::fprintf(stderr, "FIFTEEN_FRAMECOST: expected game1:N, game1/BOTS:N or game5:N, got \"%s\"\n",
                         what.c_str());
            return 2;
        }
    }
    if ((game != 1 && game != 5) || frames <= 0) {
        std::fprintf(stderr, "FIFTEEN_FRAMECOST: no such run \"%s\"\n", what.c_str());
        return 2;
    }
    Play play(game, bots, false);
    RunCountedFrames(play, frames);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* what = std::getenv("FIFTEEN_FRAMECOST")) return RunForCount(what);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
