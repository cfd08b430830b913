/*
 * Exercises a ragdoll component that gathers the bodies and colliders below its object and
 * switches them between held and simulated, and a helper that rewires character joints. The
 * ragdoll tests share one scene builder whose flag chooses whether the limbs start held or loose;
 * they then step the engine and read poses, velocities and flags. The helper test builds its own
 * scene, since it needs two part hierarchies and a separate body for the joints to attach to.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/follow/CoppyRagdollHelper.h"
#include "game/core/follow/RagdollControl.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using fifteen::testing::EngineFixture;

class RagdollControlTest : public EngineFixture {
protected:
    // A body with an animator and two limbs, each with a body and a box; one limb starts inactive.
    RagdollControl* Build(bool enableOnAwake) {
        RagdollControl* ragdoll = nullptr;
        LoadScene([&](engine::Scene& s) {
            GameObject* root = GameObject::Create("Body", s);
            // No floor is built below the body, so a released limb can fall freely for as long as
            // a test steps.
            root->transform()->SetPosition({0, 5, 0});
            root->AddComponent<engine::Animator>();
            const Vector3 at[] = {{0.3f, 1, 0}, {-0.3f, 1, 0}};
            for (int i = 0; i < 2; ++i) {
                GameObject* limb = GameObject::Create("Limb" + std::to_string(i), root->transform());
                limb->transform()->SetLocalPosition(at[i]);
                limb->AddComponent<engine::Rigidbody>();
                limb->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.5f, 0.2f});
                // Switched off only after its components are on, so the two entries expected in
                // the lists also prove that the search takes in inactive children.
                if (i == 1) limb->SetActive(false);
            }
            // Added last, so that it finds its limbs when it is created.
            auto* control = root->AddComponent<RagdollControl>();
            // The flag is assigned after AddComponent returns, so the component has to read it
            // later than this, once the scene has been built.
            control->enableOnAwkae = enableOnAwake;
            ragdoll = control;
        });
        return ragdoll;
    }
};

TEST_F(RagdollControlTest, CreatedOffItTakesEveryBodyBelowItAndHoldsThemStill) {
    RagdollControl* ragdoll = Build(false);
    ASSERT_EQ(ragdoll->_rigidbodys.size(), 2u);
    ASSERT_EQ(ragdoll->_colliders.size(), 2u);
    for (const auto& body : ragdoll->_rigidbodys) {
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FALSE(body->enabled()) << "a limb at rest stays out of the physics world";
    }
    for (const auto& collider : ragdoll->_colliders) EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(ragdoll->_myAnim->enabled());
    StepSeconds(0.5);
    // A simulated limb would have dropped about 1.2 m in this half second, so an unchanged
    // position shows that it is really held.
    EXPECT_EQ(ragdoll->_rigidbodys[0]->transform()->localPosition(), Vector3(0.3f, 1, 0));
}

TEST_F(RagdollControlTest, OnTheLimbsFallAndOffPutsEveryBodyBackAtRest) {
    RagdollControl* ragdoll = Build(true);
    EXPECT_FALSE(ragdoll->_myAnim->enabled());
    // Limb 0 is the one that starts active; limb 1 is switched off and would not fall.
    engine::Rigidbody* limb = ragdoll->_rigidbodys[0].get();
    EXPECT_FALSE(limb->isKinematic());
    EXPECT_TRUE(limb->enabled());
    StepSeconds(0.5);
    // Free fall for 0.5 s covers roughly 0.5 * 9.8 * 0.25 = 1.2 m, which takes the local height
    // from 1 to about -0.2, well under the bound.
    EXPECT_LT(limb->transform()->localPosition().y, 0.5f);

    ragdoll->ActiveRagdoll(false);
    // The limb has moved by now, so getting this value back means the starting pose was remembered
    // and written again. The velocity must be cleared too, or the limb would carry its old fall
    // into the next release.
    EXPECT_EQ(limb->transform()->localPosition(), Vector3(0.3f, 1, 0));
    EXPECT_EQ(limb->velocity(), Vector3(0, 0, 0));
    EXPECT_TRUE(limb->isKinematic());
    EXPECT_FALSE(ragdoll->_colliders[0]->enabled());
    EXPECT_TRUE(ragdoll->_myAnim->enabled());
}

TEST_F(RagdollControlTest, ForceAndLayerReachEveryBody) {
    RagdollControl* ragdoll = Build(true);
    // Limb 1 starts inactive and has to take part in the simulation before a force can move it;
    // the step gives it a frame to join.
    ragdoll->_rigidbodys[1]->gameObject()->SetActive(true);
    Step();
    ragdoll->AddForce({0, 0, 500});
    ragdoll->ChangeLayer(9);
    // A force turns into velocity only in a physics step, so a few frames are run before the
    // velocities are read.
    Step(3);
    for (const auto& body : ragdoll->_rigidbodys) {
        EXPECT_GT(body->velocity().z, 0.f);
        EXPECT_EQ(body->gameObject()->layer(), 9);
    }
}

TEST_F(RagdollControlTest, ADestroyedLimbIsSkipped) {
    RagdollControl* ragdoll = Build(true);
    engine::Object::Destroy(ragdoll->_rigidbodys[0]->gameObject());
    // The step lets the destruction finish, so the three calls below meet a list that still has an
    // entry for a limb that is gone.
    Step();
    ragdoll->ActiveRagdoll(false);
    ragdoll->AddForce({1, 0, 0});
    ragdoll->ChangeLayer(3);
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(RagdollControlTest, TheHelperRelinksJointsToItsParentsBodyAndLogsThePairsItWalks) {
    CoppyRagdollHelper* helper = nullptr;
    engine::Rigidbody* hips = nullptr;
    std::vector<engine::CharacterJoint*> joints;
    LoadScene([&](engine::Scene& s) {
        GameObject* from = GameObject::Create("From", s);
        GameObject::Create("Spine", from->transform());
        GameObject::Create("Tail", from->transform());
        GameObject* to = GameObject::Create("To", s);
        // Only Spine has a namesake under From. Arm has none, and Tail on the other side has no
        // partner here, which gives the unmatched pair looked for in the log.
        for (const char* name : {"Spine", "Arm"}) {
            GameObject* part = GameObject::Create(name, to->transform());
            part->AddComponent<engine::Rigidbody>()->SetKinematic(true);
            joints.push_back(part->AddComponent<engine::CharacterJoint>());
        }
        GameObject* owner = GameObject::Create("Hips", s);
        hips = owner->AddComponent<engine::Rigidbody>();
        hips->SetKinematic(true);
        // The helper sits on a child without a body of its own, so the body it links to must come
        // from the parent.
        GameObject* tool = GameObject::Create("Tool", owner->transform());
        helper = tool->AddComponent<CoppyRagdollHelper>();
        helper->_from = from->transform();
        helper->_to = to->transform();
    });
    helper->RelinkJoin();
    // Arm is relinked as well, so relinking does not depend on a matching name under From.
    for (auto* joint : joints) EXPECT_EQ(joint->connectedBody(), hips);
    helper->DoCoppy();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Info : 2 Spine Spine"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Info : 2 Tail (none)"));
}

}  // namespace
