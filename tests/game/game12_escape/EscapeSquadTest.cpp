/*
 * Checks the squad's rules one at a time by placing bodies and calling hits directly instead of
 * playing a route. Recruit adds members by index and Aim sets a guard in front of a body, so each
 * test reaches its situation in a few steps. The cases cover repeated recruits and hits, the
 * protection around a revive, and what the electric floor and its button do on contact.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Tag.h"
#include "game/minigames/game12_escape/ElectricController.h"
#include "game/minigames/game12_escape/MemberBody.h"
#include "tests/game/game12_escape/EscapeFixture.h"

namespace {

using fifteen::testing::EscapeFixture;

class EscapeSquadTest : public EscapeFixture {
protected:
    // Recruits staff members by index, as walking by them does.
    void Recruit(std::initializer_list<int> indices) {
        for (int i : indices) {
            Game12::Staff& staff = StaffAt(i);
            Squad().AddStaff(&staff);
            staff.IsFound = true;
        }
    }
    // Turns `guard` to look straight at `body` from `distance` away.
    static void Aim(Game12::EnemyStateMachine& guard, engine::Transform& body, float distance) {
        const engine::Vector3 at = body.position() + engine::Vector3{0, 0, distance};
        // Position before LookAt, since the direction is worked out from where the guard stands.
        guard.transform()->SetPosition(at);
        guard.transform()->LookAt(body.position());
    }
};

TEST_F(EscapeSquadTest, RecruitingTheSameMemberTwiceAddsItOnce) {
    Boot();
    // Counted beforehand, so the check at the end measures only the sounds of the two recruit
    // calls.
    const int sounds = Plays("Fx_GetHeart");
    Recruit({0});
    Squad().AddStaff(&StaffAt(0));
    EXPECT_EQ(Recruits(), 1);
    EXPECT_EQ(Squad().Members.size(), 2u);
    EXPECT_EQ(Plays("Fx_GetHeart"), sounds + 1);
}

TEST_F(EscapeSquadTest, AMemberDiesOnceAndLeavesTheSquadOnce) {
    BootAndStart();
    // Three that stand alone, so none recruits another; they hold still where they stand.
    Leader().StopAction();
    Recruit({4, 5, 10});
    Game12::MemberBody* member = StaffAt(4).MemberCpt.get();
    member->TakeHit();
    member->TakeHit();
    EXPECT_TRUE(StaffAt(4).IsDead());
    // Three recruits less one, although two hits landed. Members is one higher because it includes
    // the leader.
    EXPECT_EQ(Recruits(), 2);
    EXPECT_EQ(Squad().Members.size(), 3u);
    // Nobody sees a dead member: a guard staring at the body takes nobody.
    auto& guard = Guard("Guard3");
    Aim(guard, *StaffAt(4).transform(), 1.5f);
    StepSeconds(0.5);
    EXPECT_FALSE(guard.foundTarget);
    EXPECT_EQ(Recruits(), 2);
}

TEST_F(EscapeSquadTest, ALeaderHitTwiceDiesOnceAndTheOfferWaitsForThePlayer) {
    BootAndStart();
    Recruit({0, 1});
    Leader().TakeHit();
    // Puts the second hit in a later frame than the first, so a guard against repeats must outlast
    // the frame of the death.
    Step();
    Leader().TakeHit();
    // A guard that catches sight of the dead leader passes over him.
    auto& guard = Guard("Guard3");
    Aim(guard, *Leader().transform(), 1.5f);
    StepSeconds(1.0);
    EXPECT_EQ(revive->shows, 1);
    EXPECT_FALSE(guard.foundTarget);
    EXPECT_FALSE(guard.WasKilled);
    StepSeconds(3.0);
    EXPECT_TRUE(Playing()) << "the loss is not final before the player's choice";
    EXPECT_EQ(revive->shows, 1);
}

TEST_F(EscapeSquadTest, TheLeaderCannotDieWhileTheOfferIsOpen) {
    BootAndStart();
    RunUntil([this] { return revive->shows > 0; }, 50);
    ASSERT_EQ(revive->shows, 1);
    // Hits can reach the leader by two ways, directly and through his member body; both have to be
    // refused while the offer is open.
    Leader().TakeHit();
    Leader().memberBody->TakeHit();
    StepSeconds(2.0);
    EXPECT_FALSE(Leader().IsDead());
    EXPECT_TRUE(Playing());
    revive->Accept();
    Step();
    EXPECT_FALSE(Leader().IsDead());
    EXPECT_TRUE(Leader().IsActive);
}

TEST_F(EscapeSquadTest, AHitWithinASecondOfARevivedLeaderDoesNothing) {
    BootAndStart();
    Leader().TakeHit();
    RunUntil([this] { return revive->shows > 0; }, 2);
    revive->Accept();
    StepSeconds(0.5);
    Leader().TakeHit();
    EXPECT_FALSE(Leader().IsDead());
    // Adds up to 1.1 seconds since the revive, just past the second of protection, so the next hit
    // must kill. The earlier one fell at 0.5 seconds.
    StepSeconds(0.6);
    Leader().TakeHit();
    EXPECT_TRUE(Leader().IsDead());
}

TEST_F(EscapeSquadTest, AGuardStoppedMidChaseResumesItAfterARevive) {
    BootAndStart();
    auto& guard = Guard("Guard3");
    Aim(guard, *Leader().transform(), 2.5f);
    Step();
    ASSERT_TRUE(guard.foundTarget);
    // Ends the play while the chase is under way, which opens the offer; the guard has to hold its
    // exact position until the offer is accepted.
    Master()->GameOver();
    const engine::Vector3 stopped = guard.transform()->position();
    StepSeconds(1.0);
    EXPECT_EQ(guard.transform()->position(), stopped);
    EXPECT_FALSE(Leader().IsDead());
    revive->Accept();
    // Within the revive's second of protection the strike lands on nobody; the guard dies anyway.
    EXPECT_TRUE(StepUntil([&] { return guard.WasKilled; }, 60));
    StepSeconds(0.5);
    EXPECT_FALSE(Leader().IsDead());
    EXPECT_FALSE(Leader().isAutoMove) << "the stick takes over again after a survived run-in";
}

TEST_F(EscapeSquadTest, AnElectricFloorIgnoresABodyWithNoMemberHandle) {
    BootAndStart();
    auto* stranger = engine::GameObject::Create("Stranger");
    // With the player tag, a rigidbody and a collider it looks like a squad member to the floor;
    // only the member handle is absent.
    stranger->SetTag(Tag::Player);
    auto* body = stranger->AddComponent<engine::Rigidbody>();
    // Without gravity the body stays at the height it is given for the whole check.
    body->SetUseGravity(false);
    stranger->AddComponent<engine::CapsuleCollider>();
    stranger->transform()->SetPosition({0, 0.5f, 16.5f});
    StepSeconds(0.2);
    EXPECT_EQ(Plays("Fx_Death"), 0);
    // A recruit on the same floor dies, with the sound.
    Recruit({0});
    StaffAt(0).transform()->SetPosition({1.f, 0, 16.5f});
    StepSeconds(0.2);
    EXPECT_TRUE(StaffAt(0).IsDead());
    EXPECT_EQ(Plays("Fx_Death"), 1);
}

TEST_F(EscapeSquadTest, AButtonSwitchesItsFloorOnceAndTheFloorThenHarmsNobody) {
    BootAndStart();
    Recruit({0});
    Game12::ElectricController* controller = nullptr;
    // Floors are told apart by object name; if none matches, the pointer stays null and the
    // assertion stops the test.
    for (auto* c : engine::Object::FindObjectsOfType<Game12::ElectricController>())
        if (c->gameObject()->name() == "ElectricFloor1") controller = c;
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->isActive());
    const int clicks = Plays("Fx_Click");
    StaffAt(0).transform()->SetPosition({-5.3f, 0, 13.6f});
    StepSeconds(0.2);
    EXPECT_FALSE(controller->isActive());
    // Off the button and back on makes a second, separate contact; staying on it would not show
    // that the button is used up.
    StaffAt(0).transform()->SetPosition({-5.3f, 0, 11.f});
    StepSeconds(0.2);
    StaffAt(0).transform()->SetPosition({-5.3f, 0, 13.6f});
    StepSeconds(0.2);
    EXPECT_FALSE(controller->isActive()) << "a pressed button stays used";
    EXPECT_EQ(Plays("Fx_Click"), clicks + 1);
    // The same z at which a recruit dies on the live floor in the test above, so surviving here
    // shows that the button took effect.
    StaffAt(0).transform()->SetPosition({-1.f, 0, 16.5f});
    StepSeconds(0.2);
    EXPECT_FALSE(StaffAt(0).IsDead());
}

}  // namespace
