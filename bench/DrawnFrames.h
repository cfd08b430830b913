#pragma once

// Frames of a level drawn offscreen at 720 x 1280 (software GL on a machine without a GPU), for the
// mini-games' benchmarks of a drawn frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/LevelBench.h"
#include "engine/core/Screen.h"
#include "engine/render/Gl.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/Text.h"

class DrawnFrames {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    // Times whole frames of play, each drawn and finished; skipped without an OpenGL context.
    static void Time(benchmark::State& state, LevelBench::Options options) {
        engine::GraphicsDevice* device = Device();
        if (!device) {
            state.SkipWithError("no OpenGL context");
            return;
        }
        engine::Screen::SetSize(kWidth, kHeight);
        engine::TtfTextMeasurer::Install();
        {
            LevelBench level(std::move(options));
            auto& renderer = level.engine().Service<engine::RenderSystem>();
            renderer.Attach(device);
            for (auto _ : state) {
                level.Frame();
                glFinish();
                level.Refresh(state);
            }
            state.counters["draws"] = renderer.stats().drawCalls + renderer.uiDrawCalls();
            renderer.Detach();
        }
        engine::Text::SetMeasurer(nullptr);
        engine::Screen::SetSize(1080, 1920);
    }

private:
    static engine::GraphicsDevice* Device() {
        static std::unique_ptr<engine::GraphicsDevice> device =
            engine::GraphicsDevice::Create({.width = kWidth, .height = kHeight, .offscreen = true});
        return device.get();
    }
};
