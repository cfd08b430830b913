// How the physics world turns components into Bullet objects: colliders, bodies and joints.
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsAccess.h"
#include "engine/physics/PhysicsHelpers.h"
#include "engine/physics/PhysicsNative.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace physics;

namespace {

// Bullet's own thresholds (0.8 m/s) would stop bodies that still visibly move.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

}  // namespace

// --- structure ----------------------------------------------------------------------------------

Rigidbody* PhysicsWorld::FindBody(const Collider& c) const {
    // The walk starts at the collider's own object and goes up, so the nearest body wins. A body
    // that is unregistered or waiting to be destroyed is skipped, and the collider then falls to
    // the next body higher up, or to none.
    for (const GameObject* g = c.gameObject(); g; g = g->parentObject())
        for (const auto& comp : g->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->registered_ && !rb->pendingDestroyed())
                return rb;
    return nullptr;
}

// Brings the native objects up to date with the queued components. The stages feed each other:
// Attach fills the solids_ that BuildBody reads, and BuildJoint needs its bodies already in the
// world. Colliders, bodies and joints must therefore be handled in that order.
void PhysicsWorld::Flush() {
    // While contacts are being delivered nothing is rebuilt. The queues and the dirty flag stay as
    // they are, so a later call does the work.
    if (tracker_.delivering()) return;
    tracker_.DropForgotten();
    if (!structureDirty_) return;
    structureDirty_ = false;

    // The list is moved out before the loop, so anything added to the member meanwhile cannot
    // disturb the vector being walked.
    auto colliders = std::move(dirtyColliders_);
    dirtyColliders_.clear();
    for (Collider* c : colliders) {
        // The flag is cleared even for a collider that is no longer registered, since it has left
        // the queue either way.
        c->queued_ = false;
        if (c->registered_) Attach(*c);
    }
    auto bodies = std::move(dirtyBodies_);
    dirtyBodies_.clear();
    for (Rigidbody* rb : bodies) {
        rb->queued_ = false;
        if (rb->registered_) BuildBody(*rb);
    }
    auto joints = std::move(dirtyJoints_);
    dirtyJoints_.clear();
    for (Joint* j : joints) {
        j->queued_ = false;
        if (j->registered_) BuildJoint(*j);
    }
    tracker_.DropForgotten();
    if (writeOrderDirty_) SortDynamicBodies();
    // Solid colliders of a body have no object of their own, so this is true only when some body
    // carries a trigger.
    collidersOnBodies_ = std::any_of(objectColliders_.begin(), objectColliders_.end(),
                                     [](const Collider* c) { return c->attached_ != nullptr; });
    syncedChanges_ = ~0ull;  // new objects: check every pose at the next sync
}

// Rebuilds a collider from scratch. It ends in one of three states: without a shape, as a solid
// listed in its body's solids_, or with a collision object of its own (a trigger, or a solid
// without a body).
void PhysicsWorld::Attach(Collider& c) {
    // The old state has to be read first, because Detach clears object_, childIndex_ and
    // attached_.
    const bool oldTrigger = c.object_ && PhysicsAccess::IsTrigger(c.object_.get());
    const bool hadNative = c.object_ || c.childIndex_ >= 0;
    Rigidbody* oldBody = c.attached_;
    Detach(c);

    Rigidbody* body = FindBody(c);
    // Contacts are forgotten only if the collider changed its body or its trigger setting. A
    // rebuild for another reason, such as a new scale, keeps them.
    if (hadNative && (oldBody != body || oldTrigger != c.isTrigger_)) tracker_.Forget(c.serial_);
    c.RememberParent();
    c.bakedScale_ = AbsScale(*c.transform());
    c.shape_ = c.CreateShape(c.bakedScale_);
    if (!c.shape_) return;  // nothing to collide with yet (an empty mesh)

    c.attached_ = body;
    if (body && !c.isTrigger_) {
        body->solids_.push_back(&c);
        // A provisional index that marks the collider as part of a body; BuildBody sorts the
        // solids and numbers them again.
        c.childIndex_ = static_cast<int>(body->solids_.size()) - 1;
        Changed(*body);
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c.shape_.get());
    PhysicsAccess::SetTag(*object, kTagCollider, c.gameObject()->layer());
    object->setUserPointer(&c);
    // A trigger on a body is kinematic, because it moves with the body but is not part of the
    // body's shape.
    int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // Static objects sleep so that Bullet leaves them alone until a body comes near; a body's triggers follow it.
    object->forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    ApplyMaterial(*object, c.material_);
    c.object_ = std::move(object);
    Vector3 p;
    Quaternion q;
    ColliderWorldPose(c, p, q);
    c.object_->setWorldTransform(ToBt(p, q));
    c.syncedVersion_ = c.transform()->version();
    c.layer_ = c.gameObject()->layer();
    MarkHeard(c);
    // Group and mask are both AllFilter, so Bullet's own group test turns no pair away.
    native_->world.addCollisionObject(c.object_.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    objectColliders_.push_back(&c);
}

// Undoes either form that Attach can leave. Whatever points at the collider's shape has to let go
// of it before shape_ is reset at the end.
void PhysicsWorld::Detach(Collider& c) {
    if (c.object_) DestroyNative(c);
    if (c.childIndex_ >= 0 && c.attached_) {
        Rigidbody& rb = *c.attached_;
        std::erase(rb.solids_, &c);
        // childIndex_ must match the position in solids_. Removing index 1 of four turns the old 2
        // and 3 into 1 and 2.
        for (std::size_t i = 0; i < rb.solids_.size(); ++i) rb.solids_[i]->childIndex_ = static_cast<int>(i);
        // The body's shape points at this collider's shape: take the body out until it is rebuilt.
        RemoveBodyFromWorld(rb);
        // The shared empty shape takes over, so the native body does not keep a pointer to the
        // compound or collider shape about to be freed.
        if (rb.body_) rb.body_->setCollisionShape(&native_->empty);
        rb.compound_.reset();
        Changed(rb);
    }
    c.childIndex_ = -1;
    c.attached_ = nullptr;
    c.shape_.reset();
}

void PhysicsWorld::DestroyNative(Collider& c) {
    if (!c.object_) return;
    // The world holds a raw pointer, so the object leaves it before being freed.
    native_->world.removeCollisionObject(c.object_.get());
    c.object_.reset();
    std::erase(objectColliders_, &c);
}

// Recomputes shape, mass centre, pose and mode, then puts the body into the world. An existing
// btRigidBody is reused, which lets its velocity survive a rebuild.
void PhysicsWorld::BuildBody(Rigidbody& rb) {
    RemoveBodyFromWorld(rb);
    // RemoveBodyFromWorld returns early for a body outside the world, so joints are released here
    // for that case too.
    ReleaseJointsOf(rb);
    // Sorting by serial makes the child order independent of the order of attaching. It also
    // settles which collider comes first and gives the body its material.
    std::sort(rb.solids_.begin(), rb.solids_.end(),
              [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });

    const Transform& t = *rb.transform();
    const Vector3 bodyPos = t.position();
    const Quaternion bodyRot = t.rotation();
    const Quaternion inv = glm::inverse(bodyRot);

    // Each collider's pose in the body's frame, and the centre of mass weighted by the shapes' volumes.
    struct Part {
        Vector3 position;
        Quaternion rotation;
    };
    std::vector<Part> parts;
    parts.reserve(rb.solids_.size());
    Vector3 weighted(0.f);
    float totalVolume = 0;
    for (std::size_t i = 0; i < rb.solids_.size(); ++i) {
        Collider& c = *rb.solids_[i];
        c.childIndex_ = static_cast<int>(i);
        Vector3 p;
        Quaternion q;
        ColliderWorldPose(c, p, q);
        parts.push_back({inv * (p - bodyPos), inv * q});
        btVector3 lo, hi;
        c.shape_->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 ext = hi - lo;
        // The volume is that of the bounding box, not of the exact shape, and the lower limit
        // keeps a flat shape from weighing nothing. With volumes 1 and 3 at x = 0 and x = 4, the
        // centre lies at (0 + 12) / 4 = 3.
        const float volume = std::max(ext.x() * ext.y() * ext.z(), 1e-9f);
        weighted += parts.back().position * volume;
        totalVolume += volume;
        c.syncedVersion_ = c.transform()->version();
        if (!rb.isKinematic_ && c.shape_->isConcave())
            Log::Warning("Rigidbody on '", rb.name(), "': the triangle mesh of '", c.name(),
                         "' cannot move with a dynamic body; make it convex");
    }
    const Vector3 com = totalVolume > 0 ? weighted / totalVolume : Vector3(0.f);
    rb.centerOfMass_ = com;
    rb.hasChildSolids_ = false;
    for (const Collider* c : rb.solids_)
        if (c->gameObject() != rb.gameObject()) rb.hasChildSolids_ = true;

    btCollisionShape* shape = &native_->empty;
    rb.compound_.reset();
    // A lone, unrotated collider needs no compound: the centre of mass equals its position, so its
    // shape already sits at the body's origin.
    if (parts.size() == 1 && NearlyEqual(parts[0].rotation, Quaternion(1, 0, 0, 0))) {
        shape = rb.solids_[0]->shape_.get();
    } else if (!parts.empty()) {
        // Bullet takes a body's origin as its centre of mass, so the children are placed relative
        // to com.
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
        for (std::size_t i = 0; i < parts.size(); ++i)
            compound->addChildShape(ToBt(parts[i].position - com, parts[i].rotation), rb.solids_[i]->shape_.get());
        shape = compound.get();
        rb.compound_ = std::move(compound);
    }
    for (Collider* c : rb.solids_) PoseInBody(*c, t, c->bodyLocalPosition_, c->bodyLocalRotation_);

    if (!rb.body_) {
        btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, shape);
        rb.body_ = std::make_unique<btRigidBody>(info);
        PhysicsAccess::SetTag(*rb.body_, kTagBody, rb.gameObject()->layer());
        rb.body_->setUserPointer(&rb);
        rb.body_->setSleepingThresholds(kSleepLinear, kSleepAngular);
        // Marks the mode as already applied, so ApplyBodyMode does not take a new body for a
        // switched one.
        rb.modeApplied_ = rb.isKinematic_;
    } else {
        rb.body_->setCollisionShape(shape);
    }
    ApplyMaterial(*rb.body_, rb.solids_.empty() ? PhysicsMaterial{} : rb.solids_[0]->material_);
    // This measures the current shape, so it has to follow the shape change above.
    rb.ApplyCollisionDetection();

    // The native pose is that of the mass centre. With the object at the origin, turned 90 degrees
    // about z, and com (1, 0, 0), the native origin is (0, 1, 0).
    const btTransform pose = ToBt(bodyPos + bodyRot * com, bodyRot);
    rb.body_->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the difference between these two poses;
    // making them equal means placement adds no motion.
    rb.body_->setInterpolationWorldTransform(pose);
    rb.writtenLocalPosition_ = t.localPosition();
    rb.writtenLocalRotation_ = t.localRotation();
    rb.syncedVersion_ = t.version();
    rb.RememberParent();
    rb.layer_ = rb.gameObject()->layer();
    PhysicsAccess::SetTag(*rb.body_, kTagBody, rb.layer_);
    MarkHeard(rb);

    // The mode must be set before the body is added, because Bullet sorts it by its flags at that
    // moment.
    ApplyBodyMode(rb);
    native_->world.addRigidBody(rb.body_.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    rb.inWorld_ = true;
    // addRigidBody hands out the world's gravity.
    if (!rb.useGravity_) rb.body_->setGravity(btVector3(0, 0, 0));

    // Only non-zero stored values are applied, so a rebuild without new input leaves a reused
    // body's velocity alone.
    if (!rb.isKinematic_) {
        if (rb.velocity_ != Vector3(0.f)) rb.body_->setLinearVelocity(ToBt(rb.velocity_) * rb.body_->getLinearFactor());
        if (rb.angularVelocity_ != Vector3(0.f))
            rb.body_->setAngularVelocity(ToBt(rb.angularVelocity_) * rb.body_->getAngularFactor());
        if (rb.pendingForce_ != Vector3(0.f)) rb.body_->applyCentralForce(ToBt(rb.pendingForce_));
        if (rb.pendingTorque_ != Vector3(0.f)) rb.body_->applyTorque(ToBt(rb.pendingTorque_));
    }
    // Cleared so that the next rebuild does not apply them twice; for a kinematic body they are
    // simply dropped.
    rb.velocity_ = rb.angularVelocity_ = rb.pendingForce_ = rb.pendingTorque_ = Vector3(0.f);
    rb.hasPrevious_ = false;
    writeOrderDirty_ = true;
    // The joints released above, and those that were waiting for this body, are reported again;
    // Flush takes joints after bodies.
    for (Joint* j : joints_)
        if (j->GetComponent<Rigidbody>() == &rb || j->connectedBody_.get() == &rb) Changed(*j);
}

void PhysicsWorld::ApplyBodyMode(Rigidbody& rb) {
    btRigidBody& body = *rb.body_;
    const bool switched = rb.modeApplied_ != rb.isKinematic_;
    // Both bits are cleared because Bullet also marks a body static by itself when its mass is set
    // to zero.
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (rb.isKinematic_) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0, btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(flags);
        btVector3 inertia(0, 0, 0);
        if (rb.solids_.empty()) {
            // For side 1 the inertia is mass / 6 on each axis, so mass 3 gives 0.5. The empty
            // shape offers no extent to compute it from.
            const float i = rb.mass_ / 6.f;  // a unit cube's
            inertia.setValue(i, i, i);
        } else {
            body.getCollisionShape()->calculateLocalInertia(rb.mass_, inertia);
        }
        body.setMassProps(rb.mass_, inertia);
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    body.updateInertiaTensor();
    if (rb.useGravity_)
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.ApplyFactors();
    rb.ApplyDamping(Time::fixedDeltaTime());
    // Velocities are cleared only on a real change of mode; BuildBody also comes through here and
    // must not stop a moving body.
    if (switched) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        rb.modeApplied_ = rb.isKinematic_;
    }
}

void PhysicsWorld::SwitchMode(Rigidbody& rb) {
    // Without a native body in the world there is nothing to switch, so the change is left to a
    // rebuild, where BuildBody applies the mode.
    if (!rb.body_ || !rb.inWorld_) {
        Changed(rb);
        return;
    }
    // Bullet sorts bodies by kind when they are added; joints stay as they are.
    native_->world.removeRigidBody(rb.body_.get());
    ApplyBodyMode(rb);
    native_->world.addRigidBody(rb.body_.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    if (!rb.useGravity_) rb.body_->setGravity(btVector3(0, 0, 0));
    const Transform& t = *rb.transform();
    rb.writtenLocalPosition_ = t.localPosition();
    rb.writtenLocalRotation_ = t.localRotation();
    rb.hasPrevious_ = false;
    // Move targets given under the old mode are dropped.
    rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
}

// Takes the body out but keeps body_ alive, so that it can be added again. Joints go first, since
// their constraints refer to the native body.
void PhysicsWorld::RemoveBodyFromWorld(Rigidbody& rb) {
    if (!rb.inWorld_) return;
    ReleaseJointsOf(rb);
    native_->world.removeRigidBody(rb.body_.get());
    rb.inWorld_ = false;
}

void PhysicsWorld::DestroyNative(Rigidbody& rb) {
    RemoveBodyFromWorld(rb);
    // The body is freed before the compound it may point at.
    rb.body_.reset();
    rb.compound_.reset();
    rb.inWorld_ = false;
}

// Lists bodies from the top of the hierarchy down, since moving a parent's transform also carries
// the objects below it. The stable sort keeps the order of bodies_ among equal depths.
void PhysicsWorld::SortDynamicBodies() {
    writeOrderDirty_ = false;
    std::vector<std::pair<int, Rigidbody*>> byDepth;
    byDepth.reserve(bodies_.size());
    for (Rigidbody* rb : bodies_) {
        byDepth.emplace_back(Depth(rb->gameObject()), rb);
    }
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    writeOrder_.clear();
    for (auto& [d, rb] : byDepth) writeOrder_.push_back(rb);
}

// --- joints -------------------------------------------------------------------------------------

void PhysicsWorld::ReleaseJoint(Joint& j) {
    // builtA_ without a constraint marks a joint that was built but pushes by itself, so both have
    // to be tested.
    if (!j.constraint_ && !j.builtA_) return;
    if (j.constraint_) {
        native_->world.removeConstraint(j.constraint_.get());
        j.constraint_.reset();
    } else if (j.builtB_ && j.builtA_->body_ && j.builtB_->body_) {
        // Lifts the collision exemption that BuildJoint set for a joint without a constraint.
        // Bullet keeps it per body, hence both directions.
        j.builtA_->body_->setIgnoreCollisionCheck(j.builtB_->body_.get(), false);
        j.builtB_->body_->setIgnoreCollisionCheck(j.builtA_->body_.get(), false);
    }
    j.builtA_ = j.builtB_ = nullptr;
    j.Released();
}

void PhysicsWorld::ReleaseJointsOf(Rigidbody& rb) {
    for (Joint* j : joints_)
        if (j->builtA_ == &rb || j->builtB_ == &rb) {
            ReleaseJoint(*j);
            Changed(*j);
        }
}

// Builds the joint's frames in both bodies and creates its constraint. It can leave the joint
// unbuilt when a body is not ready; BuildBody reports the joint again later.
void PhysicsWorld::BuildJoint(Joint& j) {
    ReleaseJoint(j);
    Rigidbody* a = j.GetComponent<Rigidbody>();
    if (!a || !a->inWorld_) return;  // made once the body is
    Rigidbody* b = j.connectedBody_.get();
    if (b == a) {
        Log::Error("Joint on '", j.name(), "' is connected to its own body");
        return;
    }
    // A null id means a joint to the world and may go on. A set id whose body is gone or outside
    // the world must wait, or the joint would be tied to the world instead.
    if (!j.connectedBody_.id().IsNull() && (!b || !b->inWorld_)) return;

    const Transform& ta = *a->transform();
    const Vector3 scale = ta.lossyScale();
    Vector3 x = j.axis_;
    if (glm::dot(x, x) < 1e-12f) x = {1, 0, 0};
    x = glm::normalize(x);
    Vector3 y = j.secondaryAxis();
    // Removes the part of y that lies along x, leaving a right angle. For x = (1, 0, 0) and y =
    // (1, 1, 0) this gives (0, 1, 0).
    y -= x * glm::dot(x, y);
    // If the two axes are parallel, another is derived from world Y, or from X when the main axis
    // is close to Y. For x = (0, 1, 0) the result is (1, 0, 0).
    if (glm::dot(y, y) < 1e-8f) y = std::abs(x.y) < 0.9f ? Vector3(0, 1, 0) - x * x.y : Vector3(1, 0, 0) - x * x.x;
    y = glm::normalize(y);
    // This order of the cross product gives a right-handed basis, which the conversion to a
    // quaternion needs.
    const Vector3 z = glm::cross(x, y);
    const Quaternion frameRot = glm::normalize(glm::quat_cast(Matrix3(x, y, z)));
    // Body frames carry no scale, so it is applied to the anchor here: (0, 1, 0) under scale 2
    // lies 2 units away.
    const Vector3 frameOrigin = j.anchor_ * scale;

    const Quaternion aRot = ta.rotation();
    const Vector3 aPos = ta.position();
    const ObjectId forId = b ? b->id() : ObjectId{};
    // The connected frame is captured once and again only when the connected body changes. A
    // rebuild after the bodies have moved therefore keeps the original alignment.
    if (!j.connectedFrameSet_ || !(j.connectedFrameFor_ == forId)) {
        const Vector3 worldOrigin = aPos + aRot * frameOrigin;
        const Quaternion worldRot = aRot * frameRot;
        if (b) {
            const Quaternion bInv = glm::inverse(b->transform()->rotation());
            j.connectedFrameOrigin_ = bInv * (worldOrigin - b->transform()->position());
            j.connectedFrameRotation_ = bInv * worldRot;
        } else {
            // Without a second body the frame is kept in world space.
            j.connectedFrameOrigin_ = worldOrigin;
            j.connectedFrameRotation_ = worldRot;
        }
        j.connectedFrameSet_ = true;
        j.connectedFrameFor_ = forId;
    }
    // Bullet's body frame sits at the centre of mass.
    const btTransform frameA = ToBt(frameOrigin - a->centerOfMass_, frameRot);
    const btTransform frameB =
        ToBt(j.connectedFrameOrigin_ - (b ? b->centerOfMass_ : Vector3(0.f)), j.connectedFrameRotation_);
    j.constraint_ = j.CreateConstraint(*a->body_, b ? b->body_.get() : nullptr, frameA, frameB);
    // Set even when no constraint was created, because ReleaseJoint relies on them to undo the
    // joint.
    j.builtA_ = a;
    j.builtB_ = b;
    if (j.constraint_) {
        native_->world.addConstraint(j.constraint_.get(), b && !j.enableCollision_);
    } else if (b && !j.enableCollision_) {
        // A joint that pushes by itself (the spring) still keeps its two bodies from colliding.
        a->body_->setIgnoreCollisionCheck(b->body_.get(), true);
        b->body_->setIgnoreCollisionCheck(a->body_.get(), true);
    }
    // Both bodies are woken, as a sleeping one would not respond to the new joint.
    a->body_->activate(true);
    if (b) b->body_->activate(true);
}

}  // namespace engine
