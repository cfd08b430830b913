/*
 * Plays one mingle from the lobby to the black fade and saves a picture at each stage, with rough
 * colour checks in place of exact image comparison. Steps run with drawing off, and a frame is
 * rendered only when a picture or a colour reading is wanted. The stages follow one another in a
 * single run, so the waits between them decide what each picture shows.
 */
#include <gtest/gtest.h>

#include "engine/mesh/RenderSettings.h"
#include "tests/game/game15_mingle/MingleFixture.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace {

using fifteen::testing::MingleFixture;
using fifteen::testing::PanelScreenshotFixture;

// Offscreen frames of the scene at 9:16, reached by a player's taps and drags, kept in the build's
// artefacts folder to look at.
class MingleScreenshotTest : public MingleFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        MingleFixture::SetUp();
        // The game fixture is set up first; without a graphics context the test is skipped rather
        // than failed.
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        renderer_->drawing = false;
    }
    void TearDown() override {
        TearDownRender();
        // These settings are global, so they are reset to keep this scene's look out of later
        // tests.
        engine::RenderSettings::Reset();
        MingleFixture::TearDown();
    }
    void Shoot(const std::string& name) {
        renderer_->DrawFrame();
        EXPECT_GT(DistinctColours(), 20) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
    // The mean colour of the frame last drawn, each channel from 0 to 1.
    engine::Vector3 MeanColour() const {
        const auto pixels = renderer_->ReadFrame();
        double sum[3] = {0, 0, 0};
        // Four bytes make a pixel; the fourth is left out of the sums.
        const std::size_t n = pixels.size() / 4;
        for (std::size_t i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c) sum[c] += pixels[i * 4 + static_cast<std::size_t>(c)];
        return {static_cast<float>(sum[0] / n / 255), static_cast<float>(sum[1] / n / 255),
                static_cast<float>(sum[2] / n / 255)};
    }
};

TEST_F(MingleScreenshotTest, LobbyTurnDoorsRunFadeAndJudgement) {
    Boot();
    StepSeconds(1.0);
    Shoot("game15_lobby");
    TapButton("BtnStart");
    StepSeconds(3.0);
    ASSERT_TRUE(Rooms().roomRotation->IsTurning());
    Shoot("game15_turning_ring");
    ASSERT_TRUE(WaitForRun());
    StepSeconds(0.4);
    Shoot("game15_doors_open");
    EXPECT_EQ(Control().numberRequirementView->numberText->text,
              std::to_string(Game15::Game15Control::targetMingle));
    StepSeconds(0.6);  // the hall light at its reddest
    renderer_->DrawFrame();
    const engine::Vector3 red = MeanColour();
    Shoot("game15_red_light");
    EXPECT_GT(red.x, red.z) << "the hall glows red";
    ASSERT_TRUE(RunInto(Special(0)));
    Shoot("game15_in_room");
    RunUntil([] { return Control().passText->activeSelf(); }, 20);
    Shoot("game15_judgement");
    // Waits for the overlay to be over nine tenths opaque, so the dark reading below is not taken
    // too early.
    RunUntil([] { return Control().blackFlash->image->color.a > 0.9f; }, 5);
    renderer_->DrawFrame();
    const engine::Vector3 black = MeanColour();
    Shoot("game15_black_fade");
    EXPECT_LT(black.x + black.y + black.z, 0.3f) << "the screen goes black between mingles";
}

}  // namespace
