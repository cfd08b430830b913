/*
 * Plays hide and seek through its real scene and checks the seeker's count, catching, cages,
 * revival, winning, walking and speed boosters. Most scene tests start the level and drive the
 * player with a simulated finger, or place characters directly, then step frames and read the
 * controllers' state. Tests of the search first wait until Counting() is false, because the seeker
 * doesn't look before then. Two plain tests at the end check the clock text and the view limits
 * without a scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/core/Static.h"
#include "game/minigames/game14_hideandseek/BoosterSpeed.h"
#include "game/minigames/game14_hideandseek/BoosterSpeedIngame.h"
#include "tests/game/game14_hideandseek/HideAndSeekFixture.h"

namespace {

using fifteen::testing::HideAndSeekFixture;

class HideAndSeekPlayTest : public HideAndSeekFixture {};

TEST_F(HideAndSeekPlayTest, TheSeekersCountTakesTwelveRealSecondsThenTheSearchRunsAtFullSpeed) {
    BootAndStart();
    ASSERT_TRUE(Playing());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(ClockText(), "00:40");
    EXPECT_TRUE(Counting());
    // RunUntil returns the time that passed in real seconds: at a time scale of 0.5, twelve of
    // them are only six seconds of scaled game time.
    const double counted = RunUntil([] { return !Counting(); }, 20);
    EXPECT_NEAR(counted, 12.0, 0.1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_TRUE(Seeker()._fieldOfView->enabled());
    EXPECT_TRUE(Seeker().IsAction);
}

}  // namespace

namespace {

TEST_F(HideAndSeekPlayTest, StandingInViewCagesThePlayerAndADeclinedOfferLoses) {
    BootAndStart();
    RunUntil([] { return !Counting(); }, 20);
    ASSERT_TRUE(WalkIntoView(30));
    EXPECT_EQ(revive->shows, 1);
    // Two states are told apart here: Playing() stays true while the offer is open, but IsPlay is
    // already false and holds the clock.
    EXPECT_TRUE(Playing());
    EXPECT_FALSE(Control().IsPlay);
    const std::string held = ClockText();
    StepSeconds(4);
    EXPECT_EQ(ClockText(), held) << "the clock holds while the offer is open";
    EXPECT_TRUE(Playing()) << "only the answer ends the play";
    Master()->GameOver();
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace

namespace {

TEST_F(HideAndSeekPlayTest, KeepingOutOfTheConeUntilTheClockRunsOutWins) {
    BootAndStart();
    // Sixty seconds is only a ceiling, since the drive also stops when play ends or the player is
    // caged. Even if the clock waited for the whole count, 12 + 40 = 52 seconds would fit. The
    // next assertion tells a win from a catch.
    EvadeFor(60);
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_EQ(revive->shows, 0);
    EXPECT_EQ(ClockText(), "00:00");
    EXPECT_NEAR(Player().transform()->eulerAngles().y, 180.f, 0.1f);
    for (const auto& c : Control()._characters) EXPECT_FALSE(c->IsAction) << "everyone stops at the win";
    const engine::Vector3 seekerAt = Seeker().transform()->position();
    // A full second is stepped because a seeker that kept its old destination would walk well
    // beyond the 0.05 allowed.
    StepSeconds(1.0);
    EXPECT_LT(glm::distance(Seeker().transform()->position(), seekerAt), 0.05f);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 400));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace

namespace {

// Reads fixed positions, so the text must have two digits on each side of the colon: "01:05" gives
// 1 * 60 + 5 = 65.
float Seconds(const std::string& clock) {
    return std::stof(clock.substr(0, 2)) * 60 + std::stof(clock.substr(3, 2));
}

TEST_F(HideAndSeekPlayTest, ARevivedPlayerIsFreeFasterShieldedAndTheClockGoesOnFromWhereItStood) {
    BootAndStart();
    RunUntil([] { return !Counting(); }, 20);
    ASSERT_TRUE(WalkIntoView(30));
    const std::string held = ClockText();
    // Read before the offer is accepted, since reviving multiplies the speed and the check below
    // needs the old value.
    const float speed = Player()._moveSpeed;
    revive->Accept();
    Step();
    EXPECT_TRUE(Player().IsAction);
    EXPECT_FALSE(Player().IsCaged());
    EXPECT_FALSE(Player()._col->isTrigger());
    EXPECT_TRUE(Control().IsPlay);
    EXPECT_FLOAT_EQ(Player()._moveSpeed, speed * 1.15f);
    EXPECT_EQ(ClockText(), held);
    // Shielded: in plain view and nothing happens.
    ASSERT_TRUE(Player().HaveShield);
    StandInFrontOfSeeker();
    StepSeconds(1.0);
    EXPECT_FALSE(Player().IsCaged());
    // The clock shows whole seconds, so the drop can look like two: from 30.01, shown as 00:30,
    // slightly over a second leads to 28.98, shown as 00:28. The tolerance accepts 28 to 30 here.
    EXPECT_NEAR(Seconds(ClockText()), Seconds(held) - 1.f, 1.01f);
    RunUntil([] { return !Player().HaveShield; }, 10);
    EXPECT_FALSE(Player().HaveShield);
    EXPECT_TRUE(Playing());
}

TEST_F(HideAndSeekPlayTest, WhileTheOfferIsOpenAFreedPlayerIsNeitherChasedNorCagedAgain) {
    BootAndStart();
    RunUntil([] { return !Counting(); }, 20);
    ASSERT_TRUE(WalkIntoView(30));
    ASSERT_EQ(revive->shows, 1);
    // A hider runs into the cage: the player is out while the offer still waits.
    Game14::PlayerAIController* rescuer = FreeHider();
    // The search has been running, so some hiders may be caged by now; the rescuer has to be one
    // that is still free.
    ASSERT_NE(rescuer, nullptr);
    rescuer->Agent()->Warp(Player().transform()->position());
    StepSeconds(0.2);
    ASSERT_TRUE(Player().IsAction) << "a free hider lets the caged player out";
    const std::string held = ClockText();
    StandInFrontOfSeeker();
    StepSeconds(1.0);
    EXPECT_FALSE(Player().IsCaged());
    EXPECT_TRUE(Playing()) << "a second catch would end the play before the answer";
    EXPECT_EQ(ClockText(), held) << "the clock holds until the answer";
    // Being uncaged isn't enough: the player must also be missing from the seeker's list of
    // targets, or it would still be chased.
    for (const auto& target : Seeker()._charsTarget) EXPECT_NE(target.get(), &Player());
    // The answer comes after the player is already out, and it must still set play going again.
    revive->Accept();
    StepSeconds(0.5);
    EXPECT_TRUE(Control().IsPlay);
}

TEST_F(HideAndSeekPlayTest, OnlyAFreeHiderOpensACage) {
    BootAndStart();
    StepSeconds(1.0);  // still counting: the seeker does not look yet
    auto& caged = Hider(0);
    auto& other = Hider(1);
    const engine::Vector3 spot{-8.f, 0, -3.f};
    // Called directly, so the cage doesn't depend on the seeker's sight, and during the count
    // nobody else gets caught by it.
    caged.FoundIt();
    caged.transform()->SetPosition(spot);
    ASSERT_TRUE(caged.IsCaged());
    // The seeker runs into it: nobody is let out.
    Seeker().Agent()->Warp(spot);
    StepSeconds(0.3);
    EXPECT_TRUE(caged.IsCaged());
    // Moved about 19 units away, so that the seeker plays no part in the contact checks that
    // follow.
    Seeker().Agent()->Warp({8.f, 0, 8.f});
    StepSeconds(0.3);
    // Another caged hider brought against it frees neither.
    other.FoundIt();
    other.transform()->SetPosition(spot + engine::Vector3{0.3f, 0, 0});
    StepSeconds(0.3);
    EXPECT_TRUE(caged.IsCaged());
    EXPECT_TRUE(other.IsCaged());
    // A free hider does.
    auto& rescuer = Hider(2);
    rescuer.Agent()->Warp(spot + engine::Vector3{0, 0, 0.3f});
    StepSeconds(0.3);
    EXPECT_FALSE(caged.IsCaged());
    EXPECT_TRUE(caged.IsAction);
    // Release has to bring back the navigation agent as well as the flags, or the hider would be
    // free but unable to walk.
    EXPECT_TRUE(caged.Agent()->enabled());
}

}  // namespace

namespace {

TEST_F(HideAndSeekPlayTest, TheChaseSkipsATargetOffTheMesh) {
    BootAndStart();
    RunUntil([] { return !Counting(); }, 20);
    auto* nearGo = engine::GameObject::Create("Near");
    nearGo->transform()->SetPosition({-4.f, 0, -9.f});
    auto* farGo = engine::GameObject::Create("Outside");
    farGo->transform()->SetPosition({0, 0, 40.f});
    // No frame is stepped between the two FoundTarget calls, so the seeker's own update can't
    // change the destination and the comparison can be exact.
    Seeker().FoundTarget(nearGo->transform());
    const engine::Vector3 chased = Seeker().Agent()->destination();
    EXPECT_NEAR(chased.x, -4.f, 0.2f);
    Seeker().FoundTarget(farGo->transform());
    EXPECT_EQ(Seeker().Agent()->destination(), chased) << "no mesh near the target: no new destination";
}

TEST_F(HideAndSeekPlayTest, AHiderDropsAWalkPointItCannotReachAndDrawsAnother) {
    BootAndStart();
    // An island of floor beyond the wall: on the mesh, but no path leads there.
    auto* surface = engine::Object::FindObjectOfType<engine::NavMeshSurface>();
    // Four corners and two triangles make a 6 by 6 square from z = 21 to 27. The mesh must be
    // rebuilt afterwards for it to count.
    surface->AddMesh({{-3, 0, 21}, {-3, 0, 27}, {3, 0, 27}, {3, 0, 21}}, {0, 1, 2, 0, 2, 3});
    surface->BuildNavMesh();
    // Makes sure the island really is on the mesh; otherwise the walk point could be dropped for
    // lying off it, and the missing path would go untested.
    ASSERT_TRUE(engine::NavMesh::SamplePosition({0, 0, 24.f}, 2.f));
    auto& hider = Hider(0);
    StepSeconds(0.5);
    // The pause is lifted and the point marked as set, so the hider acts on this target instead of
    // waiting or drawing its own.
    hider._isPaused = false;
    hider._walkPoint = {0, 0, 24.f};
    hider._walkPointSet = true;
    StepSeconds(0.5);
    // Both outcomes are right: no point is set yet, or a new one has been drawn, which lies short
    // of the island's edge at z = 21.
    EXPECT_TRUE(!hider._walkPointSet || hider._walkPoint.z < 20.f) << "the island's point is dropped";
    StepSeconds(3.0);
    EXPECT_LT(hider.transform()->position().z, 12.f);
    EXPECT_TRUE(hider.IsAction);
}

}  // namespace

namespace {

TEST(HideAndSeekClockTest, TheClockShowsWholeMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut, not rounded, so 59.99 stays at 00:59 instead of 01:00, and a negative
    // time shows as zero.
    for (const Case& c : {Case{90.f, "01:30"}, Case{65.7f, "01:05"}, Case{59.99f, "00:59"},
                          Case{0.f, "00:00"}, Case{600.f, "10:00"}, Case{-3.f, "00:00"}})
        EXPECT_EQ(Game14::PanelInGame::ConvertToClockTime(c.seconds), c.text) << c.seconds;
}

TEST(HideAndSeekViewTest, TheBuilderRefusesAViewWithoutAMeshStep) {
    struct Case {
        float angle, radius, resolution;
        const char* why;
    };
    for (const Case& c : {Case{70.f, 6.5f, 0.3f, ""}, Case{5.f, 6.5f, 0.1f, "no mesh step"},
                          Case{0.f, 6.5f, 1.f, "angle"}, Case{70.f, 0.f, 1.f, "radius"}}) {
        const std::string why = Game14::CheckView(c.angle, c.radius, c.resolution);
        // An empty answer means the view is accepted; for a refusal only a fragment of the message
        // is compared, so its wording can change around that.
        if (*c.why == 0)
            EXPECT_EQ(why, "");
        else
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

TEST_F(HideAndSeekPlayTest, BothSpeedBoostersStackAndThePreGameOneLeavesTheLevelInTheLobby) {
    Boot();
    const float speed = Player()._moveSpeed;
    engine::Object::FindObjectOfType<Game14::BoosterSpeed>()->Active();
    Step();
    EXPECT_FALSE(Playing());
    EXPECT_FLOAT_EQ(Player()._moveSpeed, speed * 1.15f);
    TapButton("BtnStart");
    Step();
    ASSERT_TRUE(Playing());
    engine::Object::FindObjectOfType<Game14::BoosterSpeedIngame>(true)->Booster();
    // The boosts multiply rather than add: 1.15 * 1.15 = 1.3225 times the lobby speed, not 1.30.
    EXPECT_FLOAT_EQ(Player()._moveSpeed, speed * 1.15f * 1.15f);
}

}  // namespace
