#include <gtest/gtest.h>

#include "engine/mesh/RenderSettings.h"
#include "tests/game/game14_hideandseek/HideAndSeekFixture.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace {

using fifteen::testing::HideAndSeekFixture;
using fifteen::testing::PanelScreenshotFixture;

// Offscreen frames of the scene at 9:16, kept in the build's artefacts folder to look at.
class HideAndSeekScreenshotTest : public HideAndSeekFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        HideAndSeekFixture::SetUp();
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        renderer_->drawing = false;
    }
    void TearDown() override {
        TearDownRender();
        engine::RenderSettings::Reset();
        HideAndSeekFixture::TearDown();
    }
    void Shoot(const std::string& name) {
        renderer_->DrawFrame();
        EXPECT_GT(DistinctColours(), 20) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(HideAndSeekScreenshotTest, LobbyCountSearchAndWin) {
    Boot();
    StepSeconds(1.0);
    Shoot("game14_lobby");
    TapButton("BtnStart");
    Step();
    Steer({0, 1}, 2.0);
    Shoot("game14_count");
    RunUntil([] { return !Counting(); }, 20);
    StepSeconds(3.0);
    Shoot("game14_search");
}

}  // namespace
