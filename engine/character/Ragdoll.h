#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Switches a body between animation and physics. While off, every body is kinematic, out of the
// physics world (the component disabled) and following its animated bone, and every collider is off;
// while on, the animator stops, the bodies simulate and drive the bones, and the colliders are on.
// Each switch clears the velocities; switching off puts the bones back where they were recorded.
class Ragdoll : public Component {
public:
    Ragdoll() = default;
    Ragdoll(const Ragdoll& other) = default;

    // Takes every body and collider below this object, inactive ones included, and records the
    // local pose of each body's transform. Awake does it when nothing was gathered yet.
    void Gather();
    // Takes the present local poses as the ones switching off restores.
    void RecordPose();
    void Awake() override;

    bool active() const { return active_; }
    void SetActive(bool on);
    // Bodies take the flag; colliders are enabled exactly when the bodies are not kinematic.
    void SetKinematic(bool kinematic);
    void ZeroVelocities();
    // Back to the recorded local poses.
    void ResetPose();
    // To every body; it moves them only while they are not kinematic.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Puts the object of every body on the layer.
    void ChangeLayer(int layer);
    // One limb's switch: a kinematic limb leaves the physics world, a simulated one joins it.
    static void SetBodyKinematic(Rigidbody& body, bool kinematic);

    Animator* animator() const { return animator_.get(); }
    void SetAnimator(Animator* animator) { animator_ = animator; }
    const std::vector<Ref<Rigidbody>>& bodies() const { return bodies_; }
    const std::vector<Ref<Collider>>& colliders() const { return colliders_; }

private:
    struct Pose {
        Ref<Transform> transform;
        Vector3 position{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
    };

    Ref<Animator> animator_;
    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<Ref<Collider>> colliders_;
    std::vector<Pose> poses_;
    bool gathered_ = false;
    bool active_ = false;
};

}  // namespace engine
