/*
 * Runs the crowd down the road to the castle and checks the gathering, the hazards, the final
 * fight, the revive and the boosters. Full runs go through Run, which holds and steers the thumb
 * by a lane function and can let go before a saw; shorter tests place members or enemies directly
 * and step from there. In the fight each exchange takes one member and one soldier, so most
 * expected counts are simple differences of the two sides. A member chosen by a knife enemy leaves
 * the crowd before its duel is decided, so an empty crowd does not yet mean a loss. One revive is
 * offered in a play, and a loss after it is final.
 */
#include <gtest/gtest.h>

#include "engine/data/Prefs.h"
#include "engine/math/VectorMath.h"
#include "game/core/Static.h"
#include "game/minigames/game13_runaway/BoosterAddMembers.h"
#include "game/minigames/game13_runaway/BoosterAddMembersIngame.h"
#include "game/minigames/game13_runaway/EnemyJanitor.h"
#include "game/shell/boosters/UIButtonBooster.h"
#include "tests/game/game13_runaway/RunawayFixture.h"

namespace {

using fifteen::testing::RunawayFixture;

class RunawayPlayTest : public RunawayFixture {};

TEST_F(RunawayPlayTest, ACarefulRunGathersACrowdThatOutnumbersTheCastle) {
    BootAndStart();
    ASSERT_TRUE(Playing());
    EXPECT_EQ(CrowdSize(), 1);
    Run(
        CarefulLane, 40, [] { return Final().isActived; }, CarefulWait);
    ASSERT_TRUE(Final().isActived) << "front " << FrontZ();
    const int crowd = CrowdSize();
    EXPECT_GE(crowd, T::kTotalEnemy + 2) << "members to spare";
    ASSERT_TRUE(StepUntil([] { return !Final().IsGathering(); }, 60 * 5));
    EXPECT_EQ(LivingSoldiers(), T::kTotalEnemy) << "every soldier is out before the crowd stands ready";
    // The outcome is left to the assertion below, which tells a win from a loss and from a fight
    // that never ended.
    StepUntil([] { return !Playing(); }, 60 * 20);
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin) << "crowd " << crowd;
    // Each soldier costs one member: with two more members than soldiers, two are left standing.
    EXPECT_EQ(CrowdSize(), crowd - T::kTotalEnemy);
    EXPECT_EQ(engine::Prefs::GetInt("WIN_GAME_13", 0), 1);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
}

TEST_F(RunawayPlayTest, ACarelessRunDownTheMiddleReachesTheCastleTooFewAndLoses) {
    BootAndStart();
    // No wait function is given, so the crowd runs at the saws whatever their blades are doing and
    // never steers round a hazard.
    Run([](float) { return 0.f; }, 40, [] { return Final().isActived; });
    ASSERT_TRUE(Final().isActived);
    // Equal numbers are still too few, since one member falls with each soldier and nobody would
    // be left to win.
    EXPECT_LE(CrowdSize(), T::kTotalEnemy);
    EXPECT_TRUE(StepUntil([this] { return revive->shows > 0; }, 60 * 20));
    EXPECT_TRUE(Playing());
}

TEST_F(RunawayPlayTest, InTheLobbyNothingRunsAndTheStartMemberStandsAlone) {
    Boot();
    // The thumb is down for the whole second, so the member's standing still comes from the lobby
    // state and not from a lack of input.
    Hold();
    StepSeconds(1);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Lobby);
    EXPECT_EQ(CrowdSize(), 1);
    EXPECT_NEAR(StartMember().transform()->position().z, 0.f, 1e-4f);
    EXPECT_FALSE(FirstEnemy()->isFoundMember);
    EXPECT_EQ(Crowd().AllMembersInScene().size(), T::kGreyMembers.size());
    // No centre step has run yet: nobody is at a bound, whichever way the stick points.
    EXPECT_FALSE(Crowd().IsCollideLimit({1, 0, 0}));
    EXPECT_FALSE(Crowd().IsCollideLimit({-1, 0, 0}));
}

TEST_F(RunawayPlayTest, LettingGoStopsTheCrowdButNotAMemberInTheAir) {
    BootAndStart();
    Hold();
    StepSeconds(0.5);
    const float z = StartMember().transform()->position().z;
    EXPECT_NEAR(z, 0.5f * T::kSpeedForward, 0.2f);
    Release();
    const float stopped = StartMember().transform()->position().z;
    // The tolerance leaves room for the frame in which the thumb lifts.
    EXPECT_NEAR(stopped, z, 0.11f);
    StepSeconds(0.5);
    EXPECT_NEAR(StartMember().transform()->position().z, stopped, 1e-4f);
    // No thumb is on the screen here: a jumping member keeps its forward speed by itself, which
    // the z check half a second later confirms.
    StartMember().Jump(15.f);
    StepSeconds(0.5);
    EXPECT_GT(StartMember().transform()->position().z, stopped + 2.5f);
    EXPECT_GT(StartMember().transform()->position().y, 4.f);
    StepSeconds(3);
    EXPECT_NEAR(StartMember().transform()->position().y, 0.f, 1e-3f) << "landed back on the road";
}

TEST_F(RunawayPlayTest, SteeringIntoABoundStopsEveryMemberSideways) {
    BootAndStart();
    Crowd().SpawnMembersAround(3);
    Hold();
    Steer(1);
    // The edge member is tested for null first because it is not set until a centre step has run.
    RunUntil(
        [] { return Crowd().memberRightEdge && Crowd().memberRightEdge->transform()->position().x >= 2.5f; },
        5);
    StepSeconds(0.2);
    // Positions are compared by index later, which works because nobody joins or leaves the crowd
    // in between.
    std::vector<float> xs;
    for (const auto& m : Crowd().Members()) xs.push_back(m->transform()->position().x);
    StepSeconds(0.5);
    // All members must hold their x, including those not at the edge: one member at the bound
    // stops the sideways movement of the whole crowd.
    for (std::size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(Crowd().Members()[i]->transform()->position().x, xs[i], 1e-4f) << i;
    // The bound blocks one direction only; steering away from it must move the crowd again.
    Steer(-1);
    StepSeconds(0.3);
    EXPECT_LT(Crowd().Members()[0]->transform()->position().x, xs[0] - 0.5f);
}

TEST_F(RunawayPlayTest, TheRoadIsLostWhenTheLastMemberDiesAndARevivePlacesFiveWhereTheCrowdWas) {
    BootAndStart();
    // Alone by the edge into the first spinning bar's sweep, then across into the first knife enemy.
    Run([](float z) { return z < 42.5f ? -2.5f : 0.f; }, 30, [this] { return revive->shows > 0; },
        [](float z) { return WaitForSaw(z, -1.f); });
    ASSERT_EQ(revive->shows, 1);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(CrowdSize(), 0);
    EXPECT_FALSE(Input().IsActive);
    // Kept before the revive, because the new members are placed around this point and move the
    // centre.
    const engine::Vector3 where = Centre();
    StepSeconds(3);
    EXPECT_EQ(revive->shows, 1);
    EXPECT_TRUE(Playing()) << "the offer waits for the player";
    revive->Accept();
    Step();
    ASSERT_EQ(CrowdSize(), 5);
    // The bound adds two distances: a member within 1.5 of a point that is 1 away from the old
    // centre is at most 2.5 from it, with 0.01 for rounding.
    for (const auto& m : Crowd().Members())
        EXPECT_LT(engine::Vec3::Distance(m->transform()->position(), where), 1.f + 1.5f + 0.01f);
    EXPECT_TRUE(Input().IsActive);
    const float z = Centre().z;
    Run([](float) { return 0.f; }, 1.0);
    EXPECT_GT(Centre().z, z + 3.f) << "running resumes at the next hold";
    // The offer has been used, so this goes on to the result scene as a loss, and the win
    // preference stays at 0.
    Master()->GameOver();
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
    EXPECT_EQ(engine::Prefs::GetInt("WIN_GAME_13", 0), 0);
}

TEST_F(RunawayPlayTest, AloneAtTheCastleTheFightIsLostAndARevivedFiveFaceTheSoldiersLeft) {
    BootAndStart();
    Run(
        EdgeLane, 40, [] { return Final().isActived; }, EdgeWait);
    ASSERT_TRUE(Final().isActived);
    ASSERT_EQ(CrowdSize(), 1);
    ASSERT_TRUE(StepUntil([this] { return revive->shows > 0; }, 60 * 10));
    // The lone member took one soldier with it before the offer opened.
    EXPECT_EQ(LivingSoldiers(), T::kTotalEnemy - 1);
    // Just longer than the 1.5 seconds between the last exchange and the end view.
    StepSeconds(1.6);
    EXPECT_TRUE(Final().endCam->gameObject()->activeSelf());
    EXPECT_TRUE(Playing());
    revive->Accept();
    StepSeconds(0.5);
    EXPECT_EQ(Crowd().ListFighting().size(), 5u);
    EXPECT_EQ(LivingSoldiers(), T::kTotalEnemy - 1) << "no soldier is spawned again";
    EXPECT_TRUE(Final().fightCam->gameObject()->activeSelf());
    ASSERT_TRUE(StepUntil([] { return Crowd().ListFighting().empty(); }, 60 * 15));
    // One soldier fell to the lone member and five to the revived ones: the total less 6.
    EXPECT_EQ(LivingSoldiers(), T::kTotalEnemy - 6);
    EXPECT_EQ(revive->shows, 1);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300)) << "the second loss is final";
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
}

TEST_F(RunawayPlayTest, ARunOvertakenByAnEarlyReviveEndsNothing) {
    BootAndStart();
    // Set before the crowd reaches the trigger. Two members against three soldiers lose and leave
    // one soldier for the revived crowd.
    Final().SetJanitorAmount(3);
    CrowdAtTheCastle(2);
    Hold();
    ASSERT_TRUE(StepUntil([] { return Final().isActived; }, 120));
    ASSERT_TRUE(StepUntil([this] { return revive->shows > 0; }, 60 * 10));
    // At once: the ended run is still in its closing wait.
    revive->Accept();
    // Outlasts the closing wait of the ended run. If that run still went on, it would now find
    // five members standing and raise a win with a soldier alive.
    StepSeconds(1.6);
    EXPECT_TRUE(Playing()) << "the old run raised no win";
    EXPECT_FALSE(Final().endCam->gameObject()->activeSelf());
    EXPECT_TRUE(Final().fightCam->gameObject()->activeSelf());
    EXPECT_FALSE(Final().isFightEnd);
    // Five against the one soldier left: the new run wins with four.
    ASSERT_TRUE(StepUntil([] { return !Playing(); }, 60 * 15));
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    // Five revived members less one for the last soldier.
    EXPECT_EQ(Crowd().ListFighting().size(), 4u);
    EXPECT_TRUE(Final().endCam->gameObject()->activeSelf());
}

// One row of the fight table. A win needs more members than soldiers; a tie such as 3 against 3
// leaves nobody standing and counts as a loss.
struct FightCase {
    int members;
    int soldiers;
    bool win;
};

class RunawayFightTimelineTest : public RunawayFixture, public ::testing::WithParamInterface<FightCase> {};

// n members against k soldiers: min(n, k) exchanges 0.7 s apart, the newest member falling with the
// first soldier each time; the end view 1.5 s after the last; members left win, none left opens the offer.
TEST_P(RunawayFightTimelineTest, TheExchangesFollowTheirTimeline) {
    const FightCase c = GetParam();
    BootAndStart();
    Final().SetJanitorAmount(c.soldiers);
    CrowdAtTheCastle(c.members);
    // Ids in joining order, noted before the fight, since fallen members drop out of the list and
    // could not be looked up there afterwards.
    std::vector<engine::ObjectId> joined;
    for (const auto& f : Crowd().ListFighting()) joined.push_back(f.id());
    Hold();
    ASSERT_TRUE(StepUntil([] { return Final().isActived; }, 120));
    std::vector<double> exchanges;
    std::vector<engine::ObjectId> died;
    // A negative endCam means the end view has not been seen yet; the loop runs until it is set or
    // 20 seconds have passed.
    double t = 0, endCam = -1;
    std::size_t soldiers = 0, fighters = Crowd().ListFighting().size();
    while (t < 20 && endCam < 0) {
        Step();
        t += frameDt;
        const std::size_t s = Final().AllJanitor.size();
        const std::size_t f = Crowd().ListFighting().size();
        // A shorter list than in the previous step marks an exchange. The soldier count must have
        // dropped by one in the same step, so s + 1 equals the earlier count.
        if (f < fighters) {
            EXPECT_EQ(s + 1, soldiers) << "a soldier falls with each member";
            exchanges.push_back(t);
            // Finds who has just gone: an id that is no longer in the list and not yet recorded.
            // The search in `died` keeps earlier victims from being added again.
            for (engine::ObjectId id : joined) {
                bool still = false;
                for (const auto& r : Crowd().ListFighting()) still = still || r.id() == id;
                if (!still && std::find(died.begin(), died.end(), id) == died.end()) died.push_back(id);
            }
        }
        // Both counts are saved after the comparison, so the next step is measured against this
        // one.
        soldiers = s;
        fighters = f;
        if (Final().endCam->gameObject()->activeSelf()) endCam = t;
    }
    // The smaller side sets the number of exchanges: 4 against 2 gives two, as does 2 against 4.
    const int n = std::min(c.members, c.soldiers);
    ASSERT_EQ(static_cast<int>(exchanges.size()), n);
    for (std::size_t i = 1; i < exchanges.size(); ++i)
        EXPECT_NEAR(exchanges[i] - exchanges[i - 1], 0.7, 0.02);
    ASSERT_EQ(died.size(), static_cast<std::size_t>(n));
    // Deaths run backwards through the joining order: with four members and two soldiers,
    // joined[3] falls first and joined[2] second.
    for (int i = 0; i < n; ++i) EXPECT_EQ(died[i], joined[joined.size() - 1 - i]) << "exchange " << i;
    EXPECT_NEAR(endCam - exchanges.back(), 1.5, 0.02);
    if (c.win) {
        EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
        EXPECT_EQ(static_cast<int>(Crowd().ListFighting().size()), c.members - c.soldiers);
    } else {
        // A lost fight does not end the play by itself; it stays open while the offer waits for an
        // answer.
        EXPECT_TRUE(Playing());
        EXPECT_EQ(revive->shows, 1);
        EXPECT_EQ(LivingSoldiers(), c.soldiers - c.members);
    }
}

// The rows cover a surplus of members, a tie, a surplus of soldiers and the smallest tie, which
// has a single exchange and so no gap to measure.
INSTANTIATE_TEST_SUITE_P(Sides, RunawayFightTimelineTest,
                         ::testing::Values(FightCase{4, 2, true}, FightCase{3, 3, false},
                                           FightCase{2, 4, false}, FightCase{1, 1, false}));

TEST_F(RunawayPlayTest, AMemberDiesOnceAndTheEmptyCrowdLosesOnce) {
    BootAndStart();
    // Two harmful contacts in one step.
    StartMember().TakeHit();
    StartMember().TakeHit();
    // No step has run since the hits, so the offer has to open within the hit itself, and the
    // second hit must not open another.
    EXPECT_EQ(revive->shows, 1);
    EXPECT_TRUE(Playing());
    StepSeconds(2);
    EXPECT_TRUE(Playing()) << "still waiting for the player's choice";
}

TEST_F(RunawayPlayTest, AVictimStillOnItsWayToTheEnemyCannotMakeTheLossFinal) {
    BootAndStart();
    Crowd().SpawnMembersAround(1);
    StepSeconds(0.3);
    Game13::EnemyFightForward* enemy = FirstEnemy();
    const engine::Vector3 at = Centre();
    enemy->transform()->SetPosition({at.x, 0, at.z + 2.8f});
    Step();
    ASSERT_TRUE(enemy->isFoundMember);
    // The victim has already left the crowd, which leaves one of the two members; killing that one
    // empties the crowd while the duel is still open.
    ASSERT_EQ(CrowdSize(), 1);
    StartMember().TakeHit();
    ASSERT_EQ(revive->shows, 1);
    // Long enough for the victim to reach the enemy and die, which must not count as a second
    // loss.
    StepSeconds(2);
    EXPECT_TRUE(Playing()) << "the victim's death raised no second loss";
    EXPECT_EQ(revive->shows, 1);
    revive->Accept();
    Step();
    EXPECT_EQ(CrowdSize(), 5);
    StartMember().TakeHit();
    // Loops over a copy, because a dying member is removed from the crowd's own list and would
    // upset the iteration.
    for (const auto& m : std::vector<engine::Ref<Game13::Member>>(Crowd().Members())) m->Die();
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300)) << "the revived crowd's loss is raised again";
}

TEST_F(RunawayPlayTest, AVictimThatSurvivesItsDuelStillEndsThePlayOfAnEmptyCrowd) {
    BootAndStart();
    Game13::EnemyFightForward* enemy = FirstEnemy();
    const engine::Vector3 at = Centre();
    enemy->transform()->SetPosition({at.x, 0, at.z + 2.8f});
    Step();
    ASSERT_TRUE(enemy->isFoundMember);
    EXPECT_EQ(CrowdSize(), 0);
    EXPECT_EQ(revive->shows, 0) << "the loss waits for the duel";
    // Keeps the victim alive through the duel, so the offer checked below cannot have come from
    // its death.
    StartMember().IsImmortal = true;
    StepSeconds(1.5);
    EXPECT_FALSE(StartMember().IsDied());
    EXPECT_EQ(revive->shows, 1);
}

TEST_F(RunawayPlayTest, AVictimOnItsWayToItsDuelStillRecruitsAGreyMemberItPassesWhoCarriesTheRunOn) {
    BootAndStart();
    const engine::Vector3 at = Centre();
    Game13::Member* grey = nullptr;
    // Any member not yet found will do, since it is moved into place next; the loop simply ends
    // with the last one.
    for (const auto& m : Crowd().AllMembersInScene())
        if (m && !m->IsFound) grey = m.get();
    ASSERT_NE(grey, nullptr);
    // Beside the enemy, out of the lone member's reach until it walks to its duel.
    grey->transform()->SetPosition({at.x + 0.3f, 0, at.z + 2.4f});
    Game13::EnemyFightForward* enemy = FirstEnemy();
    enemy->transform()->SetPosition({at.x, 0, at.z + 2.8f});
    Step();
    ASSERT_TRUE(enemy->isFoundMember);
    ASSERT_EQ(CrowdSize(), 0) << "the start member left the crowd for its duel";
    // It stands about 2.42 from the start member, out of reach, but only 0.5 from the enemy, so
    // the walk to the duel brings the victim close enough.
    EXPECT_FALSE(grey->IsFound);
    StepSeconds(1.5);
    EXPECT_TRUE(grey->IsFound) << "recruited on the way";
    ASSERT_EQ(CrowdSize(), 1);
    // The recruit joins a crowd that was empty, so it is the first and only member.
    EXPECT_EQ(Crowd().Members().front().get(), grey);
    EXPECT_TRUE(StartMember().IsDied());
    EXPECT_EQ(revive->shows, 0) << "the crowd is not empty when the victim dies";
    EXPECT_TRUE(Playing());
}

TEST_F(RunawayPlayTest, TheStartBoosterAddsThreeMembersAndStartsWithTheInGameBoosterStillOffered) {
    Boot();
    auto* offer = engine::Object::FindObjectOfType<UIButtonBooster>();
    TapOn(offer->button.get());
    // The rewarded ad has paid.
    offer->booster->Active();
    Step();
    ASSERT_TRUE(Playing());
    EXPECT_EQ(CrowdSize(), 4);
    // The point is 1 ahead of the start. The start member itself, at distance 1, also fits the
    // radius of 1.5.
    for (const auto& m : Crowd().Members())
        EXPECT_LT(engine::Vec3::Distance(m->transform()->position(), {0, 0, 1}), 1.51f);
    auto* ingame = engine::Object::FindObjectOfType<Game13::BoosterAddMembersIngame>();
    ASSERT_NE(ingame, nullptr);
    EXPECT_TRUE(ingame->gameObject()->activeInHierarchy());
    TapOn(ingame->GetComponent<engine::Button>());
    ingame->Booster();
    Step();
    // Four after the start booster and three more from this one.
    EXPECT_EQ(CrowdSize(), 7);
    EXPECT_FALSE(ingame->gameObject()->activeInHierarchy()) << "one use a play";
}

TEST_F(RunawayPlayTest, MembersBoughtDuringTheGatheringWalkToTheFightToo) {
    BootAndStart();
    Final().SetJanitorAmount(2);
    CrowdAtTheCastle(4);
    Hold();
    ASSERT_TRUE(StepUntil([] { return Final().isActived; }, 120));
    StepSeconds(0.3);
    ASSERT_TRUE(Final().IsGathering());
    engine::Object::FindObjectOfType<Game13::BoosterAddMembersIngame>()->Booster();
    // Four members and three bought ones: newcomers are put on the fighting list at once, before
    // they have reached the line.
    EXPECT_EQ(Crowd().ListFighting().size(), 7u);
    // New members are appended, so indices 4 to 6 are the bought ones.
    for (std::size_t i = 4; i < 7; ++i)
        EXPECT_LT(
            engine::Vec3::Distance(Crowd().Members()[i]->transform()->position(), Final().line->position()),
            2.51f)
            << "bought members appear at the line";
    // Late arrivals must not keep the gathering open for ever; it has to end with them included.
    ASSERT_TRUE(StepUntil([] { return !Final().IsGathering(); }, 60 * 4)) << "the gathering ends";
    ASSERT_TRUE(StepUntil([] { return !Playing(); }, 60 * 10));
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    // Seven fighters less one for each of the two soldiers.
    EXPECT_EQ(Crowd().ListFighting().size(), 5u);
}

}  // namespace
