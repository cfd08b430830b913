/*
 * Plays whole rounds of the escape game through simulated steering and checks how each ends: the
 * van boarded, a guard's catch, the clock at zero, a death on the live floor. A test boots the
 * scene, starts play, steers the leader from point to point and steps frames until a condition
 * holds or a limit passes. Recruits join as the leader walks by, so the route decides who is in
 * the squad. Guards walk back and forth, so tests first wait for a heading and position that make
 * the meeting repeatable. The first class answers the revive offer through the `revive` object,
 * the last through the on-screen button.
 */
#include <gtest/gtest.h>

#include "engine/data/Prefs.h"
#include "game/core/Static.h"
#include "game/minigames/game12_escape/BoosterSpeedUp.h"
#include "game/minigames/game12_escape/BoosterSpeedUpIngame.h"
#include "game/minigames/game12_escape/EscapeTuning.h"
#include "tests/game/game12_escape/EscapeFixture.h"

namespace {

using fifteen::testing::EscapeFixture;

class EscapePlayTest : public EscapeFixture {};

TEST_F(EscapePlayTest, ACarefulPlayerRecruitsTheStaffAndBoardsTheVanOneByOne) {
    BootAndStart();
    EXPECT_EQ(Board(), "45");
    PlayCarefully();
    EXPECT_TRUE(Van().IsReceiving()) << "leader at " << LeaderAt().x << ", " << LeaderAt().z << "; recruits "
                                     << Recruits() << "; board " << Board();
    // Read before the boarding is stepped through, so the entry count is compared with the squad
    // as it arrived. Members holds the leader too, so he is expected among those entered.
    const int squad = static_cast<int>(Squad().Members.size());
    EXPECT_GE(squad, 8);
    EXPECT_TRUE(StepUntil([] { return Master()->TypeStateGame() == TypeStateGame::GameWin; }, 600));
    EXPECT_EQ(Van().Entered(), squad);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 400));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
}

TEST_F(EscapePlayTest, AGuardThatSeesTheSquadCostsItsLastRecruitAndItsOwnLife) {
    BootAndStart();
    SteerTo(-4.9f, 4.6f);
    ASSERT_EQ(Recruits(), 2);
    // Both pointers are taken before the catch, because a dead recruit leaves StaffsCollected. The
    // list is in joining order: front joined first, back joined last.
    Game12::Staff* first = Squad().StaffsCollected.front().get();
    Game12::Staff* last = Squad().StaffsCollected.back().get();
    auto& guard = Guard("Guard1");
    // Into the walker's cone as it comes back along the line.
    WaitFor([&] { return Faces(guard, -1, 0) && guard.transform()->position().x < 1.f; }, 10);
    SteerTo(-2.4f, 9.4f, 3);
    Release();
    ASSERT_TRUE(StepUntil([&] { return last->IsDead(); }, 240))
        << "the most recent recruit is the one given up";
    EXPECT_TRUE(StepUntil([&] { return guard.WasKilled; }, 60));
    EXPECT_FALSE(first->IsDead());
    EXPECT_FALSE(Leader().IsDead());
    EXPECT_EQ(Recruits(), 1);
    // The leader plus the one recruit left: three members before the catch, two after it.
    EXPECT_EQ(Squad().Members.size(), 2u);
    StepSeconds(2);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(revive->shows, 0);
}

TEST_F(EscapePlayTest, AGuardTouchedFromBehindDiesAlone) {
    BootAndStart();
    auto& guard = Guard("Guard1");
    // Both legs stay at x = -5.8, left of the guard's line, so when it turns to walk right the
    // leader is behind it.
    SteerTo(-5.8f, 8.5f);
    SteerTo(-5.8f, 10.f);
    // It has just turned to walk away to the right: run it down from behind.
    WaitFor([&] { return Faces(guard, 1, 0) && guard.transform()->position().x < -1.6f; }, 10);
    // The target is read again as the guard walks; steering to a fixed point would leave the
    // leader where it used to be.
    EXPECT_TRUE(
        SteerToward([&] { return guard.transform()->position(); }, [&] { return guard.WasKilled; }, 3));
    Release();
    StepSeconds(1.5);
    EXPECT_TRUE(guard.WasKilled);
    // A guard also dies after catching a recruit, so its death alone proves little. An unset
    // foundTarget shows that it never saw the squad.
    EXPECT_FALSE(guard.foundTarget);
    EXPECT_FALSE(Leader().IsDead());
    EXPECT_TRUE(Playing());
    EXPECT_GE(Plays("Fx_Fighting"), 1);
}

TEST_F(EscapePlayTest, TimeRunsOutThenTheReviveGivesFifteenSecondsThenTheLossIsFinal) {
    BootAndStart();
    EXPECT_EQ(Board(), "45");
    StepSeconds(1.0);
    EXPECT_EQ(Board(), "44");
    // About 44 seconds are left here, so a limit of 50 leaves room for the clock to reach zero.
    RunUntil([this] { return revive->shows > 0; }, 50);
    ASSERT_EQ(revive->shows, 1);
    EXPECT_EQ(Board(), "0");
    StepSeconds(3);
    EXPECT_TRUE(Playing()) << "the offer waits for the player";
    EXPECT_EQ(Board(), "0");
    revive->Accept();
    Step();
    // The revive adds 15 to what was left: 0 + 15 here.
    EXPECT_EQ(Board(), "15");
    StepSeconds(5.0);
    EXPECT_EQ(Board(), "10");
    RunUntil([] { return !Playing(); }, 15);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameOver);
    // Still one: the second time-out goes straight to GameOver without another offer.
    EXPECT_EQ(revive->shows, 1);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 200));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
}

TEST_F(EscapePlayTest, TheLeaderDiesWithHisRecruitsAndARevivedLeaderGoesOnAlone) {
    BootAndStart();
    SteerTo(-4.9f, 4.6f);
    ASSERT_EQ(Recruits(), 2);
    // A copy of the list, because the squad's own one is emptied by the leader's death and the
    // same recruits are checked again after the revive.
    const std::vector<engine::Ref<Game12::Staff>> recruits = Squad().StaffsCollected;
    // Up the right wall, far from the floor's button, while the walker heads left.
    SteerTo(0.f, 5.6f);
    SteerTo(5.6f, 7.2f);
    WaitFor([] { return Faces(Guard("Guard1"), -1, 0) && Guard("Guard1").transform()->position().x < 1.f; },
            10);
    SteerTo(5.8f, 11.8f);
    SteerTo(3.f, 13.f);
    // Onto the live floor.
    SteerToward([] { return engine::Vector3{3.f, 0, 17.f}; }, [] { return Leader().IsDead(); }, 4);
    Release();
    ASSERT_TRUE(Leader().IsDead()) << LeaderAt().x << " " << LeaderAt().z << " recruits " << Recruits();
    for (const auto& staff : recruits) EXPECT_TRUE(staff->IsDead());
    EXPECT_EQ(Recruits(), 0);
    const std::string left = Board();
    // The offer does not open in the frame of the death; it must be there 0.85 seconds later.
    EXPECT_EQ(revive->shows, 0);
    StepSeconds(0.85);
    EXPECT_EQ(revive->shows, 1);
    EXPECT_EQ(Board(), left) << "the countdown stopped at the death";
    revive->Accept();
    Step();
    EXPECT_FALSE(Leader().IsDead());
    // Time left is kept and extended: a board showing 20 at the death must show 35 now.
    EXPECT_EQ(Board(), std::to_string(std::stoi(left) + 15));
    // Off the floor within the second of protection, and on alone.
    EXPECT_TRUE(SteerTo(3.f, 13.8f, 2));
    EXPECT_FALSE(Leader().IsDead());
    for (const auto& staff : recruits) EXPECT_TRUE(staff->IsDead());
    EXPECT_EQ(Recruits(), 0);
    EXPECT_EQ(Squad().Members.size(), 1u);
    EXPECT_TRUE(Playing());
}

TEST_F(EscapePlayTest, ThePreGameBoosterStartsThePlayWithAFasterSquad) {
    using T = Game12::EscapeTuning;
    Boot();
    // Play is not started by the start button here; activating the booster has to start it, which
    // the Playing check confirms.
    engine::Object::FindObjectOfType<Game12::BoosterSpeedUp>()->Active();
    StepSeconds(0.5);
    ASSERT_TRUE(Playing());
    EXPECT_FLOAT_EQ(Leader().moveSpeed, T::kLeaderSpeed * 1.15f);
    SteerTo(-4.9f, 4.6f);
    ASSERT_EQ(Recruits(), 2) << LeaderAt().x << " " << LeaderAt().z;
    // These recruits joined after the booster was used, so the factor must also reach members who
    // were not in the squad at that moment.
    for (const auto& staff : Squad().StaffsCollected)
        EXPECT_FLOAT_EQ(staff->moveSpeed, T::kStaffSpeed * 1.15f);
}

TEST_F(EscapePlayTest, TheInGameBoosterSpeedsTheLeaderAndTheRecruitsFromThenOn) {
    using T = Game12::EscapeTuning;
    BootAndStart();
    SteerTo(-4.9f, 4.6f);
    ASSERT_EQ(Recruits(), 2);
    engine::Object::FindObjectOfType<Game12::BoosterSpeedUpIngame>()->Booster();
    EXPECT_FLOAT_EQ(Leader().moveSpeed, T::kLeaderSpeed * 1.15f);
    SteerTo(0.f, 5.6f);
    SteerTo(4.9f, 6.0f);
    ASSERT_EQ(Recruits(), 4);
    // StaffsCollected keeps joining order: 0 and 1 were recruited before the booster and stay at
    // the plain speed, 2 and 3 came after it and get 1.15 times that.
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(Squad().StaffsCollected[static_cast<std::size_t>(i)]->moveSpeed,
                        T::kStaffSpeed * (i < 2 ? 1.f : 1.15f));
    EXPECT_TRUE(Playing());
}

}  // namespace

namespace {

using fifteen::testing::EscapeFixture;

class EscapeCarelessRunTest : public EscapeFixture {
protected:
    void SetUp() override {
        EscapeFixture::SetUp();
        // Comes after the base set-up, so it replaces the revive arrangement made there; the test
        // then has to answer by tapping.
        UseShellRevive();
    }
};

TEST_F(EscapeCarelessRunTest, StraightUpTheMiddleIntoTheFirstGuardsConeTheLeaderDiesAndADeclinedOfferLoses) {
    BootAndStart();
    auto& guard = Guard("Guard1");
    // Off as the first guard reaches the right end of its walk, the stick pushed straight up and held.
    WaitFor([&] { return Faces(guard, 1, 0) && guard.transform()->position().x > 1.9f; }, 10);
    // The target is always 10 ahead of the leader at his own x, so he never arrives and the stick
    // stays straight up until he dies or the limit passes.
    ASSERT_TRUE(SteerToward(
        [] {
            return LeaderAt() + engine::Vector3{0, 0, 10};
        },
        [] { return Leader().IsDead(); }, 4))
        << "leader at " << LeaderAt().x << ", " << LeaderAt().z;
    EXPECT_TRUE(guard.foundTarget) << "the guard that walked back across the middle saw him";
    EXPECT_LT(LeaderAt().z, 15.f) << "short of the live floor";
    EXPECT_EQ(Recruits(), 0);
    Release();

    ASSERT_TRUE(StepUntil([] { return Offer()->IsCounting(); }, 120)) << "the revive offer opens";
    EXPECT_TRUE(Playing());
    // Declining makes the loss final, so the result scene follows; until this tap the game still
    // counts as playing.
    TapButton("BtnNoThanks");
    ASSERT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
    StepSeconds(1);
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(Result()->_panelLose->activeInHierarchy()) << "the result scene opens on the lose panel";
    EXPECT_FALSE(Result()->_panelWin->activeInHierarchy());
}

}  // namespace
