#include <gtest/gtest.h>

#include <cmath>

#include "engine/character/Humanoid.h"
#include "engine/math/VectorMath.h"
#include "game/minigames/game02_glassbridge/BoosterMagicStep.h"
#include "game/minigames/game02_glassbridge/BoosterMagicStepIngame.h"
#include "game/minigames/game02_glassbridge/EffectBreak.h"
#include "game/minigames/game02_glassbridge/GlassBridgeTuning.h"
#include "tests/game/game02_glassbridge/GlassBridgeFixture.h"

namespace {

using fifteen::testing::GlassBridgeFixture;
using Game2::StepObject;

class GlassBridgePlayTest : public GlassBridgeFixture {
protected:
    // Height of the hips bone rather than of the player's transform, so that it tells where the
    // limp body itself has gone.
    static float HipsY() {
        auto* humanoid = Player().character->gameObject()->GetComponent<engine::Humanoid>();
        return humanoid->bone(engine::HumanBone::Hips)->position().y;
    }
    static int BrokenGlasses() {
        int n = 0;
        for (int r = 0; r < Rows(); ++r)
            for (const auto& g : Row(r)->StepObjects()) n += g->IsBroken();
        return n;
    }
    // Adds up the lanes of all rows, one glass to a lane, so that it equals BrokenGlasses()
    // exactly when nothing is left standing.
    static int Glasses() {
        int n = 0;
        for (int r = 0; r < Rows(); ++r) n += Row(r)->NumberLane();
        return n;
    }
    // Runs until the clock has run out and the stand-in offer has opened.
    void RunOutOfTime() {
        // RunUntil returns the seconds it took, so a result below the limit means that the
        // condition was met in time.
        ASSERT_LT(RunUntil([this] { return revive->shows > 0; }, 30), 30);
    }
};

// The way a player plays: the start button, then the glasses just shown, one after another.
TEST_F(GlassBridgePlayTest, TappingTheGlassesJustShownWinsWithTheCameraFollowingThenFlyingToTheWinView) {
    UseShellRevive();
    Boot();
    TapButton("BtnStart");
    ASSERT_TRUE(Playing());
    WaitForReveal();
    engine::Transform* camera = engine::Camera::main()->transform();
    const float startZ = camera->position().z;
    // Taps rows 0, 1 and 2. The third landing is two row spacings past the first, which is the
    // least the camera must have travelled from its start.
    ASSERT_TRUE(CrossByTaps(0, 3));
    StepSeconds(1.0);
    EXPECT_GT(camera->position().z, startZ + 2 * Game2::GlassBridgeTuning::kRowSpacing)
        << "the camera follows";
    EXPECT_NEAR(camera->position().x, 0.f, 1e-3f) << "and stays on the centre line";

    ASSERT_TRUE(WinByTaps(3));
    EXPECT_EQ(Player().JumpStepCount(), Rows());
    // Read at the moment of the win, because the win view's z is an offset from where the camera
    // then was, while its x and y are absolute.
    const float cameraZ = camera->position().z;
    StepSeconds(0.5);
    const engine::Vector3 view = Game2::GlassBridgeTuning::kWinViewOffset;
    EXPECT_LT(engine::Vec3::Distance(camera->position(), {view.x, view.y, view.z + cameraZ}), 0.2f);
    EXPECT_TRUE(camera->GetChild(0)->gameObject()->activeSelf()) << "the camera's win effect";
    EXPECT_FALSE(Control()._doorObject->activeSelf()) << "the door opens";
    EXPECT_TRUE(Control()._effWin->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt(Game2::Game2Control::kLevelKey, 0), 1);
    ASSERT_LT(RunUntil([] { return InResultScene(); }, 8), 8);
    StepSeconds(1);
    EXPECT_TRUE(Result()->_panelWin->activeInHierarchy());
}

TEST_F(GlassBridgePlayTest, AWrongGlassFallsOpensTheOfferAndADeclineEndsOnTheLosePanel) {
    UseShellRevive();
    Boot();
    TapButton("BtnStart");
    WaitForReveal();
    // A bot could break the wrong glass of row 1 first. WrongGlass skips broken glasses and would
    // then have none to return on a row of two.
    StopBots();
    ASSERT_TRUE(CrossByTaps(0, 1));
    // CrossByTaps returns straight after its last tap, with the player still in the air, so the
    // landing has to be waited for before the next tap.
    ASSERT_TRUE(WaitForRow(1));
    StepObject* wrong = WrongGlass(1);
    TapGlass(wrong);
    StepSeconds(1.5);
    EXPECT_TRUE(wrong->IsBroken());
    EXPECT_TRUE(Limp());
    EXPECT_LT(HipsY(), -2.f) << "the player drops through the gap";
    ASSERT_TRUE(Offer()->IsCounting());
    const std::string frozen = Countdown();
    // Three seconds is several ticks of the clock, so a countdown still running would show another
    // number.
    StepSeconds(3);
    EXPECT_EQ(Countdown(), frozen) << "the clock holds while the offer is open";
    EXPECT_TRUE(Playing());

    TapButton("BtnNoThanks");
    ASSERT_LT(RunUntil([] { return InResultScene(); }, 8), 8);
    StepSeconds(1);
    EXPECT_TRUE(Result()->_panelLose->activeInHierarchy());
    EXPECT_EQ(analytics->Count("Level_Failed"), 1);
    EXPECT_EQ(engine::Prefs::GetInt(Game2::Game2Control::kLevelKey, 0), 0) << "a loss keeps the bridge";
}

TEST_F(GlassBridgePlayTest, TimeOutBeforeTheFirstJumpBreaksEveryGlassAndLosesOnceWithThePlayerAtTheStart) {
    StartAndReveal();
    RunOutOfTime();
    EXPECT_EQ(Countdown(), "0");
    EXPECT_EQ(BrokenGlasses(), Glasses());
    EXPECT_FALSE(Limp());
    EXPECT_LT(engine::Vec3::Distance(Player().transform()->position(), Player()._beginPosition), 1e-4f);
    // Time for a late second loss to show itself: the offer must have opened once only, and the
    // play must still be undecided.
    StepSeconds(3);
    EXPECT_EQ(revive->shows, 1);
    EXPECT_TRUE(Playing());
}

TEST_F(GlassBridgePlayTest, TimeOutAfterAFirstJumpMakesThePlayerFallAndLosesOnce) {
    StartAndReveal();
    // One landing puts the player on a glass, so that when the clock breaks them all there is
    // nothing left underfoot.
    ASSERT_TRUE(CrossByTaps(0, 1));
    RunOutOfTime();
    EXPECT_TRUE(Limp());
    EXPECT_EQ(BrokenGlasses(), Glasses());
    StepSeconds(3);
    EXPECT_EQ(revive->shows, 1);
    EXPECT_TRUE(Playing());
}

// A jump under way when the clock runs out must not land later and raise a second loss, which the
// open offer would take as final.
TEST_F(GlassBridgePlayTest, TheClockRunningOutKillsAJumpInFlight) {
    for (const bool wrong : {true, false}) {
        SCOPED_TRACE(wrong ? "to a wrong glass" : "to the true glass");
        StartAndReveal();
        StopBots();
        ASSERT_TRUE(CrossByTaps(0, 1));
        ASSERT_TRUE(WaitForRow(1));
        // Tap so that the clock ends while the player is in the air.
        ASSERT_LT(RunUntil([] { return Control()._currentTime == 1; }, 30), 30);
        // The clock shows 1 for one second. The tap comes 0.7 s into it and the check 0.2 s later,
        // so zero falls about 0.1 s after that, in mid-jump.
        StepSeconds(0.7);
        TapGlass(wrong ? WrongGlass(1) : TrueGlass(1));
        StepSeconds(0.2);
        ASSERT_TRUE(Player().IsJumping());
        StepSeconds(1.5);
        EXPECT_EQ(revive->shows, 1);
        EXPECT_TRUE(Playing()) << "still open to a revive";
        EXPECT_EQ(Control()._currentStep, 1) << "the jump never landed";
        revive->shows = 0;
        revive->present = true;
        // Each case needs a fresh scene, so the fixture is rebuilt by hand. Ending on SetUp leaves
        // it ready for the TearDown that the test framework runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(GlassBridgePlayTest, AMagicChargeSavesOneWrongGlass) {
    StartAndReveal();
    StopBots();
    Player().amountMagicStep = 1;
    ASSERT_TRUE(WaitForRow(0));
    StepObject* wrong = WrongGlass(0);
    // Counted before the tap, so that the check is for one more break sound and not for a total.
    const int breaks = Plays("Fx_GlassBreak");
    TapGlass(wrong);
    // Row 1 opening shows that the charge let the player land on the wrong glass and carry on.
    ASSERT_TRUE(WaitForRow(1));
    EXPECT_EQ(Plays("Fx_GlassBreak"), breaks + 1) << "it breaks with its sound";
    EXPECT_FALSE(engine::Object::FindObjectsOfType<Game2::EffectBreak>().empty()) << "and its shards";
    EXPECT_FALSE(wrong->IsBroken()) << "then stands again";
    EXPECT_EQ(wrong->_meshRenderer->sharedMaterial(), Control().MagicMat());
    EXPECT_EQ(Player().amountMagicStep, 0);
    EXPECT_FALSE(Player().IsDead());

    TapGlass(WrongGlass(1));
    StepSeconds(1.0);
    EXPECT_TRUE(Player().IsDead());
    EXPECT_EQ(revive->shows, 1);
    EXPECT_EQ(Player().amountMagicStep, 0) << "spent charges never go below none";
}

TEST_F(GlassBridgePlayTest, BoostersGiveCharges) {
    // Boot alone, without StartGame, because the booster itself has to start the play.
    Boot();
    auto* start = engine::Object::FindObjectOfType<Game2::BoosterMagicStep>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetName(), "AddMagicStep");
    start->Active();
    EXPECT_TRUE(Playing()) << "the start booster starts the play";
    EXPECT_EQ(Player().amountMagicStep, 1);
    WaitForReveal();
    auto* ingame = engine::Object::FindObjectOfType<Game2::BoosterMagicStepIngame>();
    ASSERT_NE(ingame, nullptr);
    ingame->Booster();
    EXPECT_EQ(Player().amountMagicStep, 2) << "the bought charge adds to the unspent one";
}

TEST_F(GlassBridgePlayTest, ARevivalAfterAFallPlaysOnToAWin) {
    StartAndReveal();
    StopBots();
    ASSERT_TRUE(CrossByTaps(0, 2));
    ASSERT_TRUE(WaitForRow(2));
    StepObject* wrong = WrongGlass(2);
    TapGlass(wrong);
    ASSERT_LT(RunUntil([this] { return revive->shows == 1; }, 3), 3);
    revive->Accept();
    // The clock restarts at the level's full time plus 10 seconds: a 30 second level would show
    // 40.
    EXPECT_EQ(Countdown(), std::to_string(Level().TotalTime() + 10));
    EXPECT_FALSE(Limp());
    EXPECT_LT(engine::Vec3::Distance(Player().transform()->position(), Player()._beginPosition), 1e-4f);
    EXPECT_EQ(Player().JumpStepCount(), 0);
    // The same true glasses are shown again, then row 0 opens.
    EXPECT_FALSE(Row(0)->IsCanJump());
    WaitForReveal();
    EXPECT_TRUE(wrong->IsBroken()) << "a glass broken by a jump stays broken";
    // The revive put the player back at the start with no jumps counted, so the crossing begins
    // again at row 0, over rows 0 and 1 a second time.
    EXPECT_TRUE(WinByTaps());
}

// The clock broke every glass; the revive puts those back, but not the ones wrong jumps broke.
TEST_F(GlassBridgePlayTest, ARevivalAfterATimeOutRestoresWhatTheClockBrokeAndPlaysOnToAWin) {
    for (const bool jumped : {false, true}) {
        SCOPED_TRACE(jumped ? "after a first jump" : "before any jump");
        StartAndReveal();
        StopBots();
        // A bot's wrong jump breaks a glass as a bot does.
        StepObject* byBot = WrongGlass(2);
        byBot->Break(true, false);
        if (jumped) {
            ASSERT_TRUE(CrossByTaps(0, 1));
        }
        RunOutOfTime();
        EXPECT_EQ(BrokenGlasses(), Glasses());
        revive->Accept();
        // Every glass was broken a moment ago, and only the one broken in the bot's name may
        // remain so.
        EXPECT_EQ(BrokenGlasses(), 1);
        EXPECT_TRUE(byBot->IsBroken());
        WaitForReveal();
        EXPECT_TRUE(WinByTaps());
        TearDown();
        SetUp();
    }
}

TEST_F(GlassBridgePlayTest, BotsCrossFallAndBreakGlassesButNeverDecideThePlay) {
    StartAndReveal();
    // The bots jump for most of the clock while the player stands still.
    StepSeconds(Level().TotalTime() - 2.5);
    int moved = 0;
    // Passing true takes in inactive bots as well, unlike Bots(), so a bot counts however its
    // crossing ended.
    for (const Game2::AIPlayer* bot : engine::Object::FindObjectsOfType<Game2::AIPlayer>(true))
        moved += bot->JumpStepCount() > 0;
    EXPECT_GE(moved, 5) << "the bots are on their way";
    EXPECT_TRUE(Playing());
    EXPECT_EQ(revive->shows, 0);
    EXPECT_EQ(analytics->Count("Level_Completed"), 0);
}

TEST_F(GlassBridgePlayTest, ABotThatCrossesLandsInTheEndAreaAndThePlayerStillLoses) {
    SetLevelCounter(0);
    StartAndReveal();
    // Every true glass found already, and time enough: the bots follow the list to the end.
    for (int r = 0; r < Rows(); ++r) Game2::AIPlayerController::I->AddTrueStep(TrueGlass(r));
    // The wait below may take 50 seconds and the landing 2.5 more, so 60 keeps the clock from
    // ending the play first.
    Control()._currentTime = 60;
    ASSERT_LT(RunUntil(
                  [] {
                      for (const Game2::AIPlayer* bot : Bots())
                          if (bot->JumpStepCount() == Rows()) return true;
                      return false;
                  },
                  50),
              50);
    StepSeconds(2.5);
    // One glass depth beyond the last row's position: a bot past this line has left the glass and
    // must be standing in the end area.
    const float pastLastRow =
        Row(Rows() - 1)->transform()->position().z + Game2::GlassBridgeTuning::kGlassDepth;
    int arrived = 0;
    for (const Game2::AIPlayer* bot : Bots()) {
        if (bot->transform()->position().z < pastLastRow) continue;
        ++arrived;
        const engine::Vector3 d = bot->transform()->position() - Control().EndMapPos();
        EXPECT_LE(std::abs(d.x), 3.f);
        EXPECT_LE(std::abs(d.z), 1.5f);
        EXPECT_FLOAT_EQ(d.y, 0.f);
    }
    EXPECT_GE(arrived, 1);
    // Past the first row they follow the list, so no glass beyond it breaks.
    for (int r = 1; r < Rows(); ++r)
        for (const auto& g : Row(r)->StepObjects()) EXPECT_FALSE(g->IsBroken()) << "row " << r;
    EXPECT_TRUE(Playing());
    EXPECT_EQ(revive->shows, 0);
    EXPECT_EQ(analytics->Count("Level_Completed"), 0);
    // A quick crossing could leave more on the clock than the 30 seconds RunOutOfTime waits, so
    // the clock is cut short.
    Control()._currentTime = 2;
    RunOutOfTime();
    EXPECT_EQ(revive->shows, 1);
}

TEST_F(GlassBridgePlayTest, TheCountdownShowsWholeSecondsDownToZeroAndNeverBelow) {
    SetLevelCounter(0);
    StartAndReveal();
    std::vector<std::string> shown{Countdown()};
    // Records each change of the text over 1200 steps, running on past zero. From 3 the list would
    // have to be 3, 2, 1, 0, so a skipped second or a -1 makes it differ.
    for (int i = 0; i < 60 * 20; ++i) {
        Step();
        if (Countdown() != shown.back()) shown.push_back(Countdown());
    }
    std::vector<std::string> expected;
    for (int s = Level().TotalTime(); s >= 0; --s) expected.push_back(std::to_string(s));
    EXPECT_EQ(shown, expected);
}

TEST_F(GlassBridgePlayTest, AWinStopsTheCountdownWithoutAnotherTick) {
    StartAndReveal();
    ASSERT_TRUE(WinByTaps());
    const std::string last = Countdown();
    StepSeconds(3);
    EXPECT_EQ(Countdown(), last);
}

TEST_F(GlassBridgePlayTest, TapsOnAClosedRowABrokenGlassOrDuringAJumpDoNothing) {
    StartAndReveal();
    StopBots();
    TapGlass(TrueGlass(1));
    StepSeconds(1);
    EXPECT_EQ(Player().JumpStepCount(), 0) << "row 1 is not open";
    TapGlass(TrueGlass(0));
    StepSeconds(0.1);
    // Comes 0.1 s into the jump to row 0. Were this tap kept for later, the count below would
    // reach 2.
    TapGlass(TrueGlass(1));
    ASSERT_TRUE(WaitForRow(1));
    EXPECT_EQ(Player().JumpStepCount(), 1) << "a tap during a jump does nothing";
    // Fetched before the break, because WrongGlass passes over broken glasses; the tap then goes
    // to the place where it stood.
    StepObject* wrong = WrongGlass(1);
    wrong->Break(false, false);
    TapGlass(wrong);
    StepSeconds(1);
    EXPECT_EQ(Player().JumpStepCount(), 1) << "a broken glass is not there to land on";
}

TEST_F(GlassBridgePlayTest, TheRevealKeepsEveryRowClosedUntilItEnds) {
    BootAndStart();
    // Steps frame by frame, so that a row opening even briefly during the reveal is caught.
    for (int f = 0; f < 30; ++f) {
        Step();
        for (int r = 0; r < Rows(); ++r) ASSERT_FALSE(Row(r)->IsCanJump());
    }
    TapGlass(TrueGlass(0));
    StepSeconds(0.5);
    EXPECT_EQ(Player().JumpStepCount(), 0);
}

TEST_F(GlassBridgePlayTest, LevelsRotateWithWinsAndTheHandShowsForThreeGlasses) {
    struct Case {
        int counter, level, lanes;
    };
    // The counter picks the bridge modulo 3: 5 gives 2, and -1 must wrap round to 2, where the
    // plain C++ remainder would be -1 and no valid index.
    for (const Case c : {Case{0, 0, 2}, Case{1, 1, 3}, Case{5, 2, 2}, Case{-1, 2, 2}}) {
        SCOPED_TRACE(c.counter);
        SetLevelCounter(c.counter);
        StartAndReveal();
        EXPECT_EQ(Control().GetGameLevel(), Control()._allLevels[static_cast<std::size_t>(c.level)].get());
        for (std::size_t k = 0; k < Control()._allLevels.size(); ++k)
            EXPECT_EQ(Control()._allLevels[k]->gameObject()->activeSelf(), static_cast<int>(k) == c.level);
        EXPECT_EQ(Level().NumberLane(), c.lanes);
        EXPECT_EQ(Control().MyPanelInGame()->_midHandTut->activeSelf(), c.lanes == 3);
        EXPECT_FALSE(Control().MyPanelInGame()->_tutObject->activeSelf());
        TearDown();
        SetUp();
    }
}

TEST_F(GlassBridgePlayTest, AWinMovesTheNextPlayToTheNextBridge) {
    // Counter 2 plays the last bridge, and the win stores 3, which wraps back to the first one.
    SetLevelCounter(2);
    StartAndReveal();
    ASSERT_TRUE(WinByTaps());
    EXPECT_EQ(engine::Prefs::GetInt(Game2::Game2Control::kLevelKey, 0), 3);
    ASSERT_LT(RunUntil([] { return InResultScene(); }, 8), 8);
    Master()->LoadGame(0);
    // The scene takes some steps to load, so the controller is tested for null before its level is
    // asked for.
    ASSERT_LT(RunUntil([] { return Game2::Game2Control::I.get() && Control().GetGameLevel(); }, 5), 5);
    EXPECT_EQ(Control().GetGameLevel(), Control()._allLevels[0].get()) << "3 modulo 3";
}

}  // namespace
