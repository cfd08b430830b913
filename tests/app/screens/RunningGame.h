#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Rect.h"
#include "engine/core/Core.h"
#include "engine/math/MathTypes.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class RenderSystem;
}  // namespace engine

namespace fifteen::testing {

// The whole game as the app runs it (loading scene, services and their stand-ins, the scene table), in
// this process on the manual clock, drawn offscreen at a phone's size. A test plays it by taps on the
// screen and looks at the frames it draws. Positions are screen pixels, y up.
class RunningGame : public ::testing::Test {
protected:
    void TearDown() override;

    // Launches at width x height with these remote values (a JSON object, as the server holds them)
    // and stand-in scenario; false (the test is skipped) where no GL context can be made.
    bool Launch(int width, int height, const std::string& remoteJson = "{}",
                const std::string& scenarioJson = "{}");
    // Runs until the level scene at `sceneIndex` is on screen and takes taps: no app-open ad over it
    // and the switching overlay gone. False when it never comes.
    bool ArriveInLobby(int sceneIndex);

    void Step(int frames = 1);
    // One frame of `dt` seconds, as a device's clock gives it.
    void Frame(double dt);
    void Seconds(double seconds);
    bool RunUntil(const std::function<bool()>& done, double seconds);

    void Tap(engine::Vector2 point);
    // Presses at `from`, moves to `to` over `frames` frames, holds a moment, lifts.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 20);
    // The active button of that name, where a player sees it; fails the test when there is none.
    engine::RectTransform* Button(const std::string& name);
    void TapButton(const std::string& name);

    // Draws a frame and keeps it for Pixel(); saves it as <name>.png among the build's artefacts.
    void Draw(const std::string& name);
    // The colour of the last drawn frame at a screen point.
    engine::Color Pixel(engine::Vector2 point) const;
    // Distinct colours (coarsely binned) in a box of the last drawn frame.
    int DistinctColours(const engine::Rect& box, int stride = 3) const;
    // The share of a box's pixels within `tolerance` of a colour.
    float ShareOf(const engine::Rect& box, engine::Color colour, int tolerance = 24) const;

    int width() const { return width_; }
    int height() const { return height_; }
    static int ActiveScene();
    engine::LogCapture& log() { return *log_; }
    engine::RenderSystem& renderer() { return *renderer_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::LogCapture> log_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::GraphicsDevice> device_;
    engine::RenderSystem* renderer_ = nullptr;
    std::vector<std::uint8_t> frame_;
    int width_ = 0, height_ = 0;
};

}  // namespace fifteen::testing
