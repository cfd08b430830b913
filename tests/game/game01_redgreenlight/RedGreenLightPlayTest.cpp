/*
 * Plays whole rounds of the red light level, from the intro's tap to the result scene or the
 * revive offer. Run holds the forward key while a condition is true, which gives a player who
 * moves only on green; other tests push the on-screen stick or write the clock to force a shot.
 * The outcome is followed through the player's flags, the game state, the active scene, the stored
 * win flag and the logged events. Delays such as the celebration are checked from both sides, by
 * stepping just short of them and then waiting for the change.
 */
#include <gtest/gtest.h>

#include "game/minigames/game01_redgreenlight/BoosterSpeed.h"
#include "game/minigames/game01_redgreenlight/BoosterSpeedIngame.h"
#include "game/shell/boosters/UIButtonBooster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/game01_redgreenlight/RedGreenLightFixture.h"

namespace {

using fifteen::testing::RedGreenLightFixture;

class RedGreenLightPlayTest : public RedGreenLightFixture {
protected:
    // Pushes the on-screen stick up with a finger and holds it there.
    void PushStick() { DragAndHold({540, 400}, {540, 640}, 3); }
};

// First play on the short field, and a later one on the long field with the faster doll.
class MovingOnlyOnGreen : public RedGreenLightPlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MovingOnlyOnGreen, Wins) {
    const bool wonBefore = GetParam();
    // Stored before Boot, because the level settles its field and the doll's starting value as it
    // loads.
    engine::Prefs::SetInt(Game1Keys::kWinGame1, wonBefore ? 1 : 0);
    Boot();
    TapToPlay();
    EXPECT_EQ(Doll()->_startA, wonBefore ? 1.f : 0.6f);
    bool everMarked = false;
    // The first function is asked once per frame and pushes only on green. The second ends the run
    // at the win, and 50 s is the limit.
    const bool crossed = Run(
        [&] {
            // Gathered frame by frame, so a mark that was later cleared would still be noticed.
            everMarked |= Player()->isWillDie;
            return Green();
        },
        [] { return Player()->isWin; }, 50);
    ASSERT_TRUE(crossed) << "still " << Player()->transform()->position().z << " m along the field";
    EXPECT_FALSE(everMarked);
    EXPECT_GT(Ui()->timeCountDown, 0.f);

    // Stops 0.1 s short of the 7 s celebration, then allows 120 frames for the result scene to
    // appear.
    StepSeconds(6.9);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Playing) << "the celebration lasts 7 s";
    ASSERT_TRUE(StepUntil([] { return ActiveIndex() == kResultSceneIndex; }, 120));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
    StepSeconds(1);
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(Result()->_panelWin->activeInHierarchy());
    // The flag is now set after a first win too, and it is what gives the next play the long
    // field.
    EXPECT_EQ(engine::Prefs::GetInt(Game1Keys::kWinGame1, 0), 1);
    EXPECT_EQ(analytics->Count("Level_Completed"), 1);
    EXPECT_EQ(errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, MovingOnlyOnGreen, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LongFieldAfterAWin" : "FirstPlay"; });

TEST_F(RedGreenLightPlayTest, MovingOnRedIsShotAndDecliningTheReviveLoses) {
    Boot();
    TapToPlay();
    // Never pushes, so the player stands still until the red light begins.
    ASSERT_TRUE(Run([] { return false; }, [] { return Doll()->animcor; }, 10));
    // The first quarter second of red light is still safe.
    KeyDown(engine::Key::W);
    // 0.15 s stays inside the quarter second of grace even with the extra frame of the key press.
    StepSeconds(0.15);
    EXPECT_FALSE(Player()->isWillDie);
    Release();
    ASSERT_TRUE(StepUntil([] { return Doll()->isStartCountDie; }, 30));

    PushStick();
    ASSERT_TRUE(Player()->isWillDie);
    // Marked, the player still runs until the shot.
    const float z = Player()->transform()->position().z;
    // The shot has not come after 1.2 s, and the wait below gives it 30 more frames, about half a
    // second.
    StepSeconds(1.2);
    EXPECT_FALSE(Player()->isDie);
    EXPECT_GT(Player()->transform()->position().z, z + 3.f);
    TouchUp();
    ASSERT_TRUE(StepUntil([] { return Player()->isDie; }, 30));
    // Death turns the collider into a trigger; the revive test checks that it is turned back.
    EXPECT_TRUE(Player()->boxCollider->isTrigger());
    StepSeconds(0.2);
    EXPECT_FALSE(Ui()->_redWarning->activeSelf()) << "no warning once the player is shot";

    ASSERT_TRUE(StepUntil([] { return Offer()->IsCounting(); }, 60 * 3));
    EXPECT_FALSE(Player()->IsGameRun);
    const float frozen = Ui()->timeCountDown;
    StepSeconds(3);
    // Exact equality is right here, since a held clock must not change by even one frame.
    EXPECT_EQ(Ui()->timeCountDown, frozen) << "the countdown holds while the offer is open";
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Playing);

    // The game state stays Playing while the offer is open, and it is the refusal that turns the
    // death into a loss.
    Offer()->OnClickNothanks();
    ASSERT_TRUE(StepUntil([] { return ActiveIndex() == kResultSceneIndex; }, 120));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
    StepSeconds(1);
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(Result()->_panelLose->activeInHierarchy()) << "the result scene opens on the lose panel";
    EXPECT_FALSE(Result()->_panelWin->activeInHierarchy());
    EXPECT_EQ(analytics->Count("Level_Failed"), 1);
    // A loss must not set the win flag, or the next play would move to the long field.
    EXPECT_EQ(engine::Prefs::GetInt(Game1Keys::kWinGame1, 0), 0);
}

struct ReviveCase {
    const char* name;
    bool timedOut;
    // Used only when the time has not run out; after a time-out the clock is left as the game has
    // it.
    float leftWhenAccepted;
    // Ten seconds more than what was left: 0 becomes 10, and 12.5 becomes 22.5.
    float leftAfter;
};

class ReviveGivesTenSeconds : public RedGreenLightPlayTest, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(ReviveGivesTenSeconds, MoreOnTheClock) {
    const ReviveCase c = GetParam();
    Boot();
    TapToPlay();
    StepSeconds(0.5);
    EXPECT_EQ(Ui()->timershow->text, "49");
    if (c.timedOut) {
        // Three frames at 60 a second take 0.05 s, so the clock passes zero, and the display must
        // stop at 0 and not go negative.
        Ui()->timeCountDown = 0.02f;
        Step(3);
        EXPECT_EQ(Ui()->timershow->text, "0");
        EXPECT_TRUE(Player()->isWillDie);
    } else {
        // The player waits without moving until the window is open, so the push that follows
        // brings the mark. Letting go at once does not take it back.
        ASSERT_TRUE(Run([] { return false; }, [] { return Doll()->isStartCountDie; }, 10));
        PushStick();
        TouchUp();
    }
    ASSERT_TRUE(StepUntil([] { return Offer()->IsCounting(); }, 60 * 5));
    // Written once the offer is counting, because the clock is held then and the value is still
    // exact when the revive is accepted.
    if (!c.timedOut) Ui()->timeCountDown = c.leftWhenAccepted;

    AcceptRevive();
    EXPECT_FLOAT_EQ(Ui()->timeCountDown, c.leftAfter);
    EXPECT_TRUE(Player()->IsGameRun);
    EXPECT_FALSE(Player()->isDie);
    EXPECT_FALSE(Player()->boxCollider->isTrigger());
    StepSeconds(1);
    EXPECT_NEAR(Ui()->timeCountDown, c.leftAfter - 1.f, 0.05f) << "the clock runs again";
    // The old mark must be gone a second later, or the revived player would be shot again for the
    // same move.
    EXPECT_FALSE(Player()->isWillDie);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Playing);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReviveGivesTenSeconds,
                         ::testing::Values(ReviveCase{"AfterTheTimeRanOut", true, 0.f, 10.f},
                                           ReviveCase{"WithTwelveAndAHalfLeft", false, 12.5f, 22.5f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RedGreenLightPlayTest, WhenTheTimeRunsOutEveryoneOnTheFieldIsShot) {
    Boot();
    TapToPlay();
    Ui()->timeCountDown = 0.01f;
    // Two frames are more than the 0.01 s left, so the time-out has already happened.
    Step(2);
    EXPECT_TRUE(Player()->isWillDie);
    // Bots are given up at once, while the shots themselves land over the next two seconds.
    for (const AIPlayer* bot : Bots()) EXPECT_TRUE(bot->die || bot->win) << bot->gameObject()->name();
    StepSeconds(2);
    for (const AIPlayer* bot : Bots()) EXPECT_TRUE(bot->IsShot() || bot->win) << bot->gameObject()->name();
    StepSeconds(7);
    EXPECT_TRUE(Bots().empty()) << "the shot bots are cleared away";
}

// A second play of the level in the same run starts from its own display.
TEST_F(RedGreenLightPlayTest, TheSecondPlayInARunStartsToo) {
    Boot();
    TapToPlay();
    Ui()->timeCountDown = 0.01f;
    // Running out of time is a quick way to lose the first play and reach the result scene.
    ASSERT_TRUE(StepUntil([] { return Offer()->IsCounting(); }, 60 * 5));
    Offer()->OnClickNothanks();
    ASSERT_TRUE(StepUntil([] { return ActiveIndex() == kResultSceneIndex; }, 120));
    Master()->LoadGame(0);
    // Waits for the player and display as well as the scene, since the checks below use both.
    ASSERT_TRUE(StepUntil([] { return ActiveIndex() == Game1::kSceneIndex && Player() && Ui(); }, 120));
    StepSeconds(1);
    // The static instance must point at the new scene's display and not at the one from the first
    // play.
    EXPECT_EQ(Ui(), engine::Object::FindObjectOfType<UiManager>());
    TapToPlay();
    StepSeconds(1);
    EXPECT_LT(Ui()->timeCountDown, 49.5f);
    EXPECT_FALSE(Ui()->startpanel->activeSelf());
    EXPECT_TRUE(Ui()->gameplaypanel->activeSelf());
}

TEST_F(RedGreenLightPlayTest, SpeedBoostersBeforeAndDuringPlayMultiply) {
    Boot();
    // Read before either booster acts, so the final factor covers both.
    const float base = Player()->moveSpeed;
    // The offer lies over the intro's tap area: pressing it does not start the play.
    engine::Canvas::ForceUpdateCanvases();
    Tap(engine::Object::FindObjectOfType<UIButtonBooster>()->button->gameObject()->GetComponent<engine::RectTransform>()->screenPosition());
    // Play begins 1.5 s after the intro's tap, so 2 s is long enough to expose a tap that went
    // through to it.
    StepSeconds(2);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Lobby);
    engine::Object::FindObjectOfType<Game1::BoosterSpeed>(true)->Active();
    TapToPlay();
    EXPECT_FALSE(Master()->TypeStateGame() != TypeStateGame::Playing);
    engine::Object::FindObjectOfType<Game1::BoosterSpeedIngame>()->Booster();
    // The two boosts multiply: 1.15 times 1.15 is 1.3225, where adding them would give 1.30.
    EXPECT_FLOAT_EQ(Player()->moveSpeed, base * 1.15f * 1.15f);
    EXPECT_EQ(analytics->Last("Booster")->value, "1_RedGreenLight_IncreaseSpeed");
}

}  // namespace
