/*
 * Tests a view cone that scans for targets at intervals and builds a fan-shaped mesh of what it
 * can see. Each fixture test places a viewer at the origin, adds targets and walls on separate
 * layers, steps the engine, then reads the two target lists or the mesh. One list holds the
 * targets within the radius; the other keeps those also inside the angle with no wall between. The
 * engine must be stepped after placing objects, because the lists and the mesh are refreshed as it
 * runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/core/Layers.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/view/FieldOfView.h"
#include "tests/support/EngineFixture.h"

namespace fifteen::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Targets and walls need different layers, since the view searches one mask for targets and tests
// the other for blocked sight.
constexpr int kTargets = 10;
constexpr int kObstacles = 12;

// A view at the origin looking along +Z, with targets and walls placed by each test.
class FieldOfViewTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadScene([](engine::Scene&) {});
    }

    // The viewer is not rotated, so its forward stays +Z and the expected angles can be read
    // straight from the coordinates.
    FieldOfView* View(float angle, float radius, float resolution) {
        auto* go = GameObject::Create("Viewer");
        go->transform()->SetPosition({0, 0.5f, 0});
        auto* filter = go->AddComponent<engine::MeshFilter>();
        auto* view = go->AddComponent<FieldOfView>();
        view->_targetMask = engine::Layers::Mask(kTargets);
        view->_obstacleMask = engine::Layers::Mask(kObstacles);
        view->_viewAngle = angle;
        view->_viewRadius = radius;
        view->_meshResolution = resolution;
        view->_viewMeshFilter = filter;
        view->_edgeDstThreshold = 0.5f;
        view->_edgeResolveIterations = 6;
        return view;
    }
    static engine::Transform* Target(Vector3 at) {
        auto* go = GameObject::Create("Target");
        go->SetLayer(kTargets);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        return go->transform();
    }
    static void Wall(Vector3 at, Vector3 size) {
        auto* go = GameObject::Create("Wall");
        go->SetLayer(kObstacles);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
    }
    static bool Has(const std::vector<engine::Ref<engine::Transform>>& list, const engine::Transform* t) {
        for (const auto& r : list)
            if (r.get() == t) return true;
        return false;
    }
};

TEST_F(FieldOfViewTest, SeesInsideTheAngleUnblockedAndListsTheRestWithinReach) {
    FieldOfView* view = View(180.f, 8.f, 0.5f);
    engine::Transform* ahead = Target({1, 0.5f, 5});
    engine::Transform* edge = Target({5, 0.5f, 0});  // exactly half the angle off: not seen
    engine::Transform* behindWall = Target({-2, 0.5f, 5});
    engine::Transform* beyond = Target({0, 0.5f, 9});
    // The wall spans x from -3 to -1 at z = 3. The line to the hidden target crosses there at x =
    // -1.2, while the line to the one ahead passes at x = 0.6 and stays clear.
    Wall({-2, 0.5f, 3}, {2, 2, 0.4f});
    StepSeconds(0.25);
    EXPECT_TRUE(Has(view->TargetsInViewRadius(), ahead));
    EXPECT_TRUE(Has(view->VisibleTargets(), ahead));
    EXPECT_TRUE(Has(view->TargetsInViewRadius(), edge));
    EXPECT_FALSE(Has(view->VisibleTargets(), edge));
    EXPECT_TRUE(Has(view->TargetsInViewRadius(), behindWall));
    EXPECT_FALSE(Has(view->VisibleTargets(), behindWall));
    EXPECT_FALSE(Has(view->TargetsInViewRadius(), beyond));
}

TEST_F(FieldOfViewTest, TheListsAreRefreshedOnlyFiveTimesASecond) {
    FieldOfView* view = View(90.f, 8.f, 0.5f);
    engine::Transform* target = Target({0, 0.5f, 4});
    StepSeconds(0.25);
    ASSERT_TRUE(Has(view->VisibleTargets(), target));
    // Directly behind the viewer, at the same distance of 4: still within the radius, but 180
    // degrees off when only 45 are allowed.
    target->SetPosition({0, 0.5f, -4});
    Step(3);
    EXPECT_TRUE(Has(view->VisibleTargets(), target)) << "still listed until the next scan";
    StepSeconds(0.25);
    EXPECT_FALSE(Has(view->VisibleTargets(), target));
    EXPECT_TRUE(Has(view->TargetsInViewRadius(), target));
}

TEST_F(FieldOfViewTest, WithNothingInReachTheMeshIsAPlainFan) {
    FieldOfView* view = View(90.f, 6.f, 0.5f);
    Step(2);
    const engine::Mesh& mesh = *view->ViewMesh();
    // 90 degrees at 0.5 steps per degree gives 45 steps, hence 46 rays. With the centre that makes
    // 47 vertices, and 45 triangles of three indices.
    const int n = 45;
    ASSERT_EQ(mesh.vertexCount(), static_cast<std::size_t>(n + 2));
    EXPECT_EQ(mesh.triangles().size(), static_cast<std::size_t>(3 * n));
    EXPECT_EQ(mesh.vertices()[0], Vector3(0, 0, 0));
    for (std::size_t i = 1; i < mesh.vertexCount(); ++i)
        EXPECT_NEAR(glm::length(mesh.vertices()[i]), 6.f, 1e-3f) << i;
    EXPECT_EQ(mesh.name(), "View Mesh");
}

TEST_F(FieldOfViewTest, AWallEdgeAddsTwoPointsFoundByHalving) {
    // The wall covers the left half of the fan, its edge straight ahead.
    FieldOfView* view = View(90.f, 6.f, 0.1f);  // 9 steps of 10 degrees
    // At -45 and -35 degrees the rays meet the wall's face at about 3.96 and 3.42. That difference
    // of 0.54 exceeds the helper's threshold of 0.5 and would count as an edge.
    view->_edgeDstThreshold = 1.f;              // the wall's own slant is no edge
    Wall({-2.5f, 0.5f, 3.f}, {5.f, 2.f, 0.4f});
    Step(3);
    const engine::Mesh& mesh = *view->ViewMesh();
    // Ten rays for nine steps, the centre, and the two edge points.
    EXPECT_EQ(mesh.vertexCount(), static_cast<std::size_t>(10 + 1 + 2));
    // Two points straddle the edge at x = 0, as close as the last halving's angle allows.
    const float halving = 10.f / 64.f * 3.14159265f / 180.f;
    int nearEdge = 0;
    for (const Vector3& v : mesh.vertices())
        if (v != Vector3(0, 0, 0) && std::abs(std::atan2(v.x, v.z)) < 2 * halving + 1e-4f) ++nearEdge;
    EXPECT_EQ(nearEdge, 2);
}

TEST(FieldOfViewStepsTest, TheStepCountRoundsHalfToEven) {
    struct Case {
        float angle, resolution;
        int steps;
    };
    // The halves decide the rule: 0.5 goes to 0, 1.5 to 2 and 2.5 to 2, where rounding halves up
    // would give 1, 2 and 3.
    for (const Case& c :
         {Case{90, 0.5f, 45}, Case{5, 0.1f, 0}, Case{15, 0.1f, 2}, Case{25, 0.1f, 2}, Case{70, 0.3f, 21}})
        EXPECT_EQ(FieldOfView::StepCount(c.angle, c.resolution), c.steps) << c.angle << " x " << c.resolution;
}

TEST_F(FieldOfViewTest, NoStepIsAnErrorAndAnEmptyMeshNotACrash) {
    // 5 degrees at 0.1 rounds to zero steps, so there is no fan to build.
    FieldOfView* view = View(5.f, 6.f, 0.1f);
    Step(3);
    EXPECT_EQ(view->ViewMesh()->vertexCount(), 0u);
    // Three frames ran but one error is expected: the fault is reported once, not on each frame.
    EXPECT_EQ(errorCount(), 1);
}

}  // namespace
}  // namespace fifteen::testing
