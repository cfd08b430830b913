/*
 * Checks the vector helpers, with most expected values worked out by hand from 3-4-5 triangles.
 * Results that must be exact, such as landing on a target or returning zero for a degenerate
 * vector, use EXPECT_EQ, while computed ones go through ExpectNear. The signed angle test also
 * ties these helpers to Quat::AngleAxis, so both must agree on which way a positive turn goes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Vec3, NormalizedIsZeroForTinyVectors) {
    ExpectNear(Vec3::Normalized({3, 0, 4}), {0.6f, 0, 0.8f});
    // Below some small length the direction is mostly noise, so the result must be exactly zero,
    // not a unit vector.
    EXPECT_EQ(Vec3::Normalized({1e-6f, 0, 0}), Vector3(0.f));
    EXPECT_EQ(Vec3::Normalized(Vector3(0.f)), Vector3(0.f));
    EXPECT_EQ(Vec2::Normalized({1e-6f, 1e-6f}), Vector2(0.f));
}

TEST(Vec3, MoveTowardsNeverPassesTheTarget) {
    const Vector3 target{3, 0, 4};
    ExpectNear(Vec3::MoveTowards({0, 0, 0}, target, 1.f), {0.6f, 0, 0.8f});
    // The target is exactly 5 away. Reaching it must return the target itself, free of rounding,
    // so that callers can compare for equality.
    EXPECT_EQ(Vec3::MoveTowards({0, 0, 0}, target, 5.f), target);
    EXPECT_EQ(Vec3::MoveTowards({0, 0, 0}, target, 100.f), target);
    EXPECT_EQ(Vec3::MoveTowards(target, target, 1.f), target);
    EXPECT_EQ(Vec2::MoveTowards({0, 0}, {0, 2}, 3.f), Vector2(0, 2));
}

TEST(Vec3, LerpClampsAndSlerpTurnsAndScales) {
    ExpectNear(Vec3::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), {1, 2, 3});
    ExpectNear(Vec3::Lerp({0, 0, 0}, {2, 4, 6}, 3.f), {2, 4, 6});
    ExpectNear(Vec3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 2.f), {4, 8, 12});

    // Direction and length are blended separately: halfway is 45 degrees round, with length (1 +
    // 2) / 2 = 1.5.
    const Vector3 half = Vec3::Slerp({1, 0, 0}, {0, 0, 2}, 0.5f);
    EXPECT_NEAR(glm::length(half), 1.5f, 1e-5f);
    EXPECT_NEAR(Vec3::Angle(half, {1, 0, 0}), 45.f, 1e-3f);
    ExpectNear(Vec3::Slerp({1, 0, 0}, {0, 0, 2}, 1.f), {0, 0, 2});

    // Opposite directions still turn, through some perpendicular.
    const Vector3 across = Vec3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    // A straight blend would pass through zero here, so length 1 shows that the vector really
    // turned.
    EXPECT_NEAR(glm::length(across), 1.f, 1e-5f);
    EXPECT_NEAR(glm::dot(across, Vector3(1, 0, 0)), 0.f, 1e-5f);
}

TEST(Vec3, AnglesAndTheirSigns) {
    EXPECT_NEAR(Vec3::Angle({1, 0, 0}, {0, 1, 0}), 90.f, 1e-4f);
    EXPECT_NEAR(Vec3::Angle({1, 0, 0}, {-2, 0, 0}), 180.f, 1e-4f);
    EXPECT_EQ(Vec3::Angle({0, 0, 0}, {1, 0, 0}), 0.f);
    // +Z turning to +X is a positive (clockwise from above) turn about up.
    EXPECT_NEAR(Vec3::SignedAngle(axis::Forward, axis::Right, axis::Up), 90.f, 1e-4f);
    EXPECT_NEAR(Vec3::SignedAngle(axis::Right, axis::Forward, axis::Up), -90.f, 1e-4f);

    // The sign agrees with AngleAxis about any axis.
    const Vector3 axes[] = {axis::Up, axis::Right, glm::normalize(Vector3(1, 2, -3))};
    for (const Vector3& turnAxis : axes) {
        // Projecting first makes from perpendicular to the axis. Otherwise it would sweep a cone,
        // and the angle between from and to would be smaller than the turn.
        const Vector3 from = Vec3::Normalized(Vec3::ProjectOnPlane({0.3f, -0.7f, 1.f}, turnAxis));
        // The turns stay within 180 degrees either way, since a turn of 190 would be reported as
        // -170.
        for (float degrees : {-170.f, -45.f, 10.f, 120.f}) {
            const Vector3 to = Quat::AngleAxis(degrees, turnAxis) * from;
            EXPECT_NEAR(Vec3::SignedAngle(from, to, turnAxis), degrees, 1e-2f);
        }
    }
}

TEST(Vec3, ProjectionsDistancesAndClamps) {
    ExpectNear(Vec3::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3});
    // The vector projected onto has length 5, so this fails if it is assumed to be a unit vector.
    // The result and the one above add up to (1, 2, 3).
    ExpectNear(Vec3::Project({1, 2, 3}, {0, 5, 0}), {0, 2, 0});
    ExpectNear(Vec3::Project({1, 2, 3}, {0, 0, 0}), {0, 0, 0});
    EXPECT_FLOAT_EQ(Vec3::Distance({1, 1, 1}, {4, 5, 1}), 5.f);
    EXPECT_FLOAT_EQ(Vec3::SqrDistance({1, 1, 1}, {4, 5, 1}), 25.f);
    ExpectNear(Vec3::ClampMagnitude({3, 0, 4}, 2.5f), {1.5f, 0, 2});
    ExpectNear(Vec3::ClampMagnitude({3, 0, 4}, 10.f), {3, 0, 4});
    EXPECT_FLOAT_EQ(glm::length(Vec2::ClampMagnitude({3, 4}, 1.f)), 1.f);
}

TEST(Vec3, SmoothDampSettlesWithoutOvershoot) {
    const Vector3 target{4, -2, 7};
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    // 240 frames make 4 seconds, sixteen times the smoothing time. The velocity must be carried
    // from call to call, as it is the state of the motion.
    for (int i = 0; i < 240; ++i) {
        position = Vec3::SmoothDamp(position, target, velocity, 0.25f, 1.f / 60.f);
        // The motion starts at the origin, so target is also its direction of travel. The dot
        // begins at -69 and rises to 0 on arrival; a positive value means the target was passed.
        EXPECT_LE(glm::dot(position - target, target), 1e-4f) << "overshot at frame " << i;
    }
    ExpectNear(position, target, 1e-3f);
    const Vector3 before = velocity;
    // A zero time step must leave both position and velocity alone, where dividing by it would
    // give NaN.
    EXPECT_EQ(Vec3::SmoothDamp(position, target, velocity, 0.25f, 0.f), position);
    EXPECT_EQ(velocity, before);
}

}  // namespace
}  // namespace engine
