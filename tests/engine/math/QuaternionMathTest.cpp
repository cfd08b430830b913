/*
 * Checks the quaternion helpers against fixed conventions and against each other. The Euler tests
 * come first because later tests use Quat::Euler to build the rotations they expect. Results are
 * compared by rotating a known vector or by the angle between two rotations, rather than component
 * by component, because a quaternion and its negative describe the same rotation. Random rotations
 * come from a fixed seed, so a failure repeats.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Compares by angle, so q and -q count as equal; yaw 270, for instance, has a negative w yet must
// measure 90 degrees from identity.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, float degrees = 1e-2f) {
    EXPECT_LT(Quat::Angle(a, b), degrees);
}

TEST(Quat, EulerFollowsOurConvention) {
    // Positive yaw turns +Z toward +X; positive pitch tips the nose down; positive roll about +Z.
    ExpectNear(Quat::Euler(0, 90, 0) * axis::Forward, axis::Right);
    ExpectNear(Quat::Euler(90, 0, 0) * axis::Forward, -axis::Up);
    ExpectNear(Quat::Euler(0, 0, 90) * axis::Right, axis::Up);
    // Z first, then X, then Y.
    ExpectSameRotation(Quat::Euler(30, 40, 50),
                       Quat::AngleAxis(40, axis::Up) * Quat::AngleAxis(30, axis::Right) * Quat::AngleAxis(50, axis::Forward));
}

TEST(Quat, EulerRoundTripsIntoZeroTo360) {
    struct Case { Vector3 in, out; };
    // The pitches all lie within 90 degrees of level, where Euler angles come back unchanged apart
    // from wrapping. Pitch 100 is the same rotation as (80, 180, 180), so it could not be expected
    // to return as given.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},       {{10, 20, 30}, {10, 20, 30}},    {{-10, -20, -30}, {350, 340, 330}},
        {{45, 0, 0}, {45, 0, 0}},     {{0, 180, 0}, {0, 180, 0}},      {{0, -180, 0}, {0, 180, 0}},
        {{80, 190, 270}, {80, 190, 270}}, {{0, 450, 0}, {0, 90, 0}},   {{300, 359, 1}, {300, 359, 1}},
    };
    for (const Case& c : cases) {
        const Vector3 back = Quat::EulerAngles(Quat::Euler(c.in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.f);
            EXPECT_LT(back[i], 360.f);
            // DeltaAngle measures around the circle, so a result of 359.999 still matches an
            // expected 0.
            EXPECT_NEAR(Mathf::DeltaAngle(back[i], c.out[i]), 0.f, 1e-2f) << c.in[i];
        }
    }
    // Any rotation, gimbal lock included, survives a trip through Euler angles.
    Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        const Quaternion q = Random::rotation();
        ExpectSameRotation(Quat::Euler(Quat::EulerAngles(q)), q, 0.05f);
    }
    // At pitch 90 yaw and roll turn about the same line, so just their difference is fixed, here
    // 30 - 20 = 10; at -90 it is their sum, 50. The angles may therefore come back different, and
    // the rotations are compared instead.
    for (float pitch : {90.f, -90.f}) {
        const Quaternion q = Quat::Euler(pitch, 30, 20);
        ExpectSameRotation(Quat::Euler(Quat::EulerAngles(q)), q, 0.05f);
    }
}

TEST(Quat, LookRotationAimsForwardAndKeepsUp) {
    EXPECT_NEAR(Quat::EulerAngles(Quat::LookRotation(axis::Right)).y, 90.f, 1e-3f);
    EXPECT_NEAR(Quat::EulerAngles(Quat::LookRotation(-axis::Forward)).y, 180.f, 1e-3f);
    EXPECT_NEAR(Quat::EulerAngles(Quat::LookRotation(-axis::Right)).y, 270.f, 1e-3f);
    // Neither direction has unit length, so this also shows that length does not matter.
    ExpectSameRotation(Quat::LookRotation({1, 0, 1}), Quat::Euler(0, 45, 0));
    ExpectSameRotation(Quat::LookRotation({0, -1, 1}), Quat::Euler(45, 0, 0));

    const Vector3 directions[] = {{1, 2, 3}, {-4, 0.5f, -1}, {0, -1, 0.01f}, {0.2f, 0, -1}};
    // The up hints need not be unit length or perpendicular to the direction. The hardest pair is
    // (0, -1, 0.01) with axis::Up, almost opposite, where +Y ends up with an up component of only
    // about 0.01.
    const Vector3 ups[] = {axis::Up, {1, 1, 0}, axis::Right};
    for (const Vector3& d : directions) {
        for (const Vector3& up : ups) {
            const Quaternion q = Quat::LookRotation(d, up);
            ExpectNear(q * axis::Forward, glm::normalize(d));
            // +Y lies in the plane of forward and up, on up's side.
            const Vector3 y = q * axis::Up;
            // A zero dot with the plane's normal puts +Y in the plane but allows two opposite
            // answers; the next check picks the one on up's side.
            EXPECT_NEAR(glm::dot(y, glm::cross(glm::normalize(d), glm::normalize(up))), 0.f, 1e-4f);
            EXPECT_GT(glm::dot(y, up), 0.f);
        }
    }
}

TEST(Quat, LookRotationGuardsDegenerateInput) {
    ExpectSameRotation(Quat::LookRotation(Vector3(0.f)), Quat::Identity());
    // Looking straight along up leaves the roll undefined, so only the aimed direction is checked.
    ExpectNear(Quat::LookRotation(axis::Up) * axis::Forward, axis::Up);
    ExpectNear(Quat::LookRotation(-axis::Up) * axis::Forward, -axis::Up);
    ExpectSameRotation(Quat::AngleAxis(30, Vector3(0.f)), Quat::Identity());
}

TEST(Quat, FromToRotationMapsOneDirectionOntoAnother) {
    // The pairs cover unequal lengths, parallel vectors and exact opposites. Opposites have a zero
    // cross product and any perpendicular axis will do, which is why the mapped vector is checked
    // and not the rotation.
    const Vector3 pairs[][2] = {{{1, 0, 0}, {0, 1, 0}}, {{1, 2, 3}, {-3, 0, 1}}, {{0, 0, 1}, {0, 0, -5}},
                                {{1, 0, 0}, {-1, 0, 0}}, {{0, 1, 0}, {0, 2, 0}}};
    for (const auto& p : pairs) ExpectNear(Quat::FromToRotation(p[0], p[1]) * glm::normalize(p[0]), glm::normalize(p[1]));
    ExpectSameRotation(Quat::FromToRotation(Vector3(0.f), axis::Up), Quat::Identity());
}

TEST(Quat, InterpolationTakesTheShortArcAndClamps) {
    const Quaternion yaw90 = Quat::Euler(0, 90, 0);
    ExpectSameRotation(Quat::Slerp(Quat::Identity(), yaw90, 0.5f), Quat::Euler(0, 45, 0));
    // -yaw90 is the same rotation with a negative dot against identity. Without flipping the sign,
    // the blend would go 270 degrees the other way round and stand at yaw -135 halfway.
    ExpectSameRotation(Quat::Slerp(Quat::Identity(), -yaw90, 0.5f), Quat::Euler(0, 45, 0));
    ExpectSameRotation(Quat::Slerp(Quat::Identity(), yaw90, 2.f), yaw90);
    ExpectSameRotation(Quat::SlerpUnclamped(Quat::Identity(), yaw90, 2.f), Quat::Euler(0, 180, 0));
    // At the midpoint Lerp agrees with Slerp by symmetry, so 45 degrees is exact here.
    ExpectSameRotation(Quat::Lerp(Quat::Identity(), -yaw90, 0.5f), Quat::Euler(0, 45, 0));
    ExpectSameRotation(Quat::Slerp(Quat::Euler(0, 350, 0), Quat::Euler(0, 10, 0), 0.5f), Quat::Identity());
}

TEST(Quat, RotateTowardsStepsWithoutPassing) {
    const Quaternion target = Quat::Euler(0, 90, 0);
    EXPECT_NEAR(Quat::Angle(Quat::RotateTowards(Quat::Identity(), target, 30), Quat::Identity()), 30.f, 1e-2f);
    // The step of 100 exceeds the 90 degrees left, so it must land on the target.
    ExpectSameRotation(Quat::RotateTowards(Quat::Identity(), target, 100), target);
    EXPECT_EQ(Quat::RotateTowards(target, target, 5), target);
}

TEST(Quat, AngleIsPreciseAndInverseUndoes) {
    EXPECT_NEAR(Quat::Angle(Quat::Euler(0, 30, 0), Quat::Identity()), 30.f, 1e-3f);
    // Half of 0.05 degrees has a cosine about 1e-7 below 1, close to the spacing of floats there.
    // Taking the angle from acos of the dot alone would miss by several thousandths of a degree
    // and fail this tolerance.
    EXPECT_NEAR(Quat::Angle(Quat::Euler(0, 0.05f, 0), Quat::Identity()), 0.05f, 1e-3f);
    EXPECT_NEAR(Quat::Angle(Quat::Euler(0, 270, 0), Quat::Identity()), 90.f, 1e-3f);
    const Quaternion q = Quat::Euler(12, 34, 56);
    ExpectSameRotation(Quat::Inverse(q) * q, Quat::Identity());
}

}  // namespace
}  // namespace engine
