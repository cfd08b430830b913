#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "game/minigames/game03_dalgona/CandyShapeBuilder.h"
#include "tests/game/game03_dalgona/DalgonaFixture.h"

namespace {

using fifteen::testing::DalgonaFixture;
using Game3::CandyShapeBuilder;

class DalgonaPartsTest : public DalgonaFixture {
protected:
    // At the needle with the candy's steadiness set to 2 s stable and 1 s unstable.
    void AtNeedle() {
        Boot();
        PlayToNeedle();
        Candy()->_stableTime = 2.f;
        Candy()->_unStableTime = 1.f;
    }
    static bool AnimIs(const char* state) {
        return Needle()._animator->GetCurrentAnimatorStateInfo().IsName(state);
    }
    int Haptics() { return Vibrations(); }
};

struct PhaseCase {
    int frames;  // of holding, at 60 a second
    const char* state;
    bool warning;
    bool stable;
};

class DalgonaPhaseTest : public DalgonaPartsTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(DalgonaPhaseTest, AHoldIsSteadyThenShakesThenTurnsUnsteady) {
    const PhaseCase& c = GetParam();
    AtNeedle();
    // Nothing cracks: the needle may touch inner pieces while unsteady without losing here.
    for (auto* part : Candy()->GetComponentsInChildren<Game3::DalgonaPartIn>())
        part->_sphereCollider->SetEnabled(false);
    TouchDown(ScreenMiddle());
    Step(c.frames - 1);
    EXPECT_NEAR(Needle()._timeHold, c.frames / 60.0, 1e-3);
    EXPECT_TRUE(AnimIs(c.state)) << c.frames;
    EXPECT_EQ(WarningShown(), c.warning) << c.frames;
    EXPECT_EQ(Needle()._isStable, c.stable) << c.frames;
    EXPECT_EQ(Needle()._animator->speed(), 1.f);
}

INSTANTIATE_TEST_SUITE_P(Holds, DalgonaPhaseTest,
                         ::testing::Values(PhaseCase{114, "Move", false, true},
                                           PhaseCase{121, "Shake", true, true},
                                           PhaseCase{174, "Shake", true, true},
                                           // The sign stays as it was in the unsteady phase.
                                           PhaseCase{181, "Shake", true, false},
                                           PhaseCase{210, "Shake", true, false}));

TEST_F(DalgonaPartsTest, TheWarningShakesWithHapticsAndALetGoStartsSteadyAgain) {
    AtNeedle();
    TouchDown(ScreenMiddle());
    Step(119);
    const int before = Haptics();
    Step(10);
    EXPECT_EQ(Haptics() - before, 10);
    EXPECT_TRUE(WarningShown());
    // A release at 2.9 s hides the sign at once and freezes the needle where it is.
    Step(44);
    TouchUp(ScreenMiddle());
    EXPECT_FALSE(WarningShown());
    EXPECT_EQ(Needle()._timeHold, 0.f);
    EXPECT_EQ(Needle()._animator->speed(), 0.f);
    EXPECT_TRUE(AnimIs("Shake"));
    TouchDown(ScreenMiddle());
    Step(10);
    EXPECT_TRUE(AnimIs("Move"));
    EXPECT_TRUE(Needle()._isStable);
}

TEST_F(DalgonaPartsTest, AnInnerPieceTouchedWhileSteadyIsOnlyRecorded) {
    AtNeedle();
    Candy()->_stableTime = 100.f;
    const int breaks = Plays("Fx_BreakPartIn");
    Hold(2.0);
    EXPECT_GT(Needle()._dalgonaPartInPass.size(), 3u);
    EXPECT_EQ(Plays("Fx_BreakPartIn"), breaks);
    for (const auto& part : Candy()->_dalgonaPartIns)
        EXPECT_EQ(part->transform()->localPosition(), engine::Vector3(0));
    EXPECT_TRUE(Needle()._isActive);
}

TEST_F(DalgonaPartsTest, ACrackBreaksEveryPieceTouchedSoFar) {
    AtNeedle();
    Hold(1.5);
    const std::size_t touched = Needle()._dalgonaPartInPass.size();
    ASSERT_GT(touched, 2u);
    const int breaks = Plays("Fx_BreakPartIn");
    TouchDown(ScreenMiddle());
    RunUntil([] { return !Needle()._isActive; }, 5);
    TouchUp(ScreenMiddle());
    // Every touch is listed, and each listed piece breaks.
    EXPECT_GE(Plays("Fx_BreakPartIn") - breaks, static_cast<int>(touched) + 1);
    const auto* first = Needle()._dalgonaPartInPass.front().get();
    EXPECT_GT(glm::length(first->transform()->localPosition()), 0.05f);
}

TEST_F(DalgonaPartsTest, AtSpeedOneASecondOfHoldingReachesTheEndAndWins) {
    AtNeedle();
    Needle()._speed = 1.f;
    Candy()->_stableTime = 100.f;
    // No piece is cut: the end of the outline alone wins.
    for (auto* part : Candy()->GetComponentsInChildren<Game3::DalgonaPartOut>()) part->DisbaleCollider();
    Hold(0.9);
    EXPECT_TRUE(DalgonaFixture::Playing());
    Hold(0.2);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_EQ(Needle()._countPartOutBreak, 0);
}

TEST_F(DalgonaPartsTest, CuttingTheLastOuterPieceWinsAtOnce) {
    AtNeedle();
    Candy()->_stableTime = 100.f;
    Hold(0.5);
    const int cut = Needle()._countPartOutBreak;
    ASSERT_GT(cut, 0);
    Candy()->_numberPartOut = cut + 1;
    Hold(1.0, [] { return !DalgonaFixture::Playing(); });
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_EQ(Needle()._countPartOutBreak, cut + 1);
    EXPECT_LT(Needle()._currentPercent, 0.5f);
}

TEST_F(DalgonaPartsTest, ACoverSlidesAwayOnItsOwnSide) {
    for (int tin : {1, 2}) {
        Boot();
        const float x = Tin(tin)->transform()->position().x;
        PlayToNeedle(tin);
        EXPECT_FALSE(Tin(tin)->_cover->activeSelf());
        EXPECT_FLOAT_EQ(Tin(tin)->_cover->transform()->position().x, x >= 0.f ? 10.f : -10.f) << tin;
        engine::SceneManager::LoadScene(kLoadingSceneIndex);
        Step();
    }
    // A tin at x = 0 slides to +10.
    Boot();
    Tin(1)->transform()->SetPosition(
        {0, Tin(1)->transform()->position().y, Tin(1)->transform()->position().z});
    PlayToNeedle(1);
    EXPECT_FLOAT_EQ(Tin(1)->_cover->transform()->position().x, 10.f);
}

TEST_F(DalgonaPartsTest, EmptyOrBadSceneValuesAreLoggedAndPlayGoesOn) {
    Boot();
    // A time below a second is refused when the candy wakes.
    Game3::Dalgona* candy = Control()._allDalgonas.front().get();
    candy->_totalTime = 0;
    candy->Awake();
    EXPECT_EQ(candy->TotalTime(), T::kDefaultTotalTime);
    // A countdown below a second is refused, and one that is set to nothing still ends.
    Master()->StartGame();
    Control().StartCountDown(-5);
    EXPECT_EQ(Control()._currentTime, 1);
    Control()._currentTime = -3;
    StepSeconds(1.05);
    EXPECT_EQ(CountDown(), "0");
    EXPECT_GT(errorCount(), 0);

    // No candies: no tin can lay one out, and nothing crashes.
    Boot();
    Control()._allDalgonas.clear();
    EXPECT_EQ(Control().GetDalgona(), nullptr);
    Tin(1)->Active();
    StepSeconds(1.5);
    EXPECT_FALSE(Needle().gameObject()->activeSelf());

    // No camera path: the tins can be chosen after the poses alone.
    Boot();
    Game3::CameraControl::I()->_pathCam = {};
    TapStart();
    EXPECT_TRUE(RunUntil([] { return Player()._isActive; }, 2) < 1.5);
}

// Distance from p to the segment ab.
float ToSegment(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    return glm::distance(p, a + ab * t);
}

TEST_F(DalgonaPartsTest, EveryShapesPiecesLieWithinTheNeedlesReachAlongItsRoute) {
    Boot();
    const float reach = T::kNeedleRadius + T::kPieceRadius;
    ASSERT_EQ(Control()._allDalgonas.size(), 4u);
    for (const auto& candy : Control()._allDalgonas) {
        const auto& route = candy->GetComponent<engine::SplinePath>()->localPoints();
        EXPECT_TRUE(CandyShapeBuilder::IsStarShaped([&] {
            std::vector<engine::Vector2> flat;
            for (const auto& p : route) flat.push_back({p.x, p.z});
            return flat;
        }()));
        auto near = [&](const engine::Vector3& c) {
            float best = 1e9f;
            for (std::size_t i = 0; i < route.size(); ++i)
                best = std::min(best, ToSegment(c, route[i], route[(i + 1) % route.size()]));
            return best;
        };
        int atStart = 0;
        auto check = [&](const Game3::DalgonaPart* part) {
            const engine::Vector3 c = part->_sphereCollider->center();
            EXPECT_LT(near(c), reach) << candy->gameObject()->name();
            EXPECT_EQ(part->transform()->localPosition(), engine::Vector3(0));
            atStart += glm::distance(c, route.front()) < reach;
        };
        const auto outs = candy->GetComponentsInChildren<Game3::DalgonaPartOut>(true);
        const auto ins = candy->GetComponentsInChildren<Game3::DalgonaPartIn>(true);
        EXPECT_EQ(outs.size(), route.size());
        EXPECT_EQ(ins.size(), route.size());
        for (const auto* part : outs) check(part);
        // Only the first outer piece is cut where the needle comes down.
        EXPECT_LE(atStart, 1) << candy->gameObject()->name();
        for (const auto* part : ins) check(part);
    }
    // An outline that doubles back round the centre cannot be cut from it, nor one too short.
    EXPECT_FALSE(CandyShapeBuilder::IsStarShaped({{1, 0}, {0, 1}, {-1, 0}, {0.5f, 0.1f}, {0, -1}}));
    EXPECT_FALSE(CandyShapeBuilder::IsStarShaped({{1, 0}, {0, 1}}));
    EXPECT_EQ(CandyShapeBuilder::Build(nullptr, T::kCircle, {{1, 0}, {0, 1}}), nullptr);
    EXPECT_EQ(CandyShapeBuilder::Resample({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 8).size(), 8u);
    EXPECT_TRUE(CandyShapeBuilder::Resample({}, 8).empty());
}

}  // namespace
