/*
 * Checks rays, sphere casts and overlap tests against colliders placed at known spots, mostly
 * along the z axis so that distances can be worked out by hand. Many tests query without stepping
 * first, which relies on queries seeing colliders and transforms as they stand at that moment.
 * Single casts return the nearest hit, whereas list queries return colliders in the order they
 * were created. Results are identified by object name, and ASSERT_TRUE guards a hit before its
 * fields are read where a miss would otherwise be dereferenced.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace fifteen::testing {
namespace {

using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::QueryTriggers;
using engine::Vector3;

class PhysicsQueriesTest : public PhysicsTest {};

// Keeps the order of the input, so comparing the result with a list checks the order as well as
// the contents.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (const Collider* c : colliders) out.push_back(c->name());
    return out;
}

TEST_F(PhysicsQueriesTest, RayReportsTheNearestHitWithPointNormalAndDistance) {
    Box("Far", {0, 0, 10});
    Box("Near", {0, 0, 5});
    // Seen at once, before any step.
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider()->name(), "Near");
    // The box is 1 m deep and centred at z = 5, so its near face is at 4.5. The 4 m ray below
    // therefore stops short of it.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.f, 1e-3f);
    EXPECT_EQ(hit->gameObject()->name(), "Near");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}));
}

TEST_F(PhysicsQueriesTest, AnUnboundedRayHitsAColliderCloseToItsStart) {
    // Centred at -0.5 and 1 m high, the floor has its top at y = 0, so the height of the start is
    // also the expected distance.
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    for (float above : {0.61f, 0.05f, 3.f}) {
        auto hit = Physics::Raycast({1, above, 1}, {0, -1, 0});
        ASSERT_TRUE(hit) << above << " m above";
        EXPECT_NEAR(hit->point.y, 0.f, 1e-3f);
        EXPECT_NEAR(hit->distance, above, 1e-3f);
    }
}

TEST_F(PhysicsQueriesTest, AnUnboundedSphereCastHitsAColliderCloseToItsStart) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    for (float gap : {0.5f, 0.05f, 3.f}) {
        // The centre starts a radius plus the gap above the floor. The reported distance is how
        // far the sphere travels, so it equals the gap and not the height of the centre.
        auto hit = Physics::SphereCast({1, 0.2f + gap, 1}, 0.2f, {0, -1, 0});
        ASSERT_TRUE(hit) << gap << " m above";
        EXPECT_NEAR(hit->point.y, 0.f, 1e-3f);
        EXPECT_NEAR(hit->distance, gap, 1e-3f);
    }
    // Starting inside still does not count.
    EXPECT_FALSE(Physics::SphereCast({1, 0.1f, 1}, 0.2f, {0, -1, 0}));
}

TEST_F(PhysicsQueriesTest, LayerMasksLeaveOutOtherLayers) {
    GameObject* wall = Box("Wall", {0, 0, 3});
    wall->SetLayer(4);
    GameObject* ground = Box("Ground", {0, 0, 6});
    ground->SetLayer(9);
    struct Case {
        std::uint32_t mask;
        const char* expected;  // nullptr: no hit
    };
    // Wall is nearer than Ground, so Ground can be the answer only when the mask leaves out layer
    // 4. A mask of 0 matches no layer at all.
    const Case cases[] = {
        {engine::Layers::kAll, "Wall"},
        {engine::Layers::Mask(4), "Wall"},
        {engine::Layers::Mask(9), "Ground"},
        {engine::Layers::Mask(4) | engine::Layers::Mask(9), "Wall"},
        {engine::Layers::Mask(0), nullptr},
        {0u, nullptr},
    };
    for (const Case& c : cases) {
        auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.mask;
        } else {
            ASSERT_TRUE(hit) << c.mask;
            EXPECT_EQ(hit->collider()->name(), c.expected) << c.mask;
        }
        // The sphere spans z = 2.5 to 6.5 and reaches both boxes, so the mask alone decides which
        // are listed.
        const auto overlaps = Physics::OverlapSphere({0, 0, 4.5f}, 2.f, c.mask);
        std::vector<std::string> expected;
        // Wall is added first because overlap results follow creation order.
        if (c.mask & engine::Layers::Mask(4)) expected.push_back("Wall");
        if (c.mask & engine::Layers::Mask(9)) expected.push_back("Ground");
        EXPECT_EQ(Names(overlaps), expected) << c.mask;
    }
}

TEST_F(PhysicsQueriesTest, RaysSkipTriggersUnlessAskedAndOverlapsSeeThem) {
    Box("Zone", {0, 0, 3})->GetComponent<Collider>()->SetTrigger(true);
    Box("Wall", {0, 0, 6});
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider()->name(), "Wall");
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, engine::Layers::kAll, QueryTriggers::Collide)
                  ->collider()
                  ->name(),
              "Zone");
    // The defaults differ: an overlap reports triggers unless told to ignore them, while a ray
    // ignores them unless told to collide.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 3}, 0.3f)), std::vector<std::string>{"Zone"});
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3}, 0.3f, engine::Layers::kAll, QueryTriggers::Ignore).empty());
}

TEST_F(PhysicsQueriesTest, ARayStartingInsideAColliderDoesNotHitIt) {
    Box("Around", {0, 0, 0}, {2, 2, 2});
    Box("Beyond", {0, 0, 5});
    Ball("Ball", {0, 0, 10}, 1.f);
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider()->name(), "Beyond");
    // Starts at the centre of Ball and looks back. Ball is skipped, and the far face of Beyond at
    // z = 5.5 is 4.5 m away.
    hit = Physics::Raycast({0, 0, 10}, {0, 0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider()->name(), "Beyond");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);

    // A closed mesh too.
    GameObject* shell = engine::GameObject::Create("Shell");
    shell->transform()->SetPosition({0, 0, 20});
    std::vector<Vector3> v;
    std::vector<std::uint32_t> idx;
    // Borrows the triangles of a 2 m box as a closed mesh. The template stands at z = -50, out of
    // the way of the rays that follow.
    Box("Template", {0, 0, -50}, {2, 2, 2})->GetComponent<Collider>()->AppendWorldTriangles(v, idx);
    // The triangles come in world space, so they are shifted back round the origin; the shell's
    // own transform then puts the mesh at z = 19 to 21.
    for (Vector3& p : v) p.z += 50;
    shell->AddComponent<engine::MeshCollider>()->SetMesh(v, idx);
    EXPECT_FALSE(Physics::Raycast({0, 0, 20}, {0, 0, 1}));
    hit = Physics::Raycast({0, 0, 15}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider()->name(), "Shell");
    EXPECT_NEAR(hit->distance, 4.f, 1e-3f);
}

TEST_F(PhysicsQueriesTest, ListsComeInColliderCreationOrder) {
    Box("First", {0, 0, 8});
    Box("Second", {0, 0, 2});
    Box("Third", {0, 0, 5});
    // The boxes are created out of distance order, so a list sorted by distance would fail here.
    // Code that needs the nearest hit cannot just take the first entry.
    const auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider()->name(), "First");
    EXPECT_EQ(all[1].collider()->name(), "Second");
    EXPECT_EQ(all[2].collider()->name(), "Third");
    EXPECT_NEAR(all[1].distance, 1.5f, 1e-3f);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 5}, 10)), (std::vector<std::string>{"First", "Second", "Third"}));
    // The size is given as half extents: 4 about z = 5 covers 1 to 9 and reaches all three boxes.
    // As a full size it would cover 3 to 7 and miss First and Second.
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 5}, {0.5f, 0.5f, 4})), (std::vector<std::string>{"First", "Second", "Third"}));
}

TEST_F(PhysicsQueriesTest, QueriesSkipDisabledInactiveAndDestroyedColliders) {
    // Each skipped box stands in front of Last, so one that was still seen would be the hit.
    Box("Disabled", {0, 0, 2})->GetComponent<Collider>()->SetEnabled(false);
    Box("Inactive", {0, 0, 4})->SetActive(false);
    GameObject* doomed = Box("Doomed", {0, 0, 6});
    Box("Last", {0, 0, 8});
    engine::Object::Destroy(doomed);  // gone from queries at once
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider()->name(), "Last");
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 5}, 10)), std::vector<std::string>{"Last"});
}

TEST_F(PhysicsQueriesTest, QueriesSeeTransformsMovedSinceTheLastStep) {
    GameObject* box = Box("Mover", {0, 0, 5});
    // Lets the physics world take in the old place first, so the queries below must pick up the
    // move without another step.
    Step();
    box->transform()->SetPosition({10, 0, 5});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Physics::Raycast({10, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsQueriesTest, SphereCastFindsWhatARayWouldMiss) {
    // The post's near side is at x = 0.7. A ray along x = 0 misses it, a radius of 0.8 reaches it
    // and a radius of 0.5 does not.
    Box("Post", {1.2f, 0, 5}, {1, 1, 1});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    auto hit = Physics::SphereCast({0, 0, 0}, 0.8f, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider()->name(), "Post");
    // The sphere meets the post's front edge off centre, so it stops after about 4.5 - sqrt(0.8² -
    // 0.7²) = 4.11 m, short of the face at 4.5.
    EXPECT_GT(hit->distance, 3.5f);
    EXPECT_LT(hit->distance, 4.5f);
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}));
    // Starting in contact does not count.
    EXPECT_FALSE(Physics::SphereCast({1.2f, 0, 5}, 0.3f, {0, 0, 1}));
}

TEST_F(PhysicsQueriesTest, HitsOnACompoundBodyNameTheChildCollider) {
    GameObject* root = engine::GameObject::Create("Root");
    Body(root, true);
    GameObject* head = Ball("Head", {0, 2, 5});
    head->transform()->SetParent(root->transform());
    GameObject* foot = Box("Foot", {0, 0, 5});
    foot->transform()->SetParent(root->transform());
    Step();
    EXPECT_EQ(Physics::Raycast({0, 2, 0}, {0, 0, 1})->collider()->name(), "Head");
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->collider()->name(), "Foot");
    // The hit names the child's collider, but its rigidbody is the one on the parent.
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->rigidbody(), root->GetComponent<engine::Rigidbody>());
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 2, 5}, 0.2f)), std::vector<std::string>{"Head"});
}

TEST_F(PhysicsQueriesTest, AStoredHitReadsNullOnceItsColliderIsGone) {
    GameObject* box = Box("Box", {0, 0, 5});
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    engine::Object::Destroy(box);
    // The step lets the destruction finish; the stored hit must then give null and not a stale
    // pointer.
    Step();
    EXPECT_EQ(hit->collider(), nullptr);
    EXPECT_EQ(hit->gameObject(), nullptr);
}

TEST_F(PhysicsQueriesTest, ARayFromAScreenPointHitsTheObjectUnderIt) {
    engine::Screen::SetSize(1080, 1920);
    GameObject* eye = engine::GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 10, -10});
    eye->transform()->LookAt({0, 0, 0});
    auto* camera = eye->AddComponent<engine::Camera>();
    // The floor's top is at y = 0 and the targets stand on it, so every ray through a target goes
    // on to meet the floor.
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40})->SetLayer(2);
    const Vector3 spots[] = {{-3, 0.5f, 2}, {0, 0.5f, 0}, {4, 0.5f, -3}};
    for (int i = 0; i < 3; ++i) Box("Target" + std::to_string(i), spots[i]);
    for (int i = 0; i < 3; ++i) {
        // A round trip: the target's centre is projected to the screen, and the ray back through
        // that point must meet the same target.
        const Vector3 screen = camera->WorldToScreenPoint(spots[i]);
        auto hit = Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y}), 100);
        ASSERT_TRUE(hit) << i;
        EXPECT_EQ(hit->collider()->name(), "Target" + std::to_string(i));
        // Masked to the floor's layer, the same ray finds the floor behind.
        hit = Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y}), 100, engine::Layers::Mask(2));
        ASSERT_TRUE(hit) << i;
        EXPECT_EQ(hit->collider()->name(), "Floor");
    }
    // Too short to reach.
    const Vector3 screen = camera->WorldToScreenPoint(spots[1]);
    // The camera is about 13.8 m from this target, well past the 5 m limit.
    EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y}), 5));
}

TEST_F(PhysicsQueriesTest, ShapesScaleWithTheirObjects) {
    GameObject* box = Box("Box", {0, 0, 10});
    box->transform()->SetLocalScale({1, 1, 4});
    // Scaled by 4 along z, the box reaches 2 m either side of z = 10, so its near face is at 8.
    // With a scale of 2 it is at 9.
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 8.f, 1e-3f);
    box->transform()->SetLocalScale({1, 1, 2});
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 9.f, 1e-3f);
    GameObject* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetLocalScale({3, 3, 3});
    GameObject* ball = Ball("Ball", {0, 0, 0});
    // Passing false keeps the local values, so the ball takes on the parent's scale of 3. Its
    // local height of 20/3 then becomes 20 in the world.
    ball->transform()->SetParent(parent->transform(), false);
    ball->transform()->SetLocalPosition({0, 20.f / 3.f, 0});
    EXPECT_NEAR(Physics::Raycast({0, 20, -10}, {0, 0, 1})->distance, 8.5f, 1e-3f);  // radius 0.5 times 3
}

TEST_F(PhysicsQueriesTest, BadDirectionsAreLoggedAndMiss) {
    Box("Box", {0, 0, 0});
    // A zero direction cannot be normalised, so the query reports an error and returns no hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 0}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "direction"));
}

}  // namespace
}  // namespace fifteen::testing
