/*
 * Drives the balance mini-game with simulated taps and fixed time steps, and checks what the
 * player sees and how the game ends. One balance value decides the outcome: 0.5 is upright, and
 * drifting close to either end makes the walker fall. The tests read that value and the walker's
 * position straight from the player object. Where a test depends on an exact balance, it first
 * sets the random drift to zero.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "game/core/Static.h"
#include "game/minigames/game10_balance/BoosterSpeedUp.h"
#include "game/minigames/game10_balance/BoosterSpeedUpIngame.h"
#include "game/minigames/game10_balance/CameraControl.h"
#include "tests/game/game10_balance/BalanceFixture.h"

namespace {

using fifteen::testing::BalanceFixture;

class BalancePlayTest : public BalanceFixture {};

TEST_F(BalancePlayTest, SteadyTapsOnTheBrightSideCrossTheBridge) {
    BootAndStart();
    ASSERT_TRUE(Playing());
    TapTheBrightSide(40, 5);
    StepSeconds(1.2);
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin) << "balance " << Player()._currentVal;
    EXPECT_GE(Z(), Player()._rangleBridge.y);
    EXPECT_FALSE(Game10::CameraControl::I()->_isFollow);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
}

// Times count from the first frame on which the walker is no longer active. The revive offer is
// absent at 0.45 s and shown by 1.05 s, the body has reached its lowest point by 1.65 s, and the
// splash has sounded by 2.05 s.
TEST_F(BalancePlayTest, WithoutTapsTheWalkerFallsIntoTheRiverInTheFallsOrder) {
    BootAndStart();
    RunUntil([] { return !Player()._isActive; }, 40);
    const float val = Player()._currentVal;
    ASSERT_TRUE(val >= 0.9f || val <= 0.1f);
    // The check above leaves only values near the two ends, so 0.5 separates them: 0.92 falls to x
    // = 1.5 and 0.08 to x = -1.5.
    const bool right = val >= 0.5f;
    // Every step counts real time from the fall.
    StepSeconds(0.45);
    EXPECT_EQ(revive->shows, 0);
    StepSeconds(0.6);
    EXPECT_EQ(revive->shows, 1);
    StepSeconds(0.6);
    const engine::Vector3 at = Player().transform()->position();
    EXPECT_NEAR(at.x, right ? 1.5f : -1.5f, 0.01f);
    EXPECT_NEAR(at.y, -3.f, 0.01f);
    EXPECT_EQ(Plays("Fx_Splash"), 0);
    StepSeconds(0.4);
    EXPECT_EQ(Plays("Fx_Splash"), 1);
    EXPECT_EQ(Plays("Fx_Scream"), 1);
    Master()->GameOver();
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
}

TEST_F(BalancePlayTest, AReviveStandsTheWalkerOnTheBridgeWithStrongerTapsAndNothingOfTheFall) {
    BootAndStart();
    RunUntil([] { return !Player()._isActive; }, 40);
    StepSeconds(1.1);
    ASSERT_EQ(revive->shows, 1);
    const float z = Z();
    // Read before the revive is accepted, because accepting it multiplies this field by 1.2.
    const float tap = Player()._speedChangeDirTap;
    // Revived before the fall's move and splash have run their course.
    revive->Accept();
    Step();
    EXPECT_NEAR(Player().transform()->position().x, 0.f, 0.01f);
    EXPECT_NEAR(Player().transform()->position().y, 0.f, 0.01f);
    EXPECT_NEAR(Z(), z, 0.2f);
    EXPECT_NEAR(Player()._currentVal, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(Player()._speedChangeDirTap, tap * 1.2f);
    // The revive came about 1.1 s into the fall, so this wait runs to about 2.6 s, past the 2.05 s
    // by which a splash still pending would have been heard.
    StepSeconds(1.5);
    EXPECT_NEAR(Player().transform()->position().y, 0.f, 0.01f) << "the fall's move was killed";
    EXPECT_EQ(Plays("Fx_Splash"), 0) << "the fall's splash was cancelled";
    TapTheBrightSide(40, 5);
    StepSeconds(1.2);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
}

TEST_F(BalancePlayTest, TheGaugeTheButtonsAndTheLeanFollowTheBalance) {
    BootAndStart();
    Game10::PanelInGame& panel = *Control().MyPanelInGame();
    struct Case {
        float val;
        float needle;
        bool leftBright;
        float lean;
    };
    // The needle turns by (0.5 - val) * 160 degrees and the body by (0.5 - val) * 25, so 0.25
    // gives 40 and 6.25. At exactly 0.5 the left button is the bright one.
    const Case cases[] = {{0.5f, 0.f, true, 0.f}, {0.25f, 40.f, false, 6.25f}, {0.75f, -40.f, true, -6.25f}};
    Player()._speedChangeDirRandom = 0.f;
    for (const Case& c : cases) {
        Player()._currentVal = c.val;
        Step();
        float angle = panel._pointBar->localEulerAngles().z;
        // The angle is read in the range 0 to 360, so a needle at -40 arrives as 320 and has to be
        // folded back before it is compared.
        if (angle > 180.f) angle -= 360.f;
        EXPECT_NEAR(angle, c.needle, 0.01f) << c.val;
        EXPECT_EQ(panel.UITapLeft()->_isHighLight == Game10::TypeBool::True, c.leftBright) << c.val;
        float lean = Player().character->transform()->localEulerAngles().z;
        if (lean > 180.f) lean -= 360.f;
        EXPECT_NEAR(lean, c.lean, 0.05f) << c.val;
    }
}

TEST_F(BalancePlayTest, ATapAtTheMiddleOfTheScreenCountsAsTheRight) {
    BootAndStart();
    Player()._speedChangeDirRandom = 0.f;
    RunUntil([] { return Z() >= Player()._rangleBridge.x; }, 10);
    const float before = Player()._currentVal;
    Tap({static_cast<float>(engine::Screen::width()) * 0.5f, 300.f});
    EXPECT_GT(Player()._currentVal, before);
}

// The first booster is used from the lobby and the play is running one step later, so Boot() is
// enough here. The two factors compound: 1.15 * 1.15 = 1.3225, not 1.30.
TEST_F(BalancePlayTest, BothBoostersMultiplyTheWalkingSpeed) {
    Boot();
    const float speed = Player()._speedMove;
    engine::Object::FindObjectOfType<Game10::BoosterSpeedUp>()->Active();
    Step();
    ASSERT_TRUE(Playing());
    engine::Object::FindObjectOfType<Game10::BoosterSpeedUpIngame>()->Booster();
    EXPECT_NEAR(Player()._speedMove, speed * 1.15f * 1.15f, 1e-4f);
}

}  // namespace
