/*
 * Gives a test a renderer on a shared offscreen device and a copy of the last frame to read pixels
 * from. SetUp attaches the renderer, Draw fills the copy and TearDown detaches again.
 */
#include "tests/engine/render/RenderFixture.h"

#include <cstdlib>

#include "engine/core/Screen.h"

namespace fifteen::testing {

void RenderFixture::SetUpTestSuite() {
    if (tried_) return;
    // Set before the attempt, so a failed creation is not repeated for every suite.
    tried_ = true;
    device_ = engine::GraphicsDevice::Create({.width = 64, .height = 64, .offscreen = true});
}

void RenderFixture::TearDownTestSuite() {}

void RenderFixture::SetUp() {
    EngineFixture::SetUp();
    // Leaves this function with the renderer still null, which is why TearDown checks it.
    if (!device_) GTEST_SKIP() << "no OpenGL 3.3 context can be created on this machine";
    engine::Screen::SetSize(width, height);
    renderer_ = &engine().Service<engine::RenderSystem>();
    renderer_->samples = 1;
    ASSERT_TRUE(renderer_->Attach(device_.get()));
}

void RenderFixture::TearDown() {
    if (renderer_) renderer_->Detach();
    renderer_ = nullptr;
    EngineFixture::TearDown();
}

void RenderFixture::Draw(int frames) {
    Step(frames);
    pixels_ = renderer_->ReadFrame();
}

engine::Color RenderFixture::PixelAt(int x, int y) const {
    const int w = renderer_->frameWidth();
    // Also covers a read before the first Draw, when there are no pixels yet.
    if (x < 0 || y < 0 || x >= w || y >= renderer_->frameHeight() || pixels_.empty()) return engine::Color::Clear();
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void RenderFixture::Keep(const std::string& name) const {
    if (const char* dir = std::getenv("FIFTEEN_TEST_SHOTS")) renderer_->SaveScreenshot(std::string(dir) + "/" + name + ".png");
}

}  // namespace fifteen::testing
