#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestKit.h"

namespace fifteen::testing {
namespace {

// A collider whose parent is destroyed and replaced within one frame (where the allocator may well hand
// out the same address) has a new parent: under a body, it becomes that body's shape.
TEST_F(PhysicsTest, AColliderMovedUnderANewParentMadeWhereTheOldOneWasJoinsTheBodyAbove) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* holder = engine::GameObject::Create("holder");
    holder->transform()->SetPosition({0, 5, 0});
    engine::Rigidbody* body = Body(holder);
    auto* oldParent = engine::GameObject::Create("old parent");
    oldParent->transform()->SetPosition({0, 5, 0});
    auto* shape = Box("shape", {0, 5, 0});
    shape->transform()->SetParent(oldParent->transform());
    body->SetKinematic(true);  // held until its shape arrives
    Step();
    ASSERT_EQ(shape->GetComponent<engine::BoxCollider>()->attachedRigidbody(), nullptr);

    shape->transform()->SetParent(nullptr);
    engine::Object::DestroyImmediate(oldParent);
    auto* newParent = engine::GameObject::Create("new parent");
    newParent->transform()->SetParent(holder->transform(), false);
    shape->transform()->SetParent(newParent->transform());
    body->SetKinematic(false);
    Step(150);  // three seconds
    EXPECT_EQ(shape->GetComponent<engine::BoxCollider>()->attachedRigidbody(), body);
    // It fell as the body's shape and rests on the floor.
    EXPECT_NEAR(holder->transform()->position().y, 0.5f, 0.1f);
}

}  // namespace
}  // namespace fifteen::testing
