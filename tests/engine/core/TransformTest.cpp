/*
 * Tests the transform hierarchy: reparenting, conversion between local and world space, Euler
 * angles, child order and the version counter that tells when a world pose may have changed. Each
 * test builds a small tree with Make, writes to one transform and reads the effect on the same one
 * or on its descendants. Positions and directions go through ExpectNear, since rotation leaves
 * small rounding errors.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Rotation.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Compares each component on its own, with an absolute tolerance.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public fifteen::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Make needs a loaded scene to put its objects in.
        LoadScene([](Scene&) {});
    }
    static Transform* Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
};

}  // namespace

TEST_F(TransformTest, ReparentingKeepsEitherTheWorldOrTheLocalPose) {
    Transform* parent = Make("parent");
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    for (bool keepWorld : {true, false}) {
        SCOPED_TRACE(keepWorld ? "world pose stays" : "local pose stays");
        Transform* t = Make("t");
        t->SetPosition({1, 2, 3});
        t->SetParent(parent, keepWorld);
        if (keepWorld) {
            ExpectNear(t->position(), {1, 2, 3});
            // Keeping the world size under a parent of scale 2 means that the local scale was
            // halved.
            ExpectNear(t->lossyScale(), {1, 1, 1});
        } else {
            ExpectNear(t->localPosition(), {1, 2, 3});
            // The parent scales (1, 2, 3) to (2, 4, 6), its yaw of 90 turns that to (6, 4, -2),
            // and its position moves it to (16, 4, -2).
            ExpectNear(t->position(), parent->TransformPoint({1, 2, 3}));
        }
        t->SetParent(nullptr, true);
        EXPECT_EQ(t->parent(), nullptr);
    }
}

TEST_F(TransformTest, PointsAndDirectionsGoThroughScaleRotationAndPosition) {
    Transform* t = Make("seeker");
    t->SetPosition({0, 0, 5});
    t->SetEulerAngles({0, 90, 0});
    t->SetLocalScale({1.5f, 1.5f, 1.5f});
    ExpectNear(t->forward(), {1, 0, 0});  // positive yaw turns +Z towards +X
    ExpectNear(t->right(), {0, 0, -1});
    // (0, 0, 2) is scaled by 1.5 to (0, 0, 3), turned to (3, 0, 0), then moved by (0, 0, 5).
    ExpectNear(t->TransformPoint({0, 0, 2}), {3, 0, 5});
    ExpectNear(t->InverseTransformPoint({3, 0, 5}), {0, 0, 2});
    // Directions take the rotation only; with the scale applied the result would be 1.5 long.
    ExpectNear(t->TransformDirection({0, 0, 1}), {1, 0, 0});
}

TEST_F(TransformTest, EulerAnglesReadBackBetweenZeroAnd360) {
    struct Case {
        Vector3 set, read;
    };
    // Angles are read back wrapped into one turn: -10 gives 350, 370 gives 10.
    const Case cases[] = {
        {{0, -10, 0}, {0, 350, 0}},
        {{0, 370, 0}, {0, 10, 0}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, 180, 0}, {0, 180, 0}},
    };
    for (const Case& c : cases) {
        Transform* t = Make("e");
        t->SetEulerAngles(c.set);
        // A wider tolerance, because float rounding grows with values in the hundreds of degrees.
        ExpectNear(t->eulerAngles(), c.read, 1e-3f);
    }
}

TEST_F(TransformTest, RotateAroundLookAtAndTranslate) {
    Transform* t = Make("t");
    t->SetPosition({1, 0, 0});
    t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectNear(t->position(), {0, 0, -1});
    t->LookAt(Vector3(0, 0, 5));
    ExpectNear(t->forward(), {0, 0, 1});
    t->Translate({0, 0, 2});  // in its own space
    ExpectNear(t->position(), {0, 0, 1});
    t->SetEulerAngles({0, 90, 0});
    // The flag selects world space. With the yaw just set, a move in its own space would have gone
    // along +X instead of on to z = 2.
    t->Translate({0, 0, 1}, true);
    ExpectNear(t->position(), {0, 0, 2});
}

TEST_F(TransformTest, HierarchyQueriesAndSiblingOrder) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* b = Make("b", root);
    Make("leaf", a);
    EXPECT_EQ(root->Find("a/leaf")->gameObject()->name(), "leaf");
    EXPECT_EQ(root->Find("leaf"), nullptr) << "direct children only, unless a path is given";
    EXPECT_EQ(root->childCount(), 2);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    for (Transform* child : root->Children()) child->SetParent(nullptr);  // a snapshot: safe to change
    EXPECT_EQ(root->childCount(), 0);
    // The list includes the transform itself, so it holds one entry even with no children left.
    EXPECT_EQ(root->Descendants().size(), 1u);
}

TEST_F(TransformTest, MovingAParentBumpsTheChildVersion) {
    Transform* parent = Make("p");
    Transform* child = Make("c", parent);
    const auto before = child->version();
    parent->SetPosition({0, 1, 0});
    EXPECT_GT(child->version(), before);
    ExpectNear(child->position(), {0, 1, 0});
}

TEST_F(TransformTest, EveryParentWriteAfterAVersionReadBumpsTheDescendants) {
    Transform* parent = Make("p");
    Transform* child = Make("c", parent);
    Transform* leaf = Make("leaf", child);
    leaf->SetLocalPosition({0, 0, 1});
    // Writes in a row with nobody looking in between, then a look at one level only.
    for (Transform* looked : {leaf, child, parent}) {
        parent->SetPosition({1, 0, 0});
        // A second write with no read in between must not leave the tree in a state where later
        // writes go unnoticed.
        parent->SetPosition({2, 0, 0});
        const auto seen = looked->version();
        const auto seenLeaf = leaf->version();
        // This write comes after both version reads, so it must raise the leaf's version as well
        // as that of the level looked at.
        parent->SetPosition({3, 0, 0});
        EXPECT_GT(looked->version(), seen) << looked->gameObject()->name();
        EXPECT_GT(leaf->version(), seenLeaf) << looked->gameObject()->name();
        ExpectNear(leaf->position(), {3, 0, 1});
        const auto settled = leaf->version();
        EXPECT_EQ(leaf->version(), settled) << "reading does not bump";
    }
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnDescendant) {
    Transform* root = Make("root");
    Transform* child = Make("child", root);
    // The call is refused with an error and leaves the tree as it was; accepting it would close a
    // loop that has no root.
    root->SetParent(child);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "cannot become a child of its own descendant"));
}
