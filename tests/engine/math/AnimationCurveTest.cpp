/*
 * Checks curve evaluation against values worked out by hand, then the upkeep of the key list and
 * the odd inputs. Keys are written as time, value, in tangent, out tangent. Evaluate blends the
 * two keys around a time, and the wrap modes decide what happens outside the key range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/AnimationCurve.h"

namespace engine {
namespace {

// EaseInOut at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625. Times outside the keys give the
// nearest end value by default.
TEST(AnimationCurve, PresetsEvaluateAsTheirShapes) {
    const AnimationCurve linear = AnimationCurve::Linear(1, 0, 3, 10);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve flat = AnimationCurve::Constant(0, 1, 7);
    struct Case { const AnimationCurve* curve; float time, value; };
    const Case cases[] = {
        {&linear, 1, 0},   {&linear, 1.5f, 2.5f}, {&linear, 2, 5},  {&linear, 3, 10},
        {&linear, 0, 0},   {&linear, 9, 10},      {&ease, 0.5f, 0.5f}, {&ease, 0.25f, 0.15625f},
        {&ease, 1, 1},     {&flat, 0.3f, 7},      {&flat, -4, 7},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f) << c.time;
}

TEST(AnimationCurve, HermiteUsesTheTangents) {
    const AnimationCurve curve({{0, 0, 0, 2}, {2, 1, -1, 0}});
    // h10 * dt * m0 + h01 * v1 + h11 * dt * m1 at s = 0.5: 0.125*2*2 + 0.5 + (-0.125)*2*(-1).
    EXPECT_NEAR(curve.Evaluate(1), 1.25f, 1e-6f);
    // The slope leaving the first key is its out tangent.
    EXPECT_NEAR((curve.Evaluate(1e-3f) - curve.Evaluate(0)) / 1e-3f, 2.f, 1e-2f);
}

// With keys from 0 to 1, time 1.25 loops to 0.25 and ping-pongs to 0.75. The last row lies inside
// the range, where the mode must make no difference.
TEST(AnimationCurve, WrapModesBeforeAndAfter) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    struct Case { CurveWrap pre, post; float time, value; };
    const Case cases[] = {
        {CurveWrap::Clamp, CurveWrap::Clamp, 1.25f, 1},       {CurveWrap::Clamp, CurveWrap::Clamp, -0.5f, 0},
        {CurveWrap::Clamp, CurveWrap::Loop, 1.25f, 0.25f},    {CurveWrap::Loop, CurveWrap::Clamp, -0.25f, 0.75f},
        {CurveWrap::Clamp, CurveWrap::PingPong, 1.25f, 0.75f}, {CurveWrap::PingPong, CurveWrap::Clamp, -0.25f, 0.25f},
        {CurveWrap::Clamp, CurveWrap::Loop, 3.5f, 0.5f},      {CurveWrap::Clamp, CurveWrap::PingPong, 3.5f, 0.5f},
        {CurveWrap::Loop, CurveWrap::Clamp, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        curve.preWrapMode = c.pre;
        curve.postWrapMode = c.post;
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << c.time;
    }
}

// An infinite tangent makes a step: the old value holds right up to the next key, whose own time
// already gives the new value.
TEST(AnimationCurve, InfiniteTangentHoldsTheValue) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({{0, 2, 0, inf}, {1, 5, inf, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 2.f);
    EXPECT_EQ(step.Evaluate(1.f), 5.f);
}

TEST(AnimationCurve, KeysStaySortedAndUnique) {
    // Keys are sorted on construction, and of the two at time 1 the first given wins, so 10 stays
    // and 99 goes.
    AnimationCurve curve({{2, 20, 0, 0}, {0, 0, 0, 0}, {1, 10, 0, 0}, {1, 99, 0, 0}});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[1].value, 10.f);
    // AddKey returns the index of the new key, or -1 when the time is taken or is NaN.
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 6), -1);
    EXPECT_EQ(curve.AddKey(std::nanf(""), 6), -1);
    EXPECT_EQ(curve.keys()[1].time, 0.5f);
    curve.RemoveKey(1);
    // An index out of range is ignored: four keys less the one removed above leaves three.
    curve.RemoveKey(17);
    EXPECT_EQ(curve.length(), 3);
}

TEST(AnimationCurve, DegenerateCurvesAreSafe) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.f);
    AnimationCurve single({{4, 9, 1, 1}});
    single.postWrapMode = CurveWrap::Loop;
    EXPECT_EQ(single.Evaluate(100), 9.f);
    AnimationCurve loop = AnimationCurve::Linear(0, 0, 1, 1);
    loop.postWrapMode = CurveWrap::Loop;
    EXPECT_EQ(loop.Evaluate(std::nanf("")), 0.f);
    // Both keys share time 1, so there is no span to divide by, and the first value is the answer.
    const AnimationCurve samePlace = AnimationCurve::Linear(1, 3, 1, 8);
    EXPECT_EQ(samePlace.Evaluate(1), 3.f);
}

}  // namespace
}  // namespace engine
