/*
 * Checks the generator against known outputs, then the Random helpers for repeatability, bounds
 * and evenness. Random keeps one global state, so each test that draws from it seeds it first and
 * does not depend on which tests ran before. The statistical checks use fixed seeds too, so they
 * give the same counts on every run, with tolerances several standard deviations wide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <vector>

#include "engine/math/Pcg32.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

TEST(Pcg32, MatchesTheReferenceSequence) {
    // First outputs of the reference pcg32 demo, seeded with state 42 and stream 54.
    Pcg32 rng(42, 54);
    const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (std::uint32_t e : expected) EXPECT_EQ(rng.Next(), e);
}

// Reseeds, then mixes integer, float, sphere and rotation draws, so a helper that took numbers
// from anywhere but the seeded state would break the equality of two runs.
std::vector<float> Draws(std::int64_t seed) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
        out.push_back(Random::Range(-5.f, 5.f));
        out.push_back(Random::insideUnitSphere().x);
        out.push_back(Random::rotation().w);
    }
    return out;
}

TEST(Random, SameSeedSameSequence) {
    EXPECT_EQ(Draws(12345), Draws(12345));
    EXPECT_NE(Draws(12345), Draws(12346));
    EXPECT_EQ(Draws(-1), Draws(-1));
}

TEST(Random, IntRangeExcludesTheMaximum) {
    Random::InitState(1);
    struct Case { int a, b; };
    // {0, 1} can only give 0. The span from INT_MIN to INT_MAX is 2^32 - 1, which overflows int,
    // and the last pair checks the top of the range, where just INT_MAX - 1 is allowed.
    const Case cases[] = {{0, 1}, {-3, 3}, {10, 13}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}};
    for (const Case& c : cases) {
        for (int i = 0; i < 2000; ++i) {
            const int r = Random::Range(c.a, c.b);
            ASSERT_GE(r, c.a);
            ASSERT_LT(r, c.b);
        }
    }
    // An empty or reversed integer range returns its first argument, unlike the float version,
    // which accepts its ends in either order.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
}

TEST(Random, IntRangeIsUniform) {
    Random::InitState(2);
    std::array<int, 6> counts{};
    constexpr int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[static_cast<size_t>(Random::Range(0, 6))];
    // Each value is expected 10000 times, give or take 500; one standard deviation is about 91.
    for (int c : counts) EXPECT_NEAR(c, draws / 6, draws / 6 * 0.05);
}

TEST(Random, FloatRangeIncludesBothEndsInEitherOrder) {
    Random::InitState(3);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        sum += v;
        const float r = Random::Range(2.f, 1.f);
        ASSERT_GE(r, 1.f);
        ASSERT_LE(r, 2.f);
        const float s = Random::Range(-0.3f, 0.7f);
        ASSERT_GE(s, -0.3f);
        ASSERT_LE(s, 0.7f);
    }
    // The mean of 20000 even draws has a standard error near 0.002, so 0.01 leaves about five of
    // them.
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
    EXPECT_EQ(Random::Range(4.f, 4.f), 4.f);
}

TEST(Random, ShapesStayInsideTheirBounds) {
    Random::InitState(4);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.f + 1e-6f);
        ASSERT_LE(glm::length(Random::insideUnitCircle()), 1.f + 1e-6f);
        ASSERT_NEAR(glm::length(Random::onUnitSphere()), 1.f, 1e-5f);
        ASSERT_NEAR(glm::length(Random::rotation()), 1.f, 1e-5f);
        const float a = Random::Angle();
        ASSERT_GE(a, 0.f);
        // The angle is in radians, and a full turn is excluded because it would repeat 0.
        ASSERT_LT(a, 2.f * 3.14159265f);
    }
}

TEST(Random, RotationsCoverEveryDirection) {
    Random::InitState(5);
    // Where +Z ends up should be spread evenly: each octant gets about an eighth.
    std::array<int, 8> octants{};
    constexpr int draws = 16000;
    for (int i = 0; i < draws; ++i) {
        const Vector3 f = Random::rotation() * Vector3(0, 0, 1);
        // The three signs form a three-bit index: (0.5, -0.2, 0.8) gives 1 + 0 + 4 = 5.
        ++octants[static_cast<size_t>((f.x > 0) + 2 * (f.y > 0) + 4 * (f.z > 0))];
    }
    for (int c : octants) EXPECT_NEAR(c, draws / 8, draws / 8 * 0.1);
}

TEST(Random, ShuffleIsAnEvenPermutation) {
    Random::InitState(6);
    std::vector<int> none;
    Random::Shuffle(none);
    EXPECT_TRUE(none.empty());
    std::vector<int> one{42};
    Random::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});

    std::map<std::vector<int>, int> seen;
    constexpr int draws = 12000;
    for (int i = 0; i < draws; ++i) {
        // Every trial starts from the same order; shuffling the previous result again could hide a
        // bias towards certain positions.
        std::vector<int> items{1, 2, 3};
        Random::Shuffle(items);
        ++seen[items];
    }
    // Three items have 3! = 6 orders, so each should appear about 2000 times, within 200.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, draws / 6, draws / 6 * 0.1);

    std::vector<int> many(50);
    std::iota(many.begin(), many.end(), 0);
    Random::Shuffle(many);
    // Fifty distinct values after the shuffle mean none was lost or doubled.
    EXPECT_EQ(std::set<int>(many.begin(), many.end()).size(), 50u);
}

}  // namespace
}  // namespace engine
