/*
 * Compares the engine's float easing functions with double precision reference formulas, one table
 * row per ease. The table drives both the check of values inside the range and the check of the
 * ends, while a last test covers the optional overshoot, amplitude and period arguments. The
 * references are written for times strictly between 0 and 1; the ends are checked for exact values
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/math/Easing.h"

namespace engine {
namespace {

// Reference forms in the classic (t, b, c, d) shape, here with b = 0, c = 1, d = 1.
constexpr double kPi = std::numbers::pi;
// The overshoot of the back eases. It must match the engine's default, because the table test
// calls Evaluate without passing one.
constexpr double kS = 1.70158;

double OutBounceRef(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) { t -= 1.5 / 2.75; return 7.5625 * t * t + 0.75; }
    if (t < 2.5 / 2.75) { t -= 2.25 / 2.75; return 7.5625 * t * t + 0.9375; }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

// Elastic with amplitude a (at least 1) and period p; the default amplitude is the default overshoot.
double InElasticRef(double t, double a = kS, double p = 0.3) {
    // This shift makes the curve end on its target: at t = 1 the sine term is -1 / a, so the
    // result is exactly 1 in theory. asin needs 1 / a to be at most 1, hence the lower bound on a.
    const double s = p / (2 * kPi) * std::asin(1 / a);
    t -= 1;
    return -(a * std::pow(2, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
}

// The same wave with the decay running forwards. At t = 0 the sine term is -1 / a, which cancels
// the added 1 and starts the curve at 0.
double OutElasticRef(double t, double a = kS, double p = 0.3) {
    const double s = p / (2 * kPi) * std::asin(1 / a);
    return a * std::pow(2, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

double InOutElasticRef(double t) {
    const double a = kS;
    // The period is 1.5 times that of the one-sided forms, and s has to be computed from this
    // longer one.
    const double p = 0.3 * 1.5;
    const double s = p / (2 * kPi) * std::asin(1 / a);
    // Maps 0..1 to -1..1, so the sign picks the half. Both halves give 0.5 at t = 0.5, which keeps
    // the curve joined.
    t = t * 2 - 1;
    if (t < 0) return -0.5 * (a * std::pow(2, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
    return a * std::pow(2, -10 * t) * std::sin((t - s) * (2 * kPi) / p) * 0.5 + 1;
}

// The formula works in double, so the difference measured is almost wholly the engine's float
// error.
struct Reference {
    Ease ease;
    std::function<double(double)> formula;
};

// Each row names its ease, so the order is free. In the InOut rows t is doubled first, and t < 1
// then selects the first half.
const Reference kReferences[] = {
    {Ease::Linear, [](double t) { return t; }},
    {Ease::InSine, [](double t) { return -std::cos(t * (kPi / 2)) + 1; }},
    {Ease::OutSine, [](double t) { return std::sin(t * (kPi / 2)); }},
    {Ease::InOutSine, [](double t) { return -0.5 * (std::cos(kPi * t) - 1); }},
    {Ease::InQuad, [](double t) { return t * t; }},
    {Ease::OutQuad, [](double t) { return -t * (t - 2); }},
    {Ease::InOutQuad, [](double t) { t *= 2; if (t < 1) return 0.5 * t * t; t -= 1; return -0.5 * (t * (t - 2) - 1); }},
    {Ease::InCubic, [](double t) { return t * t * t; }},
    {Ease::OutCubic, [](double t) { t -= 1; return t * t * t + 1; }},
    {Ease::InOutCubic, [](double t) { t *= 2; if (t < 1) return 0.5 * t * t * t; t -= 2; return 0.5 * (t * t * t + 2); }},
    {Ease::InQuart, [](double t) { return t * t * t * t; }},
    {Ease::OutQuart, [](double t) { t -= 1; return -(t * t * t * t - 1); }},
    {Ease::InOutQuart, [](double t) { t *= 2; if (t < 1) return 0.5 * t * t * t * t; t -= 2; return -0.5 * (t * t * t * t - 2); }},
    {Ease::InQuint, [](double t) { return t * t * t * t * t; }},
    {Ease::OutQuint, [](double t) { t -= 1; return t * t * t * t * t + 1; }},
    {Ease::InOutQuint, [](double t) { t *= 2; if (t < 1) return 0.5 * t * t * t * t * t; t -= 2; return 0.5 * (t * t * t * t * t + 2); }},
    {Ease::InExpo, [](double t) { return std::pow(2, 10 * (t - 1)); }},
    {Ease::OutExpo, [](double t) { return -std::pow(2, -10 * t) + 1; }},
    {Ease::InOutExpo, [](double t) { t *= 2; if (t < 1) return 0.5 * std::pow(2, 10 * (t - 1)); t -= 1; return 0.5 * (-std::pow(2, -10 * t) + 2); }},
    {Ease::InCirc, [](double t) { return -(std::sqrt(1 - t * t) - 1); }},
    {Ease::OutCirc, [](double t) { t -= 1; return std::sqrt(1 - t * t); }},
    {Ease::InOutCirc, [](double t) { t *= 2; if (t < 1) return -0.5 * (std::sqrt(1 - t * t) - 1); t -= 2; return 0.5 * (std::sqrt(1 - t * t) + 1); }},
    {Ease::InBack, [](double t) { return t * t * ((kS + 1) * t - kS); }},
    {Ease::OutBack, [](double t) { t -= 1; return t * t * ((kS + 1) * t + kS) + 1; }},
    {Ease::InOutBack, [](double t) {
         // The in-out form scales the overshoot up by 1.525. The halves still join for any s: at t
         // = 0.5 the s terms cancel and both give 0.5.
         const double s = kS * 1.525;
         t *= 2;
         if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
         t -= 2;
         return 0.5 * (t * t * ((s + 1) * t + s) + 2);
     }},
    {Ease::InElastic, [](double t) { return InElasticRef(t); }},
    {Ease::OutElastic, [](double t) { return OutElasticRef(t); }},
    {Ease::InOutElastic, InOutElasticRef},
    {Ease::InBounce, [](double t) { return 1 - OutBounceRef(1 - t); }},
    {Ease::OutBounce, OutBounceRef},
    {Ease::InOutBounce, [](double t) { return t < 0.5 ? (1 - OutBounceRef(1 - 2 * t)) * 0.5 : OutBounceRef(2 * t - 1) * 0.5 + 0.5; }},
};

TEST(Easing, EveryEaseMatchesItsFormula) {
    // A new ease without a row stops the build. This counts on the enumerators running from 0 with
    // InOutBounce as the last.
    static_assert(std::size(kReferences) == static_cast<size_t>(Ease::InOutBounce) + 1, "one row per ease");
    for (const Reference& r : kReferences) {
        // The samples fall in both halves of the InOut eases and in all four pieces of the bounce.
        for (double t : {0.05, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 0.97}) {
            EXPECT_NEAR(Evaluate(r.ease, static_cast<float>(t)), r.formula(t), 2e-5)
                << "ease " << static_cast<int>(r.ease) << " at " << t;
        }
    }
}

// The ends need exact values, which the plain formulas do not all give: InExpo at 0 would be
// 2^-10, about 0.00098. Times outside the range clamp to the ends, and NaN counts as 0.
TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (const Reference& r : kReferences) {
        EXPECT_EQ(Evaluate(r.ease, 0.f), 0.f) << static_cast<int>(r.ease);
        EXPECT_EQ(Evaluate(r.ease, 1.f), 1.f) << static_cast<int>(r.ease);
        EXPECT_EQ(Evaluate(r.ease, -0.5f), 0.f) << static_cast<int>(r.ease);
        EXPECT_EQ(Evaluate(r.ease, 1.5f), 1.f) << static_cast<int>(r.ease);
        EXPECT_EQ(Evaluate(r.ease, std::nanf("")), 0.f) << static_cast<int>(r.ease);
    }
}

TEST(Easing, BackOvershootsAndParametersApply) {
    float peak = 0.f;
    float dip = 0.f;
    for (int i = 0; i <= 100; ++i) {
        // OutBack passes above 1 before it settles, and InBack first dips below 0, so one needs a
        // maximum and the other a minimum.
        peak = std::max(peak, Evaluate(Ease::OutBack, i / 100.f));
        dip = std::min(dip, Evaluate(Ease::InBack, i / 100.f));
    }
    EXPECT_GT(peak, 1.05f);
    EXPECT_LT(dip, -0.05f);
    // No overshoot at all with an overshoot of zero: plain cubic.
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, 0.f), 0.125f, 1e-6f);
    // A custom period reshapes the elastic.
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.3f, 1.f, 0.5f), OutElasticRef(0.3, 1, 0.5), 2e-5);
    // For elastic eases the third argument is the amplitude and the fourth the period; for the
    // back eases the third is the overshoot.
    EXPECT_NEAR(Evaluate(Ease::InElastic, 0.8f, 2.f, 0.5f), InElasticRef(0.8, 2, 0.5), 2e-5);
    // Amplitudes below 1 count as 1.
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.3f, 0.2f), OutElasticRef(0.3, 1), 2e-5);
}

}  // namespace
}  // namespace engine
