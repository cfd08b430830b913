/*
 * Puts single balls into the marbles scene and checks what physics and the counters make of them:
 * when a ball reports rest, which side it counts for, and whether the yard holds it at speed. Most
 * tests boot the scene, spawn a ball from one of the scene's own prefabs, call ThrowBall with a
 * zero vector and then Release it with a chosen velocity. Release comes last so that the velocity
 * written in the test is the one the ball starts with. The remaining tests work on the stored
 * level counter, the pre-placed balls and the dot counter.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.h"
#include "game/minigames/game04_marbles/BallBuilder.h"
#include "game/minigames/game04_marbles/EnemyBall.h"
#include "game/minigames/game04_marbles/FakeFriction.h"
#include "game/minigames/game04_marbles/UIProgressCountBall.h"
#include "tests/game/game04_marbles/MarblesFixture.h"

namespace {

using engine::Vector3;
using fifteen::testing::MarblesFixture;
using T = Game4::MarblesTuning;

class MarblesBallTest : public MarblesFixture {
protected:
    // A ball of the scene's template, at `at`, under physics.
    static Game4::Ball* Spawn(Vector3 at, bool enemy = false) {
        // Both prefabs are read from the live scene through the singletons, so a test has to boot
        // before it spawns.
        const Game4::PlayerControl& player = Player();
        const engine::Prefab& prefab =
            enemy ? Control()._botController->ballFly->ballPrefab : player._ballPrefab;
        auto* go = engine::Object::Instantiate(prefab, at, engine::Quaternion(1, 0, 0, 0));
        return go->GetComponent<Game4::Ball>();
    }
    static void Release(Game4::Ball* ball, Vector3 velocity) {
        ball->rigidbody()->SetKinematic(false);
        ball->rigidbody()->SetVelocity(velocity);
    }
};

// Just above the pit.
constexpr Vector3 kPit{T::kHole.x, 0.3f, T::kHole.z};

// A real swipe throws the ball here, so the whole way from finger to end of turn is covered.
TEST_F(MarblesBallTest, ThrownOutOfTheYardItEndsItsTurnAtOnce) {
    BootAndStart();
    // Kept from before the swipe, so the checks below look at the thrown ball whatever
    // _currentBall refers to by then.
    Game4::Ball* ball = Player()._currentBall.get();
    // Hard to the right: over the kerb and onto the lawn.
    Swipe({1400, 700});
    // RunUntil gives the seconds it ran. A time below kWatchDelay shows that leaving the yard
    // ended the turn, not the later watch for rest.
    const double took = RunUntil([&] { return ball->reported(); }, 3);
    EXPECT_LT(took, Game4::Ball::kWatchDelay);
    EXPECT_GT(ball->transform()->position().x, T::kYardHalfWidth);
    // The turn has already passed on when the loop stops: the bot's throw is counted by the time
    // the report is seen.
    EXPECT_EQ(Player()._countBallThrowBot, 1);
}

// One throw and the window its report must fall in, in seconds from the release. With keepMoving
// the test renews the ball's speed before each step, so it cannot come to rest.
struct RestCase {
    const char* name;
    Vector3 velocity;
    bool keepMoving;
    double reportedBy;
    double notBefore;
};

class MarblesRestTest : public MarblesBallTest, public ::testing::WithParamInterface<RestCase> {};

// Every thrown ball reports rest exactly once, so a set always ends.
TEST_P(MarblesRestTest, AThrownBallReportsRestExactlyOnce) {
    const RestCase& c = GetParam();
    Boot();
    // In the lobby no turn follows a report: only this ball's reports are counted.
    Game4::PlayerControl::I->gameObject()->SetActive(false);
    int reports = 0;
    // The handler writes to a local of this test, so it must be removed before the test returns;
    // the token is what Remove needs for that.
    const auto token = Game4::Ball::OnStopEvent.Add([&] { ++reports; });
    Game4::Ball* ball = Spawn({0, T::kBallRadius, 1});
    Step();
    ball->ThrowBall({0, 0, 0});
    Release(ball, c.velocity);
    double t = 0;
    // Twelve seconds leave room beyond the longest case, which reports at eight; a ball that never
    // reports ends the loop with reports still 0.
    while (reports == 0 && t < 12) {
        // The push always points back towards x = 0: at x = 0.5 it is -2, at x = -0.5 it is 2. The
        // ball swings about the middle at full speed and neither slows down nor leaves the yard.
        if (c.keepMoving)
            ball->rigidbody()->SetVelocity({ball->transform()->position().x > 0 ? -2.f : 2.f, 0, 0});
        Step();
        t += frameDt;
    }
    EXPECT_EQ(reports, 1) << c.name;
    // The 0.05 lets the report come a few frames after the deadline, since time is counted in
    // whole frames.
    EXPECT_LE(t, c.reportedBy + 0.05) << c.name;
    EXPECT_GE(t, c.notBefore) << c.name;
    // The loop stopped at the first report, so a second one could only show up in these extra
    // seconds.
    StepSeconds(3);
    EXPECT_EQ(reports, 1) << c.name;
    Game4::Ball::OnStopEvent.Remove(token);
}

// The lower bounds sit 0.01 under the expected 1 and 8 seconds, so summing frame times cannot fail
// a report that is on time. The middle case has a lower bound of 0: only its lateness matters.
INSTANTIATE_TEST_SUITE_P(
    Throws, MarblesRestTest,
    ::testing::Values(RestCase{"RestsAtOnceReportsWhenTheWatchStarts", {0, 0, 0}, false, 1.0, 0.99},
                      RestCase{"LeavesTheYardReportsAtOnce", {25, 6, 0}, false, 0.4, 0},
                      RestCase{"NeverSlowsReportsAfterEightSeconds", {2, 0, 0}, true, 8.0, 7.99}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarblesBallTest, ABallThatRollsInAndOutOfTheHoleCountsNothing) {
    BootAndStart();
    // Taken after the start, so vibrations from booting and tapping don't enter the comparison.
    const int vibrations = Vibrations();
    Game4::Ball* ball = Spawn(kPit);
    ball->ThrowBall({0, 0, 0});
    Release(ball, {0, 0, 0});
    StepSeconds(1);
    EXPECT_EQ(Control().PlayerBallInGoal, 1);
    EXPECT_EQ(Control().MyPanelInGame()->UIProgressCountBall()->_scoreText->text, "1");
    EXPECT_EQ(Vibrations(), vibrations + 1);
    // Knocked out again by something rolling in.
    ball->rigidbody()->SetVelocity({0, 3.5f, 2.5f});
    // Long enough for the ball to climb out and land; the check on y then makes sure it really
    // left the pit before the count is read.
    StepSeconds(1.5);
    EXPECT_GT(ball->transform()->position().y, 0.f);
    EXPECT_EQ(Control().PlayerBallInGoal, 0);
    EXPECT_EQ(Control().MyPanelInGame()->UIProgressCountBall()->_scoreText->text, "0");
    // Still one more than at the start: going in vibrates, coming out does not.
    EXPECT_EQ(Vibrations(), vibrations + 1);
}

TEST_F(MarblesBallTest, TheBotsBallsAndThePrePlacedOnesCountForTheBot) {
    BootAndStart();
    // ThrowBall is left out on purpose of the path here: a released ball counts in the hole
    // without it.
    Game4::Ball* ball = Spawn(kPit, true);
    Release(ball, {0, 0, 0});
    StepSeconds(1);
    EXPECT_EQ(Control().EnemyBallInGoal, 1);
    EXPECT_EQ(Control().MyPanelInGame()->UIProgressCountBallEnemy()->_scoreText->text, "1");
    EXPECT_EQ(Control().PlayerBallInGoal, 0);

    // A pre-placed ball counts without showing.
    auto* placed = engine::Object::Instantiate(Game4::EnemyBallPrefab(), kPit + Vector3{0.15f, 0, 0},
                                               engine::Quaternion(1, 0, 0, 0));
    // Laid 0.15 to the side of the ball already in the hole, and never released by the test: it
    // drops and counts by itself.
    ASSERT_NE(placed->GetComponent<Game4::EnemyBall>(), nullptr);
    StepSeconds(1);
    // The total and the text part ways here: two balls count for the bot while the panel still
    // reads 1.
    EXPECT_EQ(Control().EnemyBallInGoal, 2);
    EXPECT_EQ(Control().MyPanelInGame()->UIProgressCountBallEnemy()->_scoreText->text, "1");
}

// A fast throw, the collision mode it runs under and whether the yard should hold it.
struct SweepCase {
    const char* name;
    Vector3 from;
    Vector3 velocity;
    bool swept;
    bool staysInYard;
};

class MarblesSweepTest : public MarblesBallTest, public ::testing::WithParamInterface<SweepCase> {};

// The fastest throws are still met by the kerb and the pit's floor.
TEST_P(MarblesSweepTest, AFastBallDoesNotPassThroughTheYard) {
    const SweepCase& c = GetParam();
    BootAndStart();
    Game4::Ball* ball = Spawn(c.from);
    // Only the unswept case changes the mode. The others keep what the prefab brings, so they also
    // guard the prefab's own setting.
    if (!c.swept) ball->rigidbody()->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    ball->ThrowBall({0, 0, 0});
    Release(ball, c.velocity);
    StepSeconds(1.5);
    const Vector3 p = ball->transform()->position();
    // Held means between the side kerbs and above the pit's floor; z is not looked at.
    const bool inside = std::abs(p.x) < T::kYardHalfWidth && p.y > -T::kPitDepth;
    EXPECT_EQ(inside, c.staysInYard) << c.name << " at " << p.x << ", " << p.y << ", " << p.z;
}

// At 60 units a second a ball covers a whole unit in 1/60 s, enough to jump a thin kerb between
// two discrete checks. The first case shows that this happens, which gives the second its meaning:
// same throw, only swept. The third falls straight down from 0.8, which is the 0.3 of kPit plus
// 0.5.
INSTANTIATE_TEST_SUITE_P(
    Throws, MarblesSweepTest,
    ::testing::Values(SweepCase{"KerbUnsweptIsPassed", {2.5f, 0.15f, 2}, {60, 0, 0}, false, false},
                      SweepCase{"KerbStopsASweptBall", {2.5f, 0.15f, 2}, {60, 0, 0}, true, true},
                      SweepCase{
                          "PitFloorHoldsASweptBall", kPit + Vector3{0, 0.5f, 0}, {0, -60, 0}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarblesBallTest, ASlowBallLosesItsTrailAndIsDampedToRest) {
    BootAndStart();
    Game4::Ball* ball = Spawn({0, T::kBallRadius, 1});
    ball->ThrowBall({0, 0, 0});
    Release(ball, {0, 0, 3.f});
    // Stops at whichever comes first; the two checks after it show that the trail goes before rest
    // is reported.
    RunUntil([&] { return !ball->_trail->activeSelf() || ball->reported(); }, 5);
    // Slower than the trail speed but not yet at rest.
    EXPECT_FALSE(ball->_trail->activeSelf());
    EXPECT_FALSE(ball->reported());
    const float speed = glm::length(ball->rigidbody()->velocity());
    EXPECT_GT(speed, Game4::Ball::kStopSpeed);
    EXPECT_LE(speed, Game4::Ball::kTrailSpeed);
    // A result under the limit of 3 means the report came; running out of time would fail.
    EXPECT_LT(RunUntil([&] { return ball->reported(); }, 3), 3);
    StepSeconds(3);
    EXPECT_LT(glm::length(ball->rigidbody()->velocity()), 0.01f);
}

TEST_F(MarblesBallTest, ANegativeStoredCounterStillLoadsTheLevel) {
    // Stored before Boot, because the level is chosen while the scene loads.
    engine::Prefs::SetInt(Game4::Game4Control::kLevelKey, -7);
    Boot();
    EXPECT_EQ(Control()._gameLevel.EnemyBall, Control()._allLevels[2].EnemyBall);
    EXPECT_EQ(errorCount(), 0);
    // A win counts on from there.
    TapStart();
    // One ball to none is a win, set by hand so that no throw is needed.
    Control().PlayerBallInGoal = 1;
    Control().EndGame();
    // The stored number goes up by one from -7 as it stands; it is not first turned into a valid
    // index.
    EXPECT_EQ(engine::Prefs::GetInt(Game4::Game4Control::kLevelKey), -6);
}

TEST_F(MarblesBallTest, PrePlacedBallsLieInAndAroundTheHole) {
    Boot();
    // Replaces the loaded level with one that gives three balls, one of them in the hole, then
    // lays them by a direct call.
    Control()._gameLevel = {0, 3, 1};
    Control().CreteEnemyBall();
    std::vector<engine::Transform*> placed;
    for (int i = 0; i < Control().transform()->childCount(); ++i)
        placed.push_back(Control().transform()->GetChild(i));
    ASSERT_EQ(placed.size(), 3u);
    const Vector3 hole = Control()._posHole->position();
    EXPECT_NEAR(placed[0]->position().y, hole.y - Game4::Game4Control::kEnemyBallDepth, 1e-4f);
    for (std::size_t i = 1; i < placed.size(); ++i) {
        const Vector3 p = placed[i]->position();
        EXPECT_NEAR(p.y, hole.y + Game4::Game4Control::kEnemyBallHeight, 1e-4f);
        // The distance is taken without its sign, so a ball may lie on either side of the hole as
        // long as it is within the band from x to y.
        EXPECT_GE(std::abs(p.z - hole.z), Control()._randomPosEnemyZ.x - 1e-4f);
        EXPECT_LE(std::abs(p.z - hole.z), Control()._randomPosEnemyZ.y + 1e-4f);
    }
    // The one laid in the hole settles there and counts for the bot.
    StepSeconds(1.5);
    // At least one, not exactly one, as a ball laid near the hole may roll in too.
    EXPECT_GE(Control().EnemyBallInGoal, 1);
}

TEST_F(MarblesBallTest, ACounterWithTooFewDotsShowsWhatItHas) {
    Boot();
    Game4::UIProgressCountBall& counter = *Control().MyPanelInGame()->UIProgressCountBall();
    // Six dots are asked for with two throws already used. The dots there are get shown, and marks
    // start at index 2, since 0 and 1 stand for the used throws.
    counter.Show(6, 2);
    EXPECT_TRUE(counter.IsShown(3));
    EXPECT_FALSE(counter.IsMarked(1));
    EXPECT_TRUE(counter.IsMarked(2));
    counter.UpdateUI(9);
    counter.UpdateUI(-1);
    // One error from asking for six dots and one from each index outside the row, 9 and -1.
    EXPECT_EQ(errorCount(), 3);
    // Without a second argument no throw counts as used, so dot 1 is marked again, while dot 2 is
    // now hidden.
    counter.Show(2);
    EXPECT_FALSE(counter.IsShown(2));
    EXPECT_TRUE(counter.IsMarked(1));
}

}  // namespace
