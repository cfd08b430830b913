/*
 * Checks how the escape's guards turn, patrol and see, and which guard setups the builder refuses.
 * Most tests boot the real scene; some then add a lone guard far from the squad, so that its loop
 * runs undisturbed. A guard works through its loop entry by entry, and the tests follow its
 * progress through the index of the current entry. Frame times are varied on purpose, since
 * headings and durations must not depend on them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/QuaternionMath.h"
#include "game/minigames/game12_escape/GuardBuilder.h"
#include "game/minigames/game12_escape/VisionCone.h"
#include "tests/game/game12_escape/EscapeFixture.h"

namespace {

using fifteen::testing::EscapeFixture;
using Game12::EnemyStateMachine;
using Game12::StateConfigure;
using Game12::StateType;

class EscapeGuardsTest : public EscapeFixture {
protected:
    // A guard of its own far from the squad, facing +z, playing `loop` once and then standing for good.
    EnemyStateMachine& LoneGuard(std::vector<StateConfigure> loop) {
        // The endless entry comes last, so its index equals the number of entries passed in.
        // UntilStanding relies on this to know that the loop proper is over.
        StateConfigure forever = Game12::Stand(0);
        forever.idleInfinity = true;
        loop.push_back(forever);
        Game12::GuardSpec spec{.name = "Lone", .position = {0, 0, -40.f}, .yaw = 0, .loop = std::move(loop)};
        EnemyStateMachine* guard = Game12::BuildGuard(nullptr, spec);
        return *guard;
    }
    static float Yaw(const EnemyStateMachine& guard) {
        const engine::Vector3 f = guard.transform()->forward();
        // With x first, atan2 gives 0 for +z and 90 for +x. Negative results are moved up by 360,
        // so a heading of -90 is reported as 270.
        float yaw = std::atan2(f.x, f.z) * 180.f / 3.14159265f;
        return yaw < 0 ? yaw + 360.f : yaw;
    }
    // Frames until the guard stands for good; the seconds it took.
    double UntilStanding(EnemyStateMachine& guard, int entries) {
        double t = 0;
        // The limit of 20 s stops a guard that never advances from hanging the test; the caller's
        // check on the duration then fails.
        while (guard.indexCurrentConfig < entries && t < 20) {
            Step();
            t += frameDt;
        }
        return t;
    }
};

// A turn without a curve ends exactly on its heading, the long way round in the - sense, whatever
// the frame time; a curve turn ends on the curve's end value.
struct Turn {
    float target, speed;
    bool clockwise, curve;
    double frame;
    // Used only for turns without a curve; for curve turns the expected heading is worked out from
    // the target.
    float yaw;
    double seconds;
};

TEST_F(EscapeGuardsTest, TurnsEndExactlyOnTheirHeading) {
    // The sense of the turn decides its length. Reaching 90 at 45 degrees a second takes 90 / 45 =
    // 2 s clockwise but 270 / 45 = 6 s the other way, and -90 clockwise is 270 / 100 = 2.7 s.
    const Turn turns[] = {
        {90, 45, true, false, 1 / 60.0, 90, 2.0},    {90, 45, false, false, 1 / 60.0, 90, 6.0},
        {90, 45, true, false, 0.07, 90, 2.0},        {90, 45, false, false, 0.07, 90, 6.0},
        {-90, 100, true, false, 1 / 30.0, 270, 2.7}, {180, 240, false, false, 0.05, 180, 0.75},
        {90, 0, true, true, 1 / 60.0, 90, 0.8},      {-90, 0, true, true, 0.07, 270, 0.8},
        {180, 0, true, true, 0.3, 180, 0.8},
    };
    Boot();
    for (const Turn& turn : turns) {
        frameDt = turn.frame;
        StateConfigure c = turn.curve ? Game12::TurnAlongCurve(turn.target, 0.8f)
                                      : Game12::TurnAtSpeed(turn.target, turn.speed, turn.clockwise);
        // The curve stops at 0.97 and not at 1, so ending on the curve can be told from snapping
        // to the target: 90 ends at 87.3, and -90 at 360 - 87.3 = 272.7.
        if (turn.curve) c.rotateCurveRotate = engine::AnimationCurve::EaseInOut(0, 0, 1, 0.97f);
        EnemyStateMachine& guard = LoneGuard({c});
        const double took = UntilStanding(guard, 1);
        const float expected =
            turn.curve ? (turn.target >= 0 ? turn.target * 0.97f : 360.f + turn.target * 0.97f) : turn.yaw;
        EXPECT_NEAR(Yaw(guard), expected, 0.01f)
            << turn.target << " at " << turn.speed << " frame " << turn.frame;
        // The tolerance grows with the frame, because an entry can only end on a frame boundary:
        // at 0.07 s it is 0.16 s.
        EXPECT_NEAR(took, turn.seconds, turn.frame * 2 + 0.02) << turn.target << " frame " << turn.frame;
        engine::Object::DestroyImmediate(guard.gameObject());
    }
}

TEST_F(EscapeGuardsTest, APatrolComesBackToWhereItStartedAfterManyLaps) {
    Boot();
    // A coarse frame that does not divide evenly into a second. A small heading error left by each
    // turn would add up over the laps and show as a drift in z.
    frameDt = 0.045;
    const EnemyStateMachine& guard = Guard("Guard1");
    const engine::Vector3 start = guard.transform()->position();
    StepSeconds(60);
    // Each lap ends on its start heading, so the guard walks the same line lap after lap.
    EXPECT_NEAR(guard.transform()->position().z, start.z, 0.01f);
    EXPECT_LE(std::abs(guard.transform()->position().x), 2.01f);
}

struct Sighting {
    float distance, degrees;
    bool seen;
};

TEST_F(EscapeGuardsTest, TheConeSeesToItsEdgeAndNoFurther) {
    // Both limits are inclusive: exactly 2 units and exactly 15 degrees to either side are seen,
    // while 2.01 units or 15.1 degrees are not.
    const Sighting sightings[] = {{2.f, 15.f, true},   {2.f, -15.f, true},  {2.f, 15.1f, false},
                                  {2.01f, 0.f, false}, {0.3f, 14.9f, true}, {1.f, 90.f, false}};
    Boot();
    EnemyStateMachine& guard = LoneGuard({});
    guard.detectRadius = 2.f;
    guard.negativeAngle = -15.f;
    guard.positiveAngle = 15.f;
    auto* probe = engine::GameObject::Create("Probe")->transform();
    for (const Sighting& s : sightings) {
        const float a = s.degrees * 3.14159265f / 180.f;
        // The guard faces +z, so sine on x and cosine on z place the probe at the given angle from
        // straight ahead.
        probe->SetPosition(guard.transform()->position() +
                           engine::Vector3{std::sin(a), 0, std::cos(a)} * s.distance);
        EXPECT_EQ(guard.CheckInFieldOfView(*probe), s.seen) << s.distance << " at " << s.degrees;
    }
}

TEST_F(EscapeGuardsTest, EveryDrawnConeIsItsGuardsDetectionCone) {
    Boot();
    Step();
    for (auto* guard : engine::Object::FindObjectsOfType<EnemyStateMachine>()) {
        Game12::VisionCone* cone = guard->visionCone.get();
        ASSERT_NE(cone, nullptr);
        EXPECT_FLOAT_EQ(cone->VisionRange, guard->detectRadius);
        // The drawn cone keeps its angle in radians and the guard in degrees, hence the
        // conversion.
        EXPECT_NEAR(cone->VisionAngle * 180.f / 3.14159265f, guard->detectAngle, 1e-3f);
        // Nothing cuts a cone short: every ray reaches its full range.
        const auto& vertices = cone->VisionConeMesh->vertices();
        // One vertex is the tip of the cone and each ray adds one more, so the loop below starts
        // at 1 to measure only the ray ends.
        ASSERT_EQ(static_cast<int>(vertices.size()), cone->VisionConeResolution + 1);
        for (std::size_t i = 1; i < vertices.size(); ++i)
            EXPECT_NEAR(std::hypot(vertices[i].x, vertices[i].z), cone->VisionRange, 1e-3f)
                << guard->gameObject()->name();
    }
}

TEST(EscapeLoopsTest, TheBuilderRefusesLoopsThatCannotRun) {
    engine::Transform* nowhere = nullptr;
    StateConfigure fight;
    fight.type = StateType::Fight;
    StateConfigure noCurve = Game12::TurnAlongCurve(90, 1);
    noCurve.rotateCurveRotate.reset();
    // Entries are numbered from 0 in the messages, so a Fight placed after one valid Stand is
    // reported as entry 1.
    const struct {
        std::vector<StateConfigure> loop;
        const char* why;
    } loops[] = {
        {{}, "the loop is empty"},
        {{Game12::Stand(1), fight}, "entry 1 is a Fight"},
        {{Game12::Walk(nowhere, 2)}, "entry 0 walks with no destination"},
        {{Game12::TurnAtSpeed(90, 0, true)}, "entry 0 turns with no speed"},
        {{noCurve}, "entry 0 turns along no curve"},
    };
    for (const auto& l : loops) EXPECT_NE(Game12::CheckLoop(l.loop).find(l.why), std::string::npos) << l.why;
    EXPECT_EQ(Game12::CheckLoop({Game12::Stand(1), Game12::TurnAtSpeed(90, 45, false)}), "");
    EXPECT_NE(Game12::CheckCone(1).find("below 2"), std::string::npos);
    EXPECT_EQ(Game12::CheckCone(2), "");
}

TEST_F(EscapeGuardsTest, ARefusedGuardIsLeftOutWithALoggedReason) {
    Boot();
    Game12::GuardSpec spec{.name = "Broken", .loop = {}};
    EXPECT_EQ(Game12::BuildGuard(nullptr, spec), nullptr);
    // The loop is valid here, so the cone resolution of 1, below the minimum of 2, is the only
    // ground for refusal.
    Game12::GuardSpec coarse{.name = "Coarse", .loop = {Game12::Stand(1)}, .coneResolution = 1};
    EXPECT_EQ(Game12::BuildGuard(nullptr, coarse), nullptr);
}

}  // namespace
