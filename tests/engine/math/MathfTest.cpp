/*
 * Pins down the scalar math helpers by example: rounding, angles, interpolation, wrapping and
 * damped motion, with the saturating integer functions at the end. Most checks are tables or
 * single calls with known answers. The SmoothDamp tests instead simulate many frames, carrying
 * position and velocity from one call to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(Mathf, RoundToIntIsHalfToEven) {
    struct Case { float in; int out; };
    const Case cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2},
                          {-2.5f, -2}, {2.4999f, 2}, {2.5001f, 3}, {-2.6f, -3}, {7.f, 7}};
    for (const Case& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
}

TEST(Mathf, IntConversionsFloorCeilAndSaturate) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(2.9f), 2);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(2.1f), 3);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    // Converting a float beyond the int range is undefined behaviour in C++, so the helper has to
    // clamp to the int limits; NaN becomes 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
}

// The difference lies above -180 and up to 180 inclusive: 10 to 350 is 340 - 360 = -20, and a half
// turn comes out as +180 whichever way it is written.
TEST(Mathf, AnglesTakeTheShortWay) {
    struct Case { float a, b, delta; };
    const Case cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180},
                          {0, 540, 180}, {720, 0, 0},    {90, -90, 180}, {-170, 170, -20}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.delta) << c.a << " " << c.b;

    // The result is not wrapped back into one turn: 350 + 20 * 0.5 = 360, and 10 - 20 * 0.5 = 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 0.5f), 0);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0, 90, 2.f), 90);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // Only 20 degrees remain, less than the step of 30, so the target is returned as given: 10,
    // not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
}

TEST(Mathf, InterpolationAndMoves) {
    EXPECT_EQ(Mathf::Clamp(0.25f, 0, 1), 0.25f);
    EXPECT_EQ(Mathf::Clamp(2.5f, 0, 1), 1.f);
    EXPECT_EQ(Mathf::Clamp(-3, 0, 10), 0);
    EXPECT_EQ(Mathf::Clamp01(-1.f), 0.f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 2.f), 4);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1.f), 2);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 2.f), 6);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 5), 1);
    // An empty range has no width to divide by and gives 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    // The weight is 3 * 0.0625 - 2 * 0.015625 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 5), 1);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1, 0, 0.25f), 0.75f);
}

// Repeat leaves out the length itself, so 3 gives 0, while PingPong reaches it and gives 3. For t
// = 7 PingPong has a full cycle of 6 behind it and is at 1 again.
TEST(Mathf, RepeatPingPongAndMod) {
    struct Case { float t, length, repeat, pingPong; };
    const Case cases[] = {{7, 3, 1, 1}, {-1, 3, 2, 1}, {4, 3, 1, 2}, {3, 3, 0, 3}, {0, 3, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t;
    }
    // Mod takes the sign of a floored division, where the C++ % operator would give -1. A divisor
    // of 0 returns 0, since integer division by zero is undefined.
    EXPECT_EQ(Mathf::Mod(-1, 5), 4);
    EXPECT_EQ(Mathf::Mod(-5, 5), 0);
    EXPECT_EQ(Mathf::Mod(7, 5), 2);
    EXPECT_EQ(Mathf::Mod(3, 0), 0);
}

TEST(Mathf, SignAndApproximately) {
    EXPECT_EQ(Mathf::Sign(0.f), 1.f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.f);
    EXPECT_TRUE(Mathf::Approximately(1.f, 1.f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.f, 0.f));
    // The tolerance grows with the size of the values: 0.5 is close enough at a million, but 0.001
    // is too much at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.f, 1.001f));
}

TEST(Mathf, SmoothDampSettlesWithoutOvershootAtAnyFrameRate) {
    for (float dt : {1.f / 30.f, 1.f / 60.f, 1.f / 120.f}) {
        float x = 0.f;
        float velocity = 0.f;
        float peak = 0.f;
        for (float t = 0.f; t < 3.f; t += dt) {
            // SmoothDamp updates velocity by reference, so each run needs its own variable,
            // starting at 0.
            x = Mathf::SmoothDamp(x, 10.f, velocity, 0.3f, dt);
            peak = std::max(peak, x);
        }
        EXPECT_NEAR(x, 10.f, 1e-3f) << dt;
        EXPECT_LE(peak, 10.f) << dt;
    }
    // Half a second in, the frame rate barely matters.
    float at30 = 0, v30 = 0, at120 = 0, v120 = 0;
    // Both loops cover the same half second: 15 / 30 and 60 / 120.
    for (int i = 0; i < 15; ++i) at30 = Mathf::SmoothDamp(at30, 10.f, v30, 0.3f, 1.f / 30.f);
    for (int i = 0; i < 60; ++i) at120 = Mathf::SmoothDamp(at120, 10.f, v120, 0.3f, 1.f / 120.f);
    EXPECT_NEAR(at30, at120, 0.1f);
}

TEST(Mathf, SmoothDampHonoursMaxSpeedAndZeroTime) {
    float velocity = 0.f;
    float x = 0.f;
    for (int i = 0; i < 60; ++i) {
        // This overload takes the maximum speed before the time step. At 5 units per second one
        // frame may move at most 5 / 60, with a little slack for rounding.
        const float next = Mathf::SmoothDamp(x, 100.f, velocity, 0.1f, 5.f, 1.f / 60.f);
        EXPECT_LE(next - x, 5.f / 60.f + 1e-4f);
        x = next;
    }
    velocity = 3.f;
    // With no time passed, neither the value nor the velocity may change.
    EXPECT_EQ(Mathf::SmoothDamp(4.f, 4.f, velocity, 0.3f, 0.f), 4.f);
    EXPECT_EQ(velocity, 3.f);
}

}  // namespace
}  // namespace engine

#include "engine/math/Saturating.h"

namespace {

// The sign of the true result picks the bound: the maximum times -15 holds at the minimum. Small
// operands show that ordinary sums and products are left alone.
TEST(Saturating, AddAndMultiplyHoldAtTheBounds) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(engine::SaturatingAdd<std::int64_t>(kMax, 1), kMax);
    EXPECT_EQ(engine::SaturatingAdd<std::int64_t>(kMin, -1), kMin);
    EXPECT_EQ(engine::SaturatingAdd<std::int64_t>(40, 2), 42);
    EXPECT_EQ(engine::SaturatingAdd(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::max());
    EXPECT_EQ(engine::SaturatingMul(std::numeric_limits<int>::max(), 15), std::numeric_limits<int>::max());
    EXPECT_EQ(engine::SaturatingMul(std::numeric_limits<int>::max(), -15), std::numeric_limits<int>::min());
    EXPECT_EQ(engine::SaturatingMul(6, 7), 42);
}

}  // namespace
