#include <gtest/gtest.h>

#include "game/minigames/game12_escape/MemberBody.h"
#include "tests/game/game12_escape/EscapeFixture.h"

namespace {

using fifteen::testing::EscapeFixture;

class EscapeVanTest : public EscapeFixture {
protected:
    void Recruit(std::initializer_list<int> indices) {
        for (int i : indices) {
            Squad().AddStaff(&StaffAt(i));
            StaffAt(i).IsFound = true;
        }
    }
    // The leader's body against the van's back: its "win" contact in the next physics step.
    static void TouchTheVan() { Leader().transform()->SetPosition({0, 0, 44.3f}); }
    static bool Won() { return Master()->TypeStateGame() == TypeStateGame::GameWin; }
};

// Each row: recruits taken along (staff standing alone), the van's interval, when the play is won
// after the touch. The win follows the last member's entry, also when it comes before the walk's end.
struct Boarding {
    std::vector<int> recruits;
    float interval;
    double wonAfter;
};

class EscapeBoardingTest : public EscapeVanTest, public ::testing::WithParamInterface<Boarding> {};

TEST_P(EscapeBoardingTest, TheSquadBoardsOneByOneAndTheWinFollowsTheLastEntry) {
    const Boarding& b = GetParam();
    BootAndStart();
    Van().intervalMember = b.interval;
    for (int i : b.recruits) Recruit({i});
    const std::size_t squad = Squad().Members.size();
    TouchTheVan();
    ASSERT_TRUE(StepUntil([] { return Van().IsReceiving(); }, 5));
    double t = 0;
    while (!Won() && t < 10) {
        Step();
        t += frameDt;
    }
    EXPECT_TRUE(Won());
    EXPECT_NEAR(t, b.wonAfter, 0.05);
    EXPECT_EQ(Van().Entered(), static_cast<int>(squad));
    EXPECT_FALSE(Leader().gameObject()->activeSelf()) << "every member ends inside";
    // A second touch does nothing.
    Leader().gameObject()->SetActive(true);
    TouchTheVan();
    StepSeconds(2);
    EXPECT_EQ(Van().Entered(), static_cast<int>(squad));
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 200));
}

INSTANTIATE_TEST_SUITE_P(Timelines, EscapeBoardingTest,
                         ::testing::Values(Boarding{{}, 0.5f, 1.9}, Boarding{{4, 5}, 0.5f, 2.9},
                                           Boarding{{4}, 3.f, 4.9}, Boarding{{4, 5, 10}, 0.f, 1.9},
                                           Boarding{{4, 5, 10}, 0.5f, 3.4}));

TEST_F(EscapeVanTest, FromTheTouchTheSquadIsTheVansAndNobodyCanBeTakenOrKilled) {
    BootAndStart();
    Recruit({4, 5});
    Game12::Staff& taken = StaffAt(5);
    Game12::Staff& late = StaffAt(10);
    const engine::Vector3 first = StaffAt(4).transform()->position();
    TouchTheVan();
    ASSERT_TRUE(StepUntil([] { return Van().IsReceiving(); }, 5));
    EXPECT_FALSE(Control().crCountdown) << "the countdown stopped at the touch";
    // Taken as it stood: a member recruited now stays out.
    Recruit({10});
    taken.MemberCpt->TakeHit();
    Leader().TakeHit();
    EXPECT_EQ(Squad().TakeStaff(), nullptr);
    // A guard with the squad in its cone takes nobody.
    auto& guard = Guard("Guard4");
    guard.transform()->SetPosition(first + engine::Vector3{0, 0, 1.5f});
    guard.transform()->LookAt(first);
    ASSERT_TRUE(StepUntil([] { return Won(); }, 300));
    EXPECT_FALSE(taken.IsDead());
    EXPECT_FALSE(Leader().IsDead());
    EXPECT_FALSE(guard.foundTarget);
    EXPECT_EQ(Van().Entered(), 3);
    EXPECT_TRUE(late.gameObject()->activeSelf());
    EXPECT_EQ(revive->shows, 0);
}

TEST_F(EscapeVanTest, ReachingTheVanWithASecondLeftStopsTheClock) {
    BootAndStart();
    // The next tick would be the loss by time.
    Control().currentTime = 1.f;
    TouchTheVan();
    ASSERT_TRUE(StepUntil([] { return Won(); }, 300));
    EXPECT_EQ(revive->shows, 0);
    EXPECT_FLOAT_EQ(Control().currentTime, 1.f);
}

}  // namespace
