/*
 * Holds a body's settings and motion input and passes them to its native Bullet body. While that
 * does not exist, setters only store their values, and velocities and forces collect in fields
 * that PhysicsWorld applies when it builds the body. Afterwards calls go straight to Bullet,
 * except that MovePosition and MoveRotation leave a target for later. The native origin is the
 * centre of mass while the transform has its own origin, so reading a position converts between
 * the two. Kinematic bodies ignore forces, and velocities too once the native body exists.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// The mass must stay above zero, because Bullet treats zero mass as immovable.
constexpr float kMinMass = 1e-7f;

// Bullet keeps (1 - d)^dt of the velocity each step; we divide it by (1 + drag * dt).
float BulletDamping(float drag, float dt) {
    // Also keeps a zero time step out of the division below.
    if (drag <= 0 || dt <= 0) return 0;
    // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d. With drag 1 and dt 0.5 the kept share is
    // 0.667, its square is 0.444 and d is 0.556; one step then keeps 0.444^0.5 = 0.667 again.
    return std::clamp(1.f - std::pow(1.f / (1.f + drag * dt), 1.f / dt), 0.f, 1.f);
}

// A frozen axis gets factor 0 and a free one 1, ready to multiply into Bullet's velocities.
btVector3 Factor(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasFlag(c, x) ? 0.f : 1.f, HasFlag(c, y) ? 0.f : 1.f, HasFlag(c, z) ? 0.f : 1.f};
}

}  // namespace

Rigidbody::Rigidbody() = default;

// Copies the settings only. The native body, solids, stored velocities and registration start
// fresh, so two components never share a btRigidBody.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      constraints_(other.constraints_),
      interpolation_(other.interpolation_),
      collisionDetection_(other.collisionDetection_) {}

Rigidbody::~Rigidbody() {
    if (PhysicsWorld* w = FindEngineService<PhysicsWorld>()) w->Purge(*this);
}

void Rigidbody::OnEnable() { Engine::Get().Service<PhysicsWorld>().Register(*this); }

void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = FindEngineService<PhysicsWorld>()) w->Unregister(*this);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negated comparison so that NaN, which fails every comparison, is raised as
    // well.
    if (!(mass >= kMinMass)) {
        Log::Warning("Rigidbody on '", name(), "': mass ", mass, " raised to ", kMinMass);
        mass = kMinMass;
    }
    mass_ = mass;
    // A kinematic body keeps native mass 0; mass_ takes effect when ApplyBodyMode makes it
    // dynamic.
    if (!body_ || isKinematic_) return;
    btVector3 inertia(0, 0, 0);
    // The same unit cube rule as in ApplyBodyMode; the two must agree, or a rebuild would change
    // how the body spins.
    if (solids_.empty())
        inertia.setValue(mass_ / 6.f, mass_ / 6.f, mass_ / 6.f);
    else
        body_->getCollisionShape()->calculateLocalInertia(mass_, inertia);
    body_->setMassProps(mass_, inertia);
    body_->updateInertiaTensor();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    collisionDetection_ = mode;
    ApplyCollisionDetection();
}

// Depends on the current shape, so BuildBody calls it again after each shape change.
void Rigidbody::ApplyCollisionDetection() {
    if (!body_) return;
    float radius = 0;
    if (collisionDetection_ == CollisionDetectionMode::Continuous) {
        // The sweep is a sphere inside the shape: half its smallest extent.
        btVector3 lo, hi;
        body_->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 size = hi - lo;
        // A shape of 2 by 1 by 0.5 gives a radius of 0.25.
        radius = 0.5f * std::max(std::min({size.x(), size.y(), size.z()}), 0.f);
    }
    // Bullet sweeps a body that moves more than the threshold in a step; 0 turns the sweep off.
    body_->setCcdMotionThreshold(radius);
    body_->setCcdSweptSphereRadius(radius);
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.f);
    if (body_) ApplyDamping(Time::fixedDeltaTime());
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.f);
    if (body_) ApplyDamping(Time::fixedDeltaTime());
}

// The converted values hold for one step length only, so they have to be computed again if dt
// changes.
void Rigidbody::ApplyDamping(float dt) { body_->setDamping(BulletDamping(drag_, dt), BulletDamping(angularDrag_, dt)); }

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    if (!body_) return;
    if (on) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // The flag only governs what the world hands out; the body's own gravity has to be set as
        // well for the change to take effect now.
        if (PhysicsWorld* w = FindEngineService<PhysicsWorld>()) body_->setGravity(ToBt(w->gravity()));
    } else {
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
    Wake();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the same mode again must not reach SwitchMode, which drops pending move targets.
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    if (PhysicsWorld* w = FindEngineService<PhysicsWorld>()) w->SwitchMode(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (body_) ApplyFactors();
}

void Rigidbody::ApplyFactors() {
    using C = RigidbodyConstraints;
    const btVector3 linear = Factor(constraints_, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
    const btVector3 angular = Factor(constraints_, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
    body_->setLinearFactor(linear);
    body_->setAngularFactor(angular);
    // The factors limit later changes only, so motion already present along a newly frozen axis is
    // removed here.
    body_->setLinearVelocity(body_->getLinearVelocity() * linear);
    body_->setAngularVelocity(body_->getAngularVelocity() * angular);
}

void Rigidbody::Wake() {
    if (body_ && !isKinematic_) body_->activate(true);
}

Vector3 Rigidbody::velocity() const { return body_ ? ToVec(body_->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!body_) {
        // Stored without looking at the mode; BuildBody applies it to a dynamic body and discards
        // it for a kinematic one.
        velocity_ = v;
        return;
    }
    if (isKinematic_) return;
    // The factor keeps frozen axes at zero.
    body_->setLinearVelocity(ToBt(v) * body_->getLinearFactor());
    Wake();
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? ToVec(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!body_) {
        angularVelocity_ = w;
        return;
    }
    if (isKinematic_) return;
    body_->setAngularVelocity(ToBt(w) * body_->getAngularFactor());
    Wake();
}

Vector3 Rigidbody::position() const {
    if (!body_ || !inWorld_) return transform()->position();
    const btTransform& t = body_->getWorldTransform();
    // Steps back from the mass centre to the object's origin. With the centre at y = 3, an offset
    // of (0, 0.5, 0) and no rotation, the result is y = 2.5.
    return ToVec(t.getOrigin()) - ToQuat(t.getRotation()) * centerOfMass_;
}

Quaternion Rigidbody::rotation() const {
    if (!body_ || !inWorld_) return transform()->rotation();
    return ToQuat(body_->getWorldTransform().getRotation());
}

void Rigidbody::SetPosition(const Vector3& p) {
    Transform& t = *transform();
    // The transform is written first, and this is all that happens when no native body is in the
    // world.
    t.SetPosition(p);
    if (PhysicsWorld* w = FindEngineService<PhysicsWorld>(); w && body_ && inWorld_) {
        w->SetBodyPose(*this, p, t.rotation());
        // A kinematic body placed directly does not sweep through what lies between.
        if (isKinematic_) body_->setInterpolationWorldTransform(body_->getWorldTransform());
        // Transform and body now agree, so the transform's local pose and version are recorded as
        // already synced.
        writtenLocalPosition_ = t.localPosition();
        writtenLocalRotation_ = t.localRotation();
        syncedVersion_ = t.version();
        hasPrevious_ = false;
    }
}

void Rigidbody::SetRotation(const Quaternion& q) {
    Transform& t = *transform();
    t.SetRotation(q);
    if (PhysicsWorld* w = FindEngineService<PhysicsWorld>(); w && body_ && inWorld_) {
        // The object turns about its own origin, not its mass centre, so the position is passed
        // along with the rotation.
        w->SetBodyPose(*this, t.position(), t.rotation());
        if (isKinematic_) body_->setInterpolationWorldTransform(body_->getWorldTransform());
        writtenLocalPosition_ = t.localPosition();
        writtenLocalRotation_ = t.localRotation();
        syncedVersion_ = t.version();
        hasPrevious_ = false;
    }
}

void Rigidbody::MovePosition(const Vector3& p) {
    if (!body_ || !inWorld_) {
        transform()->SetPosition(p);
        return;
    }
    // Only the target is stored, so a later call before it is used replaces it.
    movePosition_ = p;
    hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    if (!body_ || !inWorld_) {
        transform()->SetRotation(q);
        return;
    }
    // A quaternion that is not of unit length would not be a pure rotation.
    moveRotation_ = glm::normalize(q);
    hasMoveRotation_ = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    if (!body_) {
        // Kept until the body exists.
        switch (mode) {
            // Forces wait as forces, while impulses become velocity at once, using the mass at the
            // time of the call. With mass 2, an impulse of 4 adds 2 to the velocity and an
            // acceleration of 3 adds a force of 6.
            case ForceMode::Force: pendingForce_ += force; break;
            case ForceMode::Acceleration: pendingForce_ += force * mass_; break;
            case ForceMode::Impulse: velocity_ += force / mass_; break;
            case ForceMode::VelocityChange: velocity_ += force; break;
        }
        return;
    }
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(ToBt(force)); break;
        case ForceMode::Acceleration: body_->applyCentralForce(ToBt(force * mass_)); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(ToBt(force)); break;
        // Bullet divides an impulse by the mass, so multiplying first leaves exactly the requested
        // change.
        case ForceMode::VelocityChange: body_->applyCentralImpulse(ToBt(force * mass_)); break;
    }
    Wake();
}

// Turns the force from the body's local axes to world axes.
void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (isKinematic_) return;
    if (!body_) {
        // Without a native body only the push is kept; the spin from the offset is lost.
        AddForce(force, mode);
        return;
    }
    // Bullet expects the offset from the mass centre in world axes; a force through the centre
    // gives no torque.
    const btVector3 rel = ToBt(position) - body_->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: body_->applyForce(ToBt(force), rel); break;
        case ForceMode::Acceleration: body_->applyForce(ToBt(force * mass_), rel); break;
        case ForceMode::Impulse: body_->applyImpulse(ToBt(force), rel); break;
        case ForceMode::VelocityChange: body_->applyImpulse(ToBt(force * mass_), rel); break;
    }
    Wake();
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_) return;
    if (!body_) {
        switch (mode) {
            case ForceMode::Force: pendingTorque_ += torque; break;
            case ForceMode::VelocityChange: angularVelocity_ += torque; break;
            // Impulse and Acceleration end up here; neither is stored for later.
            default: Log::Warning("Rigidbody on '", name(), "': torque before the body exists is dropped"); break;
        }
        return;
    }
    switch (mode) {
        case ForceMode::Force: body_->applyTorque(ToBt(torque)); break;
        case ForceMode::Impulse: body_->applyTorqueImpulse(ToBt(torque)); break;
        // Whatever the inertia: the spin changes by exactly this much (per step for Acceleration).
        case ForceMode::Acceleration:
            // A torque of 10 with a step of 0.02 adds 0.2 radians per second on a free axis.
            body_->setAngularVelocity(body_->getAngularVelocity() +
                                      ToBt(torque * Time::fixedDeltaTime()) * body_->getAngularFactor());
            break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + ToBt(torque) * body_->getAngularFactor());
            break;
    }
    Wake();
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (isKinematic_) return;
    const Vector3 com = worldCenterOfMass();
    // Range and fading use the real centre; upwardsModifier affects only the direction below.
    const float distance = glm::length(com - position);
    if (radius > 0 && distance > radius) return;
    Vector3 dir = com - (position - Vector3(0, upwardsModifier, 0));
    const float len = glm::length(dir);
    // With the mass centre on the apparent centre there is no direction to normalize, so the push
    // goes straight up.
    dir = len > 1e-6f ? dir / len : Vector3(0, 1, 0);
    // With radius 10, distance 4 and force 50 the push is 50 * 0.6 = 30.
    const float falloff = radius > 0 ? 1.f - distance / radius : 1.f;
    AddForce(dir * (force * falloff), mode);
}

bool Rigidbody::IsSleeping() const { return body_ && body_->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Sleep() {
    // A kinematic body has deactivation disabled, so it cannot be put to sleep.
    if (!body_ || isKinematic_) return;
    // Velocities are cleared first, so the body does not resume its old motion on waking.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() { Wake(); }

Vector3 Rigidbody::worldCenterOfMass() const {
    if (body_ && inWorld_) return ToVec(body_->getCenterOfMassPosition());
    // Uses the offset from the last build, which is zero if the body was never built.
    return transform()->position() + transform()->rotation() * centerOfMass_;
}

// Compares with the parent stored by RememberParent, which BuildBody calls on each rebuild.
bool Rigidbody::ParentChanged() const {
    return lastParent_.id() != Ref<GameObject>(gameObject()->parentObject()).id();
}

void Rigidbody::RememberParent() { lastParent_ = gameObject()->parentObject(); }

}  // namespace engine
