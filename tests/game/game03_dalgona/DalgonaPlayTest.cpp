/*
 * Plays whole rounds of the dalgona scene by screen taps and holds, and checks how each one ends.
 * Boot loads the scene and PlayToNeedle brings it to the point where the needle waits for a first
 * press, which also starts the countdown. From there a round is traced to a win, held until the
 * candy cracks or left to run out of time. A crack or a time-out opens the revive offer about
 * three seconds later, and the round still counts as playing until that offer is settled. The
 * boosters and the taps that must be ignored are checked along the same path.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "game/minigames/game03_dalgona/BoosterMoreTimeIngame.h"
#include "game/shell/boosters/UIButtonBooster.h"
#include "tests/game/game03_dalgona/DalgonaFixture.h"

namespace {

using fifteen::testing::DalgonaFixture;

class DalgonaPlayTest : public DalgonaFixture {
protected:
    // Holds on past the warning until the candy cracks; the device seconds from the press.
    double HoldUntilCrack() {
        TouchDown(ScreenMiddle());
        // The wait ends when the needle stops being active, which a time-out causes too, so a
        // caller that needs a crack has to check for it. If nothing stops the needle, the result
        // is about the 20 second limit.
        const double took = RunUntil([] { return !Needle()._isActive; }, 20);
        TouchUp(ScreenMiddle());
        return took;
    }
    // One press starts the countdown; then no more holding, so the time runs out.
    void PressOnceAndWait() {
        Tap(ScreenMiddle());
        RunUntil([this] { return revive->shows > 0; }, 60);
    }
    static int CutPieces() {
        int cut = 0;
        // A cut outer piece is known by its switched-off collider; each one adds 1 to the count.
        for (const auto& part : Candy()->_dalgonaPartOuts) cut += !part->_sphereCollider->enabled();
        return cut;
    }
    static bool LoseCameraOn() { return Game3::CameraControl::I()->_camLose->activeSelf(); }
};

TEST_F(DalgonaPlayTest, LettingGoAtEachWarningTracesTheShapeAndWins) {
    Boot();
    PlayToNeedle();
    ASSERT_NE(Candy(), nullptr);
    EXPECT_TRUE(TutorialShown());
    EXPECT_FALSE(BoardShown());
    // The 60 is only an upper limit: the tracing loop also ends as soon as the round is no longer
    // being played.
    TraceCarefully(0.2, 60);
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_EQ(revive->shows, 0);
    // Reaching the end of the outline wins even with pieces uncut, so the test asks for more than
    // half of them and not for all.
    EXPECT_GT(CutPieces(), Candy()->_numberPartOut / 2);
    EXPECT_GT(std::stoi(CountDown()), 0);
    // The win effect, and the native ad's view off.
    EXPECT_TRUE(Game3::CameraControl::I()->transform()->GetChild(0)->gameObject()->activeSelf());
    StepSeconds(0.6);
    EXPECT_FALSE(Control()._nativeAdsContainer->activeSelf());
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 400));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
    EXPECT_EQ(analytics->Count("Level_Completed"), 1);
}

TEST_F(DalgonaPlayTest, EveryShapeCanBeTracedInTimeAndCracksUnderAHoldThatNeverLetsGo) {
    for (std::size_t shape = 0; shape < 4; ++shape) {
        for (bool careful : {true, false}) {
            SCOPED_TRACE(std::to_string(shape) + (careful ? " careful" : " holding on"));
            Boot();
            // Only this shape in the draw.
            auto& all = Control()._allDalgonas;
            // The braces copy the chosen entry before the list is replaced, so the draw has one
            // candy left whichever tin is opened.
            all = {all[shape]};
            PlayToNeedle(static_cast<int>(shape) + 1);
            if (careful) {
                TraceCarefully(0.25, 60);
                EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
            } else {
                const double took = HoldUntilCrack();
                // Inner pieces touched while steady are only recorded, so a crack has to wait for
                // both phases to pass. With 2 s stable and 1 s unstable, that is 3 s of unbroken
                // holding at the least.
                EXPECT_GE(took, Candy()->StableTime() + Candy()->UnStableTime());
                EXPECT_LT(took, T::kTraceSeconds);
                EXPECT_FALSE(Needle()._isStable);
                EXPECT_TRUE(Playing());
            }
            engine::SceneManager::LoadScene(kLoadingSceneIndex);
            Step();
            // Set back by hand so that no round begins with an offer counted in an earlier one.
            revive->shows = 0;
        }
    }
}

TEST_F(DalgonaPlayTest, ACrackGetsThePlayerShotAndOpensTheOfferThreeSecondsLater) {
    Boot();
    PlayToNeedle();
    HoldUntilCrack();
    EXPECT_EQ(WarningShown(), false);
    EXPECT_TRUE(LoseCameraOn());
    const int shouts = Plays("Fx_BreakPartIn");
    EXPECT_GT(shouts, 0);
    const auto* character = Player().character.get();
    // The waits bracket the events after the crack: at about 1.4 s the player is not yet dying, at
    // 1.6 s he is but no offer has opened, and at 3.1 s it has opened once.
    StepSeconds(1.4);
    EXPECT_NE(character->Movement()->animator->GetCurrentAnimatorStateInfo().IsName("Die"), true);
    StepSeconds(0.2);
    EXPECT_TRUE(character->Movement()->animator->GetCurrentAnimatorStateInfo().IsName("Die"));
    EXPECT_EQ(revive->shows, 0);
    StepSeconds(1.5);
    EXPECT_EQ(revive->shows, 1);
    EXPECT_TRUE(Playing());

    // Declined: the final loss.
    Master()->GameOver();
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameOver);
    EXPECT_EQ(Needle()._animator->GetCurrentAnimatorStateInfo().IsName("Idle"), true);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
    EXPECT_EQ(analytics->Count("Game_Failed"), 1);
}

TEST_F(DalgonaPlayTest, AReviveAfterACrackGivesTheTimeLeftPlusTenAndTheNeedleGoesOn) {
    Boot();
    PlayToNeedle();
    HoldUntilCrack();
    RunUntil([this] { return revive->shows > 0; }, 5);
    // Taken once the offer is open, so the checks below can tell a round that resumes from one
    // that starts over.
    const int left = Control()._currentTime;
    const float percent = Needle()._currentPercent;
    const std::size_t touched = Needle()._dalgonaPartInPass.size();
    ASSERT_GT(touched, 0u);
    // The offer is open: nothing runs out meanwhile.
    StepSeconds(40);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(Control()._currentTime, left);

    revive->Accept();
    // The revive adds to the time left and does not replace it: 30 s left would become 40, while
    // after a time-out 0 becomes 10.
    EXPECT_EQ(Control()._currentTime, left + T::kReviveTime);
    EXPECT_EQ(CountDown(), std::to_string(left + T::kReviveTime));
    EXPECT_FALSE(LoseCameraOn());
    EXPECT_TRUE(Needle()._isActive);
    EXPECT_TRUE(Needle()._isStable);
    // The crack pushed the touched pieces out of place; the revive puts them back at their local
    // origin.
    for (const auto& part : Candy()->_dalgonaPartIns)
        EXPECT_EQ(part->transform()->localPosition(), engine::Vector3(0));
    EXPECT_EQ(Needle()._dalgonaPartInPass.size() >= touched, true);
    // No new first press is needed: the next hold, at once, moves on steadily from where it stopped.
    Hold(0.5);
    EXPECT_TRUE(Needle()._isActive);
    EXPECT_GT(Needle()._currentPercent, percent);
    TraceCarefully(0.2, 60);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
}

TEST_F(DalgonaPlayTest, TheShellsOfferOpensAfterTheShotAndRunsOutIntoTheFinalLoss) {
    UseShellRevive();
    Boot();
    PlayToNeedle();
    HoldUntilCrack();
    // RunUntil gives the seconds it waited, so a result under 3.2 also proves that the offer
    // opened before the 5 second limit.
    ASSERT_TRUE(RunUntil([] { return Offer()->IsCounting(); }, 5) < 3.2);
    StepSeconds(10.5);
    EXPECT_TRUE(Playing());
    StepSeconds(1.0);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameOver);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
}

TEST_F(DalgonaPlayTest, TimeOutShowsZeroAndAReviveGivesTenSeconds) {
    Boot();
    PlayToNeedle();
    const int total = Candy()->TotalTime();
    Tap(ScreenMiddle());
    EXPECT_EQ(CountDown(), std::to_string(total));
    // Stops 0.05 s short of the end; the next 0.1 s crosses it, which pins the time-out to the
    // full total.
    StepSeconds(total - 0.05);
    EXPECT_FALSE(LoseCameraOn());
    StepSeconds(0.1);
    EXPECT_EQ(CountDown(), "0");
    EXPECT_FALSE(Needle()._isActive);
    EXPECT_EQ(Needle()._animator->speed(), 0.f);
    EXPECT_TRUE(LoseCameraOn());
    EXPECT_EQ(revive->shows, 0);
    StepSeconds(3.0);
    EXPECT_EQ(revive->shows, 1);

    revive->Accept();
    EXPECT_EQ(CountDown(), "10");
    EXPECT_TRUE(Needle()._isActive);
    StepSeconds(9.9);
    EXPECT_TRUE(Playing());
    // Ten seconds later the second time-out is final once the offer's place is spent.
    StepSeconds(3.5);
    // 9.9 s and 3.5 s make 13.4 s since the revive: the ten seconds are over, with room for a
    // three second delay like the one before the first offer.
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameOver);
    EXPECT_EQ(revive->shows, 1);
}

TEST_F(DalgonaPlayTest, TheStartBoosterAddsFifteenSecondsAtTheFirstPressAndDoesNotStart) {
    Boot();
    auto* offer = engine::Object::FindObjectOfType<UIButtonBooster>();
    TapOn(offer->button.get());
    // The rewarded ad has paid.
    offer->booster->Active();
    StepSeconds(1);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Lobby);
    // The bonus is kept here while the game is still in the lobby, and reaches the countdown at
    // the first press.
    EXPECT_EQ(Control().TimeStartBonus, 15);
    PlayToNeedle();
    Tap(ScreenMiddle());
    EXPECT_EQ(CountDown(), std::to_string(Candy()->TotalTime() + 15));
    StepSeconds(1.0);
    EXPECT_EQ(CountDown(), std::to_string(Candy()->TotalTime() + 14));
}

// The test branches on beforeFirstPress alone; the text just labels the case.
struct IngameCase {
    const char* when;
    bool beforeFirstPress;
};

class DalgonaIngameBoosterTest : public DalgonaPlayTest, public ::testing::WithParamInterface<IngameCase> {};

TEST_P(DalgonaIngameBoosterTest, TheInGameBoosterAlwaysGivesItsFifteenSeconds) {
    Boot();
    PlayToNeedle();
    const int total = Candy()->TotalTime();
    auto* booster = engine::Object::FindObjectOfType<Game3::BoosterMoreTimeIngame>();
    ASSERT_NE(booster, nullptr);
    if (GetParam().beforeFirstPress) {
        booster->Booster();
        Tap(ScreenMiddle());
        EXPECT_EQ(CountDown(), std::to_string(total + 15));
    } else {
        Tap(ScreenMiddle());
        // The extra 0.05 s puts the check just past the second tick. From a total of 60 the
        // display would be at 58, and the booster makes it 73.
        StepSeconds(2.05);
        booster->Booster();
        Step();
        EXPECT_EQ(CountDown(), std::to_string(total - 2 + 15));
    }
    EXPECT_FALSE(booster->gameObject()->activeSelf());
    EXPECT_EQ(analytics->Last("Booster")->value, "3_Dalgona_AddMoreTime");
}

INSTANTIATE_TEST_SUITE_P(When, DalgonaIngameBoosterTest,
                         ::testing::Values(IngameCase{"before the first press", true},
                                           IngameCase{"while tracing", false}));

TEST_F(DalgonaPlayTest, TapsBeforeTheFlightEndsAndASecondTinDoNothing) {
    Boot();
    TapStart();
    StepSeconds(1.0);
    TapTin(1);
    StepSeconds(0.5);
    EXPECT_FALSE(Player()._isSelectDone);
    RunUntil([] { return Player()._isActive; }, 6);
    StepSeconds(T::kPoseTime + 0.1);
    TapTin(4);
    EXPECT_FALSE(TutorialShown());
    const Game3::Dalgona* chosen = nullptr;
    // The condition stores the candy as soon as the needle has one, so the same pointer can be
    // compared after the second tin is tapped.
    RunUntil([&] { return (chosen = Candy()) != nullptr; }, 3);
    ASSERT_NE(chosen, nullptr);
    const engine::Vector3 where = chosen->transform()->position();
    EXPECT_NEAR(where.x, Tin(4)->transform()->position().x, 1e-4f);
    TapTin(1);
    // Gives a wrongly accepted second choice time to swap the candy or slide the cover before the
    // checks.
    StepSeconds(1.5);
    EXPECT_EQ(Candy(), chosen);
    EXPECT_TRUE(Tin(1)->_cover->activeSelf());
    EXPECT_FALSE(Tin(4)->_cover->activeSelf());
}

}  // namespace
