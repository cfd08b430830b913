#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/math/MathTypes.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineFixture.h"

namespace fifteen::testing {

// An engine with the renderer drawing offscreen at a small size. One GL context serves the whole
// program; tests are skipped, saying why, when none can be made here.
class RenderFixture : public EngineFixture {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    engine::RenderSystem& renderer() { return *renderer_; }
    // The pixel at (x, y) of the last frame, y up from the bottom.
    engine::Color PixelAt(int x, int y) const;
    // Writes the last frame to $FIFTEEN_TEST_SHOTS/<name>.png when that variable is set (for looking at).
    void Keep(const std::string& name) const;

    int width = 180;
    int height = 320;

private:
    static inline std::unique_ptr<engine::GraphicsDevice> device_;
    static inline bool tried_ = false;
    engine::RenderSystem* renderer_ = nullptr;
    std::vector<std::uint8_t> pixels_;
    friend class FrameReader;

protected:
    // Runs a frame and reads it back.
    void Draw(int frames = 1);
};

}  // namespace fifteen::testing
