/*
 * Checks a ragdoll in its two states: kinematic, where the bodies follow the animated bones, and
 * limp, where physics moves the bones. Make puts a character with the default spec on a floor,
 * SetRagdoll switches between the states, and ExpectAlive spells out what must hold in the
 * animated one. The tests step the engine around a switch and compare bones, bodies and drawn
 * vertices before and after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/character/HumanoidBuilder.h"
#include "engine/math/QuaternionMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class RagdollTest : public fifteen::testing::EngineFixture {
protected:
    Humanoid& Make() {
        LoadScene([&](Scene&) {
            GameObject* floor = GameObject::Create("Floor");
            // The box is 1 high and centred at -0.5, so its upper face lies at y = 0, where the
            // feet stand.
            floor->transform()->SetPosition({0, -0.5f, 0});
            floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
            humanoid = HumanoidBuilder::Build(nullptr, {});
        });
        return *humanoid;
    }

    // A reference to the ragdoll's own list. Its order has to stay the same across a switch, since
    // one test pairs it with recorded poses by index.
    const std::vector<Ref<Rigidbody>>& Bodies() const { return humanoid->ragdoll()->bodies(); }

    // The contract of an animated character: animator on, bodies kinematic and disabled, colliders
    // off. It must hold both after building and after a ragdoll has been switched off again.
    void ExpectAlive() const {
        EXPECT_TRUE(humanoid->animator()->enabled());
        for (const auto& b : Bodies()) {
            EXPECT_TRUE(b->isKinematic()) << b->name();
            EXPECT_FALSE(b->enabled()) << b->name() << " left in the physics world";
        }
        for (const auto& c : humanoid->ragdoll()->colliders()) EXPECT_FALSE(c->enabled()) << c->name();
    }

    // Looks at linear speed only; a body spinning on the spot counts as still.
    float FastestBody() const {
        float v = 0;
        for (const auto& b : Bodies()) v = std::max(v, glm::length(b->velocity()));
        return v;
    }

    Humanoid* humanoid = nullptr;
};

}  // namespace

TEST_F(RagdollTest, ElevenBodiesJoinedToTheirParents) {
    Humanoid& h = Make();
    ASSERT_EQ(Bodies().size(), 11u);
    EXPECT_EQ(h.ragdoll()->colliders().size(), 11u);
    int joints = 0;
    for (const auto& b : Bodies())
        if (auto* j = b->GetComponent<CharacterJoint>()) {
            ++joints;
            ASSERT_NE(j->connectedBody(), nullptr);
            EXPECT_TRUE(b->transform()->IsChildOf(j->connectedBody()->transform())) << b->name();
        }
    // One body is the root and has no joint; each of the other ten is tied to a body above it in
    // the bone tree.
    EXPECT_EQ(joints, 10);
    ExpectAlive();
}

TEST_F(RagdollTest, KinematicBodiesFollowTheAnimatedBones) {
    Humanoid& h = Make();
    h.animator()->Play("Win1");
    StepSeconds(0.5);
    Rigidbody* arm = h.bone(HumanBone::RightLowerArm)->GetComponent<Rigidbody>();
    EXPECT_GT(arm->position().y, 1.5f);
    // A body takes its bone's pose at each fixed step, so it is at most one frame of motion behind.
    EXPECT_LT(glm::distance(arm->position(), h.bone(HumanBone::RightLowerArm)->position()), 0.02f);
}

TEST_F(RagdollTest, CollidersAreOnExactlyWhenBodiesAreNotKinematic) {
    Humanoid& h = Make();
    // Ends on false again, so going limp is also tested after a return to kinematic. This calls
    // the ragdoll directly, and the animator is not involved.
    for (bool kinematic : {false, true, false}) {
        h.ragdoll()->SetKinematic(kinematic);
        for (const auto& b : Bodies()) EXPECT_EQ(b->isKinematic(), kinematic);
        for (const auto& c : h.ragdoll()->colliders()) EXPECT_EQ(c->enabled(), !kinematic);
    }
}

TEST_F(RagdollTest, SwitchedOnMidAnimationTheLimbsFallFromWhereTheBonesAre) {
    Humanoid& h = Make();
    h.animator()->Play("Win1");
    StepSeconds(0.5);
    Transform* arm = h.bone(HumanBone::RightLowerArm);
    const Vector3 raised = arm->position();
    ASSERT_GT(raised.y, 1.5f);
    h.SetRagdoll(true);
    for (const auto& b : Bodies()) EXPECT_TRUE(b->enabled()) << b->name();
    Step();
    // One frame after the switch the arm must still be where the animation held it. A body
    // starting from an older pose would show up as a jump larger than 0.05.
    EXPECT_LT(glm::distance(arm->position(), raised), 0.05f);
    StepSeconds(2);
    EXPECT_LT(arm->position().y, 0.5f) << "the limb simulates";
}

TEST_F(RagdollTest, FallsSettlesAndComesBackToTheRecordedPose) {
    Humanoid& h = Make();
    // The pose recorded when the ragdoll was made.
    struct Local {
        Vector3 p;
        Quaternion q;
    };
    std::vector<Local> recorded;
    // Taken before the test steps the engine, so no later animation frame is mixed into the
    // expected pose.
    for (const auto& b : Bodies()) recorded.push_back({b->transform()->localPosition(), b->transform()->localRotation()});
    Step(3);
    const AnimatorStateInfo before = h.animator()->GetCurrentAnimatorStateInfo();

    h.SetRagdoll(true);
    EXPECT_FALSE(h.animator()->enabled());
    for (const auto& c : h.ragdoll()->colliders()) EXPECT_TRUE(c->enabled());
    h.ragdoll()->AddForce({0, 0, -150});  // pushed over backwards
    StepSeconds(4);
    Transform* head = h.bone(HumanBone::Head);
    EXPECT_LT(head->position().y, 0.45f) << "lying down";
    // The lower bound catches a head that has sunk through the floor, which would also satisfy the
    // check above.
    EXPECT_GT(head->position().y, 0.f) << "on the floor, not through it";
    EXPECT_LT(FastestBody(), 0.15f) << "settled";

    h.SetRagdoll(false);
    ExpectAlive();
    for (std::size_t i = 0; i < Bodies().size(); ++i) {
        Transform* t = Bodies()[i]->transform();
        EXPECT_LT(glm::distance(t->localPosition(), recorded[i].p), 1e-5f) << t->name();
        EXPECT_LT(Quat::Angle(t->localRotation(), recorded[i].q), 0.01f) << t->name();
        // Compared exactly: the velocities are cleared, not left to fade, so no old motion carries
        // over into the next fall.
        EXPECT_EQ(Bodies()[i]->velocity(), Vector3(0));
        EXPECT_EQ(Bodies()[i]->angularVelocity(), Vector3(0));
    }
    Step(3);
    EXPECT_GT(head->position().y, 1.4f) << "standing again";
    const AnimatorStateInfo after = h.animator()->GetCurrentAnimatorStateInfo();
    EXPECT_EQ(after.nameHash, before.nameHash);
    // The animator goes on where it stopped. Had it restarted, these three frames would only bring
    // it back to about the time that was read after the first three.
    EXPECT_GT(after.normalizedTime, before.normalizedTime);
}

TEST_F(RagdollTest, ForceMovesOnlyALimpBody) {
    Humanoid& h = Make();
    Step();
    Rigidbody* hips = h.bone(HumanBone::Hips)->GetComponent<Rigidbody>();
    const Vector3 start = hips->position();
    h.ragdoll()->AddForce({0, 0, 500});
    Step(10);
    // On a kinematic ragdoll the push must do nothing, so ten frames later the hips have not
    // moved.
    EXPECT_LT(glm::distance(hips->position(), start), 1e-4f);
    h.SetRagdoll(true);
    h.ragdoll()->AddForce({0, 0, 500});
    Step(10);
    // The same force on the limp body does move it. The distance is taken along Z, the direction
    // of the push, so merely falling down would not pass.
    EXPECT_GT(hips->position().z - start.z, 0.1f);
}

TEST_F(RagdollTest, LayerChangeMovesEveryBody) {
    Humanoid& h = Make();
    h.ragdoll()->ChangeLayer(15);
    for (const auto& b : Bodies()) EXPECT_EQ(b->gameObject()->layer(), 15);
}

namespace {

// Every vertex of every shown part, as drawn now, lies inside that part's bounds.
void ExpectInsideBounds(const Humanoid& h, const char* when) {
    for (const SkinnedMeshRenderer* r : h.renderers()) {
        const Bounds b = r->bounds();
        const Mesh& mesh = *r->sharedMesh();
        for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
            const Vector3 p(r->BoneMatrix(mesh.boneIndices()[i]) * Vector4(mesh.vertices()[i], 1.f));
            // A fatal failure leaves just this helper, so the remaining parts are skipped for this
            // frame and the caller goes on to the next.
            ASSERT_TRUE(b.Contains(p)) << when << ": " << r->name() << " vertex " << i;
        }
        // Still small enough to be culled: about the character's height across.
        EXPECT_LT(b.extents.x, 2.5f) << r->name();
    }
}

}  // namespace

TEST_F(RagdollTest, EveryPoseAndAFlungRagdollStayInsideThePartsBounds) {
    Humanoid& h = Make();
    ASSERT_FALSE(h.renderers().empty());
    for (const char* state : {"Idle1", "Run1", "Win1", "Jump", "TugL", "Die"}) {
        // Starts at time 0, so the 40 frames cover the first two thirds of a second of each state.
        h.animator()->Play(state, 0, 0.f);
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            ExpectInsideBounds(h, state);
        }
    }
    h.SetRagdoll(true);
    h.ragdoll()->AddForce({0, 1500, 2500});
    const Vector3 root = h.transform()->position();
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        ExpectInsideBounds(h, "flung");
    }
    // Shows that the throw really carried the body away from its root. Otherwise the bounds checks
    // above could pass on a ragdoll that hardly moved.
    EXPECT_GT(glm::distance(h.bone(HumanBone::Hips)->position(), root), 2.f) << "thrown clear of where it stood";
}
