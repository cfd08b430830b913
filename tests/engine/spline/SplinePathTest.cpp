/*
 * Checks a spline component on a game object: its points are given in the object's local space and
 * read back in world space. Moving or scaling the object afterwards must change positions and
 * length without setting the points again.
 */
#include <gtest/gtest.h>

#include "engine/spline/SplinePath.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;

class SplinePathTest : public fifteen::testing::EngineFixture {};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(SplinePathTest, LocalPointsAreReadInWorldSpaceAndFollowTheObject) {
    engine::Scene& scene = LoadScene([](engine::Scene&) {});
    auto* go = engine::GameObject::Create("Path", scene);
    go->transform()->SetPosition({10, 0, 0});
    auto* path = go->AddComponent<engine::SplinePath>();
    // A closed square of side 1: equal steps of the fraction cover equal lengths.
    path->SetPoints({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, engine::SplineMode::Linear, true);
    EXPECT_NEAR(path->Length(), 4.f, 1e-4f);
    ExpectNear(path->Position(0.f), {10, 0, 0});
    // The fraction 0.375 of a length of 4 is 1.5 units: the whole first side and half the second,
    // so local (1, 0, 0.5), shifted by 10 on x.
    ExpectNear(path->Position(0.375f), {11, 0, 0.5f});
    ExpectNear(path->Position(1.f), {10, 0, 0});

    go->transform()->SetPosition({0, 2, 0});
    go->transform()->SetLocalScale({2, 2, 2});
    // A quarter is the corner (1, 0, 0), doubled by the scale and raised by 2.
    ExpectNear(path->Position(0.25f), {2, 2, 0});
    EXPECT_NEAR(path->Length(), 8.f, 1e-3f);
}

TEST_F(SplinePathTest, AnEmptyPathHasNoLengthAndReadsTheOrigin) {
    engine::Scene& scene = LoadScene([](engine::Scene&) {});
    auto* go = engine::GameObject::Create("Path", scene);
    go->transform()->SetPosition({3, 4, 5});
    auto* path = go->AddComponent<engine::SplinePath>();
    EXPECT_TRUE(path->empty());
    EXPECT_EQ(path->Length(), 0.f);
    // The object's own position is not added when there are no points.
    ExpectNear(path->Position(0.5f), {0, 0, 0});
}

}  // namespace
