#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/camera/Ray.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
class Joint;
}  // namespace engine
class btCollisionObject;
namespace engine {

// The physics simulation of the running engine (Engine::Get().Service<PhysicsWorld>()): it steps Bullet
// once per fixed step, keeps bodies and transforms in step, sends contact messages after each step and
// answers ray, cast and overlap queries. Given the same scene and inputs it runs the same way every time.
class PhysicsWorld : public EngineSystem {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Before other systems' fixed steps, so their step sees this step's poses.
    int order() const override { return -100; }
    void OnFixedStep(float dt) override;
    void OnUpdate(float dt) override;
    void OnSingleLoad() override { ResetSettings(); }

    static constexpr Vector3 kDefaultGravity{0, -9.81f, 0};
    // Gravity and the collision matrix back to their defaults (every layer collides with every layer).
    void ResetSettings();

    Vector3 gravity() const;
    void SetGravity(const Vector3& gravity);

    // The collision matrix: all layers collide with all layers until told otherwise.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool LayersCollide(int layerA, int layerB) const {
        return layerA >= 0 && layerA < 32 && layerB >= 0 && layerB < 32 && ((matrix_[layerA] >> layerB) & 1u);
    }

    // Queries see the poses transforms have now. Rays and casts ignore triggers unless asked, and never
    // hit a collider they start inside. Lists come in collider creation order.
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                                      std::uint32_t layerMask = Layers::kAll,
                                      QueryTriggers triggers = QueryTriggers::Ignore);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                                       std::uint32_t layerMask = Layers::kAll,
                                       QueryTriggers triggers = QueryTriggers::Ignore);
    std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                         float maxDistance = kInfinity, std::uint32_t layerMask = Layers::kAll,
                                         QueryTriggers triggers = QueryTriggers::Ignore);
    // Along a ray, such as a camera's through a screen point.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                      std::uint32_t layerMask = Layers::kAll,
                                      QueryTriggers triggers = QueryTriggers::Ignore) {
        return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
    }
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                       std::uint32_t layerMask = Layers::kAll,
                                       QueryTriggers triggers = QueryTriggers::Ignore) {
        return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
    }
    // Overlaps report triggers unless asked not to.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask = Layers::kAll,
                                         QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                                      std::uint32_t layerMask = Layers::kAll,
                                      QueryTriggers triggers = QueryTriggers::Collide);

    // Brings the simulation up to date with added, removed and changed components and moved transforms.
    // Steps and queries do this themselves.
    void SyncTransforms();

    std::int64_t stepCount() const { return steps_; }
    std::size_t contactPairCount() const { return tracker_.pairCount(); }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;
    friend struct PhysicsAccess;
    struct Native;
    struct Op {
        enum Kind : std::uint8_t { AddCollider, RemoveCollider, AddBody, RemoveBody, AddJoint, RemoveJoint };
        Kind kind;
        void* target;
    };

    // Calls from components. Adding and removing wait while contact messages are being sent.
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Changed(Collider& c);
    void Register(Rigidbody& rb);
    void Unregister(Rigidbody& rb);
    void Changed(Rigidbody& rb);
    void Register(Joint& j);
    void Unregister(Joint& j);
    void Changed(Joint& j);
    // A component's memory is going away: it leaves at once, whatever is waiting.
    void Purge(Collider& c);
    void Purge(Rigidbody& rb);
    void Purge(Joint& j);
    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& rb);
    void Remove(Rigidbody& rb);
    void Add(Joint& j);
    void Remove(Joint& j);

    void Flush();
    void SyncPoses();
    void WriteBack();
    void UpdateInterpolation();

    void Attach(Collider& c);
    void Detach(Collider& c);
    void BuildBody(Rigidbody& rb);
    void RemoveBodyFromWorld(Rigidbody& rb);
    void ApplyBodyMode(Rigidbody& rb);
    void SwitchMode(Rigidbody& rb);
    void BuildJoint(Joint& j);
    void ReleaseJoint(Joint& j);
    void ReleaseJointsOf(Rigidbody& rb);
    void DestroyNative(Collider& c);
    void DestroyNative(Rigidbody& rb);
    void SyncColliderPose(Collider& c);
    void PlaceBodyAtTransform(Rigidbody& rb);
    void SortDynamicBodies();
    void NoticeLayerChanges();
    void WakeAround(const btCollisionObject* object);
    void SetBodyPose(Rigidbody& rb, const Vector3& position, const Quaternion& rotation);
    // Marks Bullet objects whose contacts some behaviour hears, so the contact scan passes over the rest.
    void MarkHeard(Collider& c);
    void MarkHeard(Rigidbody& rb);
    void RefreshHeard();
    Rigidbody* FindBody(const Collider& c) const;

    std::unique_ptr<Native> native_;
    std::array<std::uint32_t, 32> matrix_{};
    ContactTracker tracker_;

    std::vector<Collider*> objectColliders_;  // static and trigger colliders with their own Bullet object
    std::vector<Rigidbody*> bodies_;          // in registration order
    std::vector<Rigidbody*> writeOrder_;      // dynamic bodies, parents before children
    std::vector<Joint*> joints_;
    std::vector<Collider*> dirtyColliders_;
    std::vector<Rigidbody*> dirtyBodies_;
    std::vector<Joint*> dirtyJoints_;
    std::vector<Op> ops_;  // changes asked for while messages are sent

    std::uint64_t syncedChanges_ = ~0ull;
    std::uint64_t heardFor_ = ~0ull;   // behaviour changes the heard marks were worked out for
    std::uint64_t layersFor_ = ~0ull;  // layer changes last looked at
    bool anyHeard_ = false;
    bool collidersOnBodies_ = false;  // some collider with its own Bullet object moves with a body
    std::uint32_t nextSerial_ = 1;
    std::int64_t steps_ = 0;
    double accumulator_ = 0;  // mirrors the frame loop's, for interpolation
    int stepsSinceUpdate_ = 0;
    bool structureDirty_ = false;
    bool writeOrderDirty_ = false;
    bool anyInterpolated_ = false;
};

}  // namespace engine
