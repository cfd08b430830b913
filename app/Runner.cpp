#include "app/Runner.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/data/Database.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/render/WindowEvents.h"
#include "game/services/Bootstrap.h"

namespace fifteen::app {
namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;
constexpr double kHeadlessDefaultSeconds = 10.0;

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Writes each screenshot once, at the first frame that ends at or after its time.
class Screenshots {
public:
    explicit Screenshots(std::vector<Options::Shot> shots) : shots_(std::move(shots)) {
        std::stable_sort(shots_.begin(), shots_.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    }
    void Take(double elapsed, engine::RenderSystem* renderer) {
        while (next_ < shots_.size() && shots_[next_].at <= elapsed + 1e-9) {
            const auto& shot = shots_[next_++];
            if (!renderer || !renderer->attached()) {
                engine::Log::Warning("Screenshot: this run has no OpenGL context to draw with; ", shot.file,
                                     " is not written");
                continue;
            }
            // No frame ran (a full-screen ad pauses the game): the picture is the game as it stands.
            const bool paused = engine::Engine::Get().paused();
            if (paused || renderer->framesDrawn() == 0) renderer->DrawFrame();
            if (renderer->SaveScreenshot(shot.file))
                engine::Log::Info("Screenshot: ", shot.file, " at ", elapsed, " s", paused ? " (the game is paused)" : "");
        }
    }
    // A shot falls due in the frame that ends at `elapsed`.
    bool Due(double elapsed) const { return next_ < shots_.size() && shots_[next_].at <= elapsed + 1e-9; }
    void Missed(double elapsed) const {
        for (std::size_t i = next_; i < shots_.size(); ++i)
            engine::Log::Warning("Screenshot: the run ended at ", elapsed, " s, before ", shots_[i].at, " s; ",
                                 shots_[i].file, " is not written");
    }

private:
    std::vector<Options::Shot> shots_;
    std::size_t next_ = 0;
};

int RunHeadless(engine::Engine& engine, const Options& options) {
    auto& renderer = engine.Service<engine::RenderSystem>();
    std::unique_ptr<engine::GraphicsDevice> device;
    // A run without screenshots draws nothing, so it needs no context at all.
    if (!options.noRender && !options.screenshots.empty()) {
        device = engine::GraphicsDevice::Create({.width = options.width, .height = options.height, .offscreen = true});
        if (!device) engine::Log::Warning("Renderer: no OpenGL context; running without drawing");
    }
    engine::Screen::SetSize(options.width, options.height);
    if (device) {
        device->SetOffscreenSize(options.width, options.height);
        renderer.Attach(device.get());
    }

    // Only the frames that are captured are drawn: nothing on screen depends on the frames before
    // (trails and visibility run without drawing), and a headless minute stays quick.
    Screenshots shots(options.screenshots);
    const double seconds = options.seconds.value_or(kHeadlessDefaultSeconds);
    double elapsed = 0;
    while (elapsed + 1e-9 < seconds && !engine.quitRequested()) {
        renderer.drawing = renderer.attached() && shots.Due(elapsed + kHeadlessFrame);
        engine.Frame(kHeadlessFrame);
        fifteen::services::PumpDevice();
        engine::Database::FlushCurrent();
        elapsed += kHeadlessFrame;
        shots.Take(elapsed, &renderer);
    }
    shots.Missed(elapsed);
    renderer.Detach();
    return 0;
}

int RunWindow(engine::Engine& engine, const Options& options, std::unique_ptr<engine::GraphicsDevice> device) {
    auto& renderer = engine.Service<engine::RenderSystem>();
    auto& input = engine.Service<engine::InputSystem>();
    engine::Screen::SetSize(device->width(), device->height());
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(device->window()), &dpi, nullptr, nullptr) == 0 && dpi > 0)
        engine::Screen::SetDpi(dpi);
    renderer.Attach(device.get());
    renderer.drawing = !options.noRender;
    // A window is for a person: sound goes to the real device when there is one.
    engine.Service<engine::AudioSystem>().OpenDevice();

    engine::WindowEvents events;
    Screenshots shots(options.screenshots);
    const double seconds = options.seconds.value_or(1e300);
    double elapsed = 0;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto at = [start](Clock::time_point t) { return std::chrono::duration<double>(t - start).count(); };
    // A stall (a debugger, a dragged window) is not replayed as game time, nor a new scene's loading.
    engine::FrameClock clock(0);
    while (!engine.quitRequested() && elapsed + 1e-9 < seconds) {
        const auto changes = events.Pump(input, *device);
        if (changes.quit) {
            engine.RequestQuit();
            break;
        }
        if (changes.minimised) engine.SetPaused(*changes.minimised);
        if (changes.focused) engine.SetFocus(*changes.focused);
        if (changes.resized) {
            device->RefreshSize();
            engine::Screen::SetSize(device->width(), device->height());
        }
        const auto now = Clock::now();
        const double dt = clock.Tick(at(now));
        engine.Frame(dt);
        if (renderer.loadedThisFrame()) clock.SkipTo(at(Clock::now()));
        fifteen::services::PumpDevice();
        engine::Database::FlushCurrent();
        elapsed += dt;
        shots.Take(elapsed, &renderer);
        if (engine.paused()) {
            // Minimised: wait for the window to come back rather than spin.
            SDL_WaitEventTimeout(nullptr, 100);
        } else {
            // Vsync paces the loop at the display's rate; below that, or without it, sleep to the target.
            const int fps = std::max(1, engine::Time::targetFrameRate());
            if (!device->vsync() || options.noRender || fps < 55)
                std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)));
        }
    }
    shots.Missed(elapsed);
    renderer.Detach();
    return 0;
}

}  // namespace

int RunFrames(engine::Engine& engine, const Options& options) {
    // Text is laid out with the fonts it is drawn with, also when nothing is drawn.
    engine::TtfTextMeasurer::Install();
    if (!options.inputFile.empty()) engine.Service<engine::InputSystem>().LoadScript(options.inputFile);

    if (!options.headless && HasDisplay()) {
        auto device = engine::GraphicsDevice::Create({.width = options.width, .height = options.height});
        if (device) return RunWindow(engine, options, std::move(device));
        engine::Log::Warning("Renderer: no window can be opened; running headless");
    }
    return RunHeadless(engine, options);
}

}  // namespace fifteen::app
