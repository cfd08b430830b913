/*
 * Takes pictures of hide and seek in the lobby, during the count, near the seeker's cone, beside a
 * caged hider and after a win. The finger-driven helpers of the game fixture bring the player to
 * each scene, and Shoot then draws, checks and saves a single frame. The game fixture is set up
 * before rendering and torn down after it.
 */
#include <gtest/gtest.h>

#include "game/minigames/game14_hideandseek/HideAndSeekTuning.h"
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
        HideAndSeekFixture::TearDown();
    }
    void Shoot(const std::string& name) {
        // Stepping leaves drawing switched off, so the picture is drawn here, from the state the
        // last step left.
        renderer_->DrawFrame();
        EXPECT_GT(DistinctColours(), 20) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(HideAndSeekScreenshotTest, LobbyCountConeAndACagedHider) {
    Boot();
    StepSeconds(1.0);
    Shoot("game14_lobby");
    TapButton("BtnStart");
    Step();
    // Off to the side while the seeker counts.
    Drive([] { return engine::Vector3{-7.f, 0, -9.f}; }, [] { return false; }, 2.0);
    // The drive never reports done and uses its full two seconds, so this confirms that the count
    // is still on.
    ASSERT_TRUE(Counting());
    Shoot("game14_count");
    RunUntil([] { return !Counting(); }, 20);
    // Up to the cover nearest the seeker, to watch its cone.
    ASSERT_TRUE(Drive(
        [] { return Seeker().transform()->position(); },
        [] { return Distance2(Player().transform()->position(), Seeker().transform()->position()) < 64.f; },
        20));
    // Distance2 is squared, so the limit of 64 above stops the approach within 8 units of the
    // seeker.
    Shoot("game14_cone");
    // Away again until a hider is caged, then over to it.
    const auto caged = [] {
        for (int i = 0; i < Game14::HideAndSeekTuning::kHiders; ++i)
            if (Hider(i).IsCaged()) return &Hider(i);
        // The cast gives both returns the same pointer type, without which the lambda's return
        // type couldn't be deduced.
        return static_cast<Game14::PlayerAIController*>(nullptr);
    };
    ASSERT_TRUE(EvadeUntil([&] { return caged() != nullptr; }, 30));
    Game14::PlayerAIController* prisoner = caged();
    Drive([prisoner] { return prisoner->transform()->position(); },
          [prisoner] {
              // Squared again: 16 means within 4 units of the prisoner.
              return Distance2(Player().transform()->position(), prisoner->transform()->position()) < 16.f;
          },
          10);
    Shoot("game14_caged");
}

TEST_F(HideAndSeekScreenshotTest, TheWinAfterKeepingOutOfSight) {
    Boot();
    TapButton("BtnStart");
    Step();
    EvadeFor(60);
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    StepSeconds(1.0);
    Shoot("game14_win");
}

}  // namespace
