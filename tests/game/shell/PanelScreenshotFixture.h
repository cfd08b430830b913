#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Screen.h"
#include "engine/mesh/RenderSettings.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/Text.h"

namespace fifteen::testing {

// Draws offscreen at a 9:16 size and keeps screenshots in the build tree's artefacts folder
// ($FIFTEEN_ARTEFACTS overrides it). Mix it into a fixture: SetUpRender() in SetUp (it skips the
// test when no GL context can be made) or SetUpOptionalRender(), TearDownRender() in TearDown.
class PanelScreenshotFixture {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    bool SetUpRender() {
        if (!Device()) return false;
        engine::Screen::SetSize(kWidth, kHeight);
        renderer_ = &engine::Engine::Get().Service<engine::RenderSystem>();
        renderer_->samples = 4;
        if (!renderer_->Attach(Device().get())) return false;
        engine::TtfTextMeasurer::Install();
        return true;
    }
    // For a test that holds without a picture too: draws when a GL context can be made, else leaves
    // renderer_ null for Shoot-style helpers to skip.
    void SetUpOptionalRender() {
        if (SetUpRender())
            renderer_->drawing = false;
        else
            renderer_ = nullptr;
    }
    // Also puts back the scene-wide light and fog the drawn scene set.
    void TearDownRender() {
        if (renderer_) renderer_->Detach();
        renderer_ = nullptr;
        engine::RenderSettings::Reset();
        engine::Text::SetMeasurer(nullptr);
        engine::Screen::SetSize(1080, 1920);
    }

    static std::filesystem::path ArtefactsDir() {
        if (const char* dir = std::getenv("FIFTEEN_ARTEFACTS")) return dir;
        std::error_code ec;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec ? std::filesystem::temp_directory_path() / "artefacts"
                  : exe.parent_path().parent_path() / "artefacts";
    }

    // Saves the last frame as <name>.png; returns its path (empty when it could not be written).
    std::string Save(const std::string& name) {
        std::error_code ec;
        std::filesystem::create_directories(ArtefactsDir(), ec);
        const std::string path = (ArtefactsDir() / (name + ".png")).string();
        return renderer_->SaveScreenshot(path) ? path : std::string();
    }

    // Distinct colours in a coarse sample of the last frame: a blank frame has one.
    int DistinctColours() const {
        const auto pixels = renderer_->ReadFrame();
        std::set<unsigned> seen;
        const int w = renderer_->frameWidth(), h = renderer_->frameHeight();
        for (int y = 0; y < h; y += 7)
            for (int x = 0; x < w; x += 7) {
                const auto* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                         static_cast<std::size_t>(x)) *
                                        4];
                seen.insert((unsigned(p[0]) >> 3) << 10 | (unsigned(p[1]) >> 3) << 5 | (unsigned(p[2]) >> 3));
            }
        return static_cast<int>(seen.size());
    }

    engine::RenderSystem* renderer_ = nullptr;

private:
    static std::unique_ptr<engine::GraphicsDevice>& Device() {
        static std::unique_ptr<engine::GraphicsDevice> device =
            engine::GraphicsDevice::Create({.width = kWidth, .height = kHeight, .offscreen = true});
        return device;
    }
};

}  // namespace fifteen::testing
