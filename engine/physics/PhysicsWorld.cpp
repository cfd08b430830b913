#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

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
#include "engine/physics/PhysicsNative.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Bullet's own thresholds (0.8 m/s) would stop bodies that still visibly move.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
constexpr float kPoseEpsilon = 1e-5f;

btScalar CombineFriction(const btCollisionObject* a, const btCollisionObject* b) {
    if (!PhysicsAccess::IsOurs(a) || !PhysicsAccess::IsOurs(b))
        return btManifoldResult::calculateCombinedFriction(a, b);
    return PhysicsMaterial::Combine(a->getFriction(), static_cast<MaterialCombine>(a->getUserIndex2()),
                                    b->getFriction(), static_cast<MaterialCombine>(b->getUserIndex2()));
}

btScalar CombineRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    if (!PhysicsAccess::IsOurs(a) || !PhysicsAccess::IsOurs(b))
        return btManifoldResult::calculateCombinedRestitution(a, b);
    return PhysicsMaterial::Combine(a->getRestitution(), static_cast<MaterialCombine>(a->getUserIndex3()),
                                    b->getRestitution(), static_cast<MaterialCombine>(b->getUserIndex3()));
}

void ApplyMaterial(btCollisionObject& o, const PhysicsMaterial& m) {
    o.setFriction(m.friction);
    o.setRestitution(m.bounciness);
    o.setUserIndex2(static_cast<int>(m.frictionCombine));
    o.setUserIndex3(static_cast<int>(m.bounceCombine));
}

Vector3 AbsScale(const Transform& t) { return glm::abs(t.lossyScale()); }

bool NearlyEqual(const Vector3& a, const Vector3& b) {
    const Vector3 d = glm::abs(a - b);
    return d.x <= kPoseEpsilon && d.y <= kPoseEpsilon && d.z <= kPoseEpsilon;
}
bool NearlyEqual(const Quaternion& a, const Quaternion& b) { return std::abs(glm::dot(a, b)) >= 1.f - 1e-6f; }

int Depth(const GameObject* go) {
    int d = 0;
    for (const GameObject* g = go->parentObject(); g; g = g->parentObject()) ++d;
    return d;
}

// The collider's pose in world space: the object's position moved by the centre, the object's rotation.
void ColliderWorldPose(const Collider& c, Vector3& position, Quaternion& rotation) {
    const Transform& t = *c.transform();
    position = t.TransformPoint(c.center());
    rotation = t.rotation();
}

}  // namespace

bool PairWanted(const PhysicsWorld& world, const btCollisionObject* a, const btCollisionObject* b, bool checkLayers) {
    Rigidbody* ra = PhysicsAccess::OwnerBody(a);
    Rigidbody* rb = PhysicsAccess::OwnerBody(b);
    if (!ra && !rb) return false;  // static never meets static
    if (ra == rb) return false;    // parts of one body
    const bool trigger = PhysicsAccess::IsTrigger(a) || PhysicsAccess::IsTrigger(b);
    // Two solids of which neither is dynamic neither push nor report.
    if (!trigger && !PhysicsAccess::IsDynamic(a) && !PhysicsAccess::IsDynamic(b)) return false;
    if (checkLayers && !world.LayersCollide(PhysicsAccess::Layer(a), PhysicsAccess::Layer(b))) return false;
    return true;
}

bool Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (PhysicsAccess::IsOurs(a) && PhysicsAccess::IsOurs(b) && !PairWanted(world_, a, b, true)) return false;
    return btCollisionDispatcher::needsCollision(a, b);
}

void Dispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const auto& self = static_cast<const Dispatcher&>(dispatcher);
    if (!PhysicsAccess::IsOurs(a) || !PhysicsAccess::IsOurs(b) ||
        (PairWanted(self.world_, a, b, true) && a->checkCollideWith(b) && b->checkCollideWith(a))) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    if (!pair.m_algorithm) return;
    btManifoldArray manifolds;
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
}

bool BroadphaseFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (!PhysicsAccess::IsOurs(a) || !PhysicsAccess::IsOurs(b))
        return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
               (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
    // Layers can change at any time, so they are checked each step by the dispatcher instead.
    return PairWanted(world_, a, b, false);
}

PhysicsWorld::PhysicsWorld() : native_(std::make_unique<Native>(*this)) {
    matrix_.fill(0xffffffffu);
    gCalculateCombinedFrictionCallback = &CombineFriction;
    gCalculateCombinedRestitutionCallback = &CombineRestitution;
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave with their scenes first; whatever is left lets go of Bullet here.
    for (Joint* j : joints_) {
        ReleaseJoint(*j);
        j->registered_ = j->queued_ = false;
    }
    for (Collider* c : std::vector<Collider*>(objectColliders_)) DestroyNative(*c);
    for (Rigidbody* rb : bodies_) {
        for (Collider* c : rb->solids_) {
            c->attached_ = nullptr;
            c->shape_.reset();
        }
        rb->solids_.clear();
        DestroyNative(*rb);
        rb->registered_ = rb->queued_ = false;
    }
    for (Collider* c : dirtyColliders_) c->queued_ = false;
    // Colliders registered but not yet built, or built as static, are forgotten too.
    gCalculateCombinedFrictionCallback = &btManifoldResult::calculateCombinedFriction;
    gCalculateCombinedRestitutionCallback = &btManifoldResult::calculateCombinedRestitution;
}

Vector3 PhysicsWorld::gravity() const { return ToVec(native_->world.getGravity()); }

void PhysicsWorld::SetGravity(const Vector3& g) {
    native_->world.setGravity(ToBt(g));
    // Bullet only passes the change to awake bodies.
    for (Rigidbody* rb : bodies_)
        if (rb->body_ && rb->useGravity_) rb->body_->setGravity(ToBt(g));
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Log::Error("IgnoreLayerCollision: layers must lie in 0..31, got ", a, " and ", b);
        return;
    }
    if (ignore) {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    } else {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return a >= 0 && a < 32 && b >= 0 && b < 32 && !LayersCollide(a, b);
}

// --- registration -------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
    if (tracker_.delivering())
        ops_.push_back({Op::AddCollider, &c});
    else
        Add(c);
}
void PhysicsWorld::Unregister(Collider& c) {
    if (tracker_.delivering())
        ops_.push_back({Op::RemoveCollider, &c});
    else
        Remove(c);
}
void PhysicsWorld::Register(Rigidbody& rb) {
    if (tracker_.delivering())
        ops_.push_back({Op::AddBody, &rb});
    else
        Add(rb);
}
void PhysicsWorld::Unregister(Rigidbody& rb) {
    if (tracker_.delivering())
        ops_.push_back({Op::RemoveBody, &rb});
    else
        Remove(rb);
}
void PhysicsWorld::Register(Joint& j) {
    if (tracker_.delivering())
        ops_.push_back({Op::AddJoint, &j});
    else
        Add(j);
}
void PhysicsWorld::Unregister(Joint& j) {
    if (tracker_.delivering())
        ops_.push_back({Op::RemoveJoint, &j});
    else
        Remove(j);
}

void PhysicsWorld::Purge(Collider& c) {
    std::erase_if(ops_, [&c](const Op& op) { return op.target == &c; });
    Remove(c);
}
void PhysicsWorld::Purge(Rigidbody& rb) {
    std::erase_if(ops_, [&rb](const Op& op) { return op.target == &rb; });
    Remove(rb);
}
void PhysicsWorld::Purge(Joint& j) {
    std::erase_if(ops_, [&j](const Op& op) { return op.target == &j; });
    Remove(j);
}

void PhysicsWorld::Add(Collider& c) {
    if (c.registered_) return;
    c.registered_ = true;
    c.serial_ = nextSerial_++;
    Changed(c);
}

void PhysicsWorld::Changed(Collider& c) {
    if (!c.registered_) return;
    if (!c.queued_) {
        c.queued_ = true;
        dirtyColliders_.push_back(&c);
    }
    structureDirty_ = true;
}

void PhysicsWorld::Remove(Collider& c) {
    if (!c.registered_) return;
    Detach(c);
    tracker_.Forget(c.serial_);
    c.registered_ = false;
    if (c.queued_) {
        std::erase(dirtyColliders_, &c);
        c.queued_ = false;
    }
}

void PhysicsWorld::Add(Rigidbody& rb) {
    if (rb.registered_) return;
    rb.registered_ = true;
    bodies_.push_back(&rb);
    writeOrderDirty_ = true;
    Changed(rb);
    // Colliders below now move with this body.
    for (Collider* c : rb.gameObject()->GetComponentsInChildren<Collider>(false))
        if (c->registered_) Changed(*c);
}

void PhysicsWorld::Changed(Rigidbody& rb) {
    if (!rb.registered_) return;
    if (!rb.queued_) {
        rb.queued_ = true;
        dirtyBodies_.push_back(&rb);
    }
    structureDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody& rb) {
    if (!rb.registered_) return;
    rb.registered_ = false;
    DestroyNative(rb);
    // Its colliders become static or move with a body further up.
    for (Collider* c : rb.solids_) {
        c->attached_ = nullptr;
        c->childIndex_ = -1;
        c->shape_.reset();
        tracker_.Forget(c->serial_);
        Changed(*c);
    }
    rb.solids_.clear();
    for (Collider* c : objectColliders_)
        if (c->attached_ == &rb) {
            c->attached_ = nullptr;
            tracker_.Forget(c->serial_);
            Changed(*c);
        }
    std::erase(bodies_, &rb);
    std::erase(writeOrder_, &rb);
    if (rb.queued_) {
        std::erase(dirtyBodies_, &rb);
        rb.queued_ = false;
    }
}

void PhysicsWorld::Add(Joint& j) {
    if (j.registered_) return;
    j.registered_ = true;
    joints_.push_back(&j);
    Changed(j);
}

void PhysicsWorld::Changed(Joint& j) {
    if (!j.registered_) return;
    if (!j.queued_) {
        j.queued_ = true;
        dirtyJoints_.push_back(&j);
    }
    structureDirty_ = true;
}

void PhysicsWorld::Remove(Joint& j) {
    if (!j.registered_) return;
    ReleaseJoint(j);
    j.registered_ = false;
    std::erase(joints_, &j);
    if (j.queued_) {
        std::erase(dirtyJoints_, &j);
        j.queued_ = false;
    }
}

// --- structure ----------------------------------------------------------------------------------

Rigidbody* PhysicsWorld::FindBody(const Collider& c) const {
    for (const GameObject* g = c.gameObject(); g; g = g->parentObject())
        for (const auto& comp : g->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->registered_ && !rb->pendingDestroyed())
                return rb;
    return nullptr;
}

void PhysicsWorld::Flush() {
    if (tracker_.delivering()) return;
    tracker_.DropForgotten();
    if (!structureDirty_) return;
    structureDirty_ = false;

    auto colliders = std::move(dirtyColliders_);
    dirtyColliders_.clear();
    for (Collider* c : colliders) {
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
    syncedChanges_ = ~0ull;  // new objects: check every pose at the next sync
}

void PhysicsWorld::Attach(Collider& c) {
    const bool oldTrigger = c.object_ && PhysicsAccess::IsTrigger(c.object_.get());
    const bool hadNative = c.object_ || c.childIndex_ >= 0;
    Rigidbody* oldBody = c.attached_;
    Detach(c);

    Rigidbody* body = FindBody(c);
    if (hadNative && (oldBody != body || oldTrigger != c.isTrigger_)) tracker_.Forget(c.serial_);
    c.lastParent_ = c.gameObject()->parentObject();
    c.bakedScale_ = AbsScale(*c.transform());
    c.shapeDirty_ = false;
    c.shape_ = c.CreateShape(c.bakedScale_);
    if (!c.shape_) return;  // nothing to collide with yet (an empty mesh)

    c.attached_ = body;
    if (body && !c.isTrigger_) {
        body->solids_.push_back(&c);
        c.childIndex_ = static_cast<int>(body->solids_.size()) - 1;
        Changed(*body);
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c.shape_.get());
    PhysicsAccess::SetTag(*object, kTagCollider, c.gameObject()->layer());
    object->setUserPointer(&c);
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
    native_->world.addCollisionObject(c.object_.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    objectColliders_.push_back(&c);
}

void PhysicsWorld::Detach(Collider& c) {
    if (c.object_) DestroyNative(c);
    if (c.childIndex_ >= 0 && c.attached_) {
        Rigidbody& rb = *c.attached_;
        std::erase(rb.solids_, &c);
        for (std::size_t i = 0; i < rb.solids_.size(); ++i) rb.solids_[i]->childIndex_ = static_cast<int>(i);
        // The body's shape points at this collider's shape: take the body out until it is rebuilt.
        RemoveBodyFromWorld(rb);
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
    native_->world.removeCollisionObject(c.object_.get());
    c.object_.reset();
    std::erase(objectColliders_, &c);
}

void PhysicsWorld::BuildBody(Rigidbody& rb) {
    RemoveBodyFromWorld(rb);
    ReleaseJointsOf(rb);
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
    if (parts.size() == 1 && NearlyEqual(parts[0].rotation, Quaternion(1, 0, 0, 0))) {
        shape = rb.solids_[0]->shape_.get();
    } else if (!parts.empty()) {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
        for (std::size_t i = 0; i < parts.size(); ++i)
            compound->addChildShape(ToBt(parts[i].position - com, parts[i].rotation), rb.solids_[i]->shape_.get());
        shape = compound.get();
        rb.compound_ = std::move(compound);
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        rb.solids_[i]->bodyLocalPosition_ = parts[i].position;
        rb.solids_[i]->bodyLocalRotation_ = parts[i].rotation;
    }

    if (!rb.body_) {
        btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, shape);
        rb.body_ = std::make_unique<btRigidBody>(info);
        PhysicsAccess::SetTag(*rb.body_, kTagBody, rb.gameObject()->layer());
        rb.body_->setUserPointer(&rb);
        rb.body_->setSleepingThresholds(kSleepLinear, kSleepAngular);
        rb.modeApplied_ = rb.isKinematic_;
    } else {
        rb.body_->setCollisionShape(shape);
    }
    ApplyMaterial(*rb.body_, rb.solids_.empty() ? PhysicsMaterial{} : rb.solids_[0]->material_);

    const btTransform pose = ToBt(bodyPos + bodyRot * com, bodyRot);
    rb.body_->setWorldTransform(pose);
    rb.body_->setInterpolationWorldTransform(pose);
    rb.writtenLocalPosition_ = t.localPosition();
    rb.writtenLocalRotation_ = t.localRotation();
    rb.syncedVersion_ = t.version();
    rb.lastParent_ = rb.gameObject()->parentObject();
    rb.layer_ = rb.gameObject()->layer();
    PhysicsAccess::SetTag(*rb.body_, kTagBody, rb.layer_);

    ApplyBodyMode(rb);
    native_->world.addRigidBody(rb.body_.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    rb.inWorld_ = true;
    // addRigidBody hands out the world's gravity.
    if (!rb.useGravity_) rb.body_->setGravity(btVector3(0, 0, 0));

    if (!rb.isKinematic_) {
        if (rb.velocity_ != Vector3(0.f)) rb.body_->setLinearVelocity(ToBt(rb.velocity_) * rb.body_->getLinearFactor());
        if (rb.angularVelocity_ != Vector3(0.f))
            rb.body_->setAngularVelocity(ToBt(rb.angularVelocity_) * rb.body_->getAngularFactor());
        if (rb.pendingForce_ != Vector3(0.f)) rb.body_->applyCentralForce(ToBt(rb.pendingForce_));
        if (rb.pendingTorque_ != Vector3(0.f)) rb.body_->applyTorque(ToBt(rb.pendingTorque_));
    }
    rb.velocity_ = rb.angularVelocity_ = rb.pendingForce_ = rb.pendingTorque_ = Vector3(0.f);
    rb.hasPrevious_ = false;
    writeOrderDirty_ = true;
    for (Joint* j : joints_)
        if (j->GetComponent<Rigidbody>() == &rb || j->connectedBody_.get() == &rb) Changed(*j);
}

void PhysicsWorld::ApplyBodyMode(Rigidbody& rb) {
    btRigidBody& body = *rb.body_;
    const bool switched = rb.modeApplied_ != rb.isKinematic_;
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (rb.isKinematic_) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0, btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(flags);
        btVector3 inertia(0, 0, 0);
        if (rb.solids_.empty()) {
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
    if (switched) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        rb.modeApplied_ = rb.isKinematic_;
    }
}

void PhysicsWorld::SwitchMode(Rigidbody& rb) {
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
    rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
}

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody& rb) {
    if (!rb.inWorld_) return;
    ReleaseJointsOf(rb);
    native_->world.removeRigidBody(rb.body_.get());
    rb.inWorld_ = false;
}

void PhysicsWorld::DestroyNative(Rigidbody& rb) {
    RemoveBodyFromWorld(rb);
    rb.body_.reset();
    rb.compound_.reset();
    rb.inWorld_ = false;
}

void PhysicsWorld::SortDynamicBodies() {
    writeOrderDirty_ = false;
    std::vector<std::pair<int, Rigidbody*>> byDepth;
    byDepth.reserve(bodies_.size());
    for (Rigidbody* rb : bodies_) {
        rb->depth_ = Depth(rb->gameObject());
        byDepth.emplace_back(rb->depth_, rb);
    }
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    writeOrder_.clear();
    for (auto& [d, rb] : byDepth) writeOrder_.push_back(rb);
}

// --- joints -------------------------------------------------------------------------------------

void PhysicsWorld::ReleaseJoint(Joint& j) {
    if (!j.constraint_ && !j.builtA_) return;
    if (j.constraint_) {
        native_->world.removeConstraint(j.constraint_.get());
        j.constraint_.reset();
    } else if (j.builtB_ && j.builtA_->body_ && j.builtB_->body_) {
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

void PhysicsWorld::BuildJoint(Joint& j) {
    ReleaseJoint(j);
    Rigidbody* a = j.GetComponent<Rigidbody>();
    if (!a || !a->inWorld_) return;  // made once the body is
    Rigidbody* b = j.connectedBody_.get();
    if (b == a) {
        Log::Error("Joint on '", j.name(), "' is connected to its own body");
        return;
    }
    if (!j.connectedBody_.id().IsNull() && (!b || !b->inWorld_)) return;

    const Transform& ta = *a->transform();
    const Vector3 scale = ta.lossyScale();
    Vector3 x = j.axis_;
    if (glm::dot(x, x) < 1e-12f) x = {1, 0, 0};
    x = glm::normalize(x);
    Vector3 y = j.secondaryAxis();
    y -= x * glm::dot(x, y);
    if (glm::dot(y, y) < 1e-8f) y = std::abs(x.y) < 0.9f ? Vector3(0, 1, 0) - x * x.y : Vector3(1, 0, 0) - x * x.x;
    y = glm::normalize(y);
    const Vector3 z = glm::cross(x, y);
    const Quaternion frameRot = glm::normalize(glm::quat_cast(Matrix3(x, y, z)));
    const Vector3 frameOrigin = j.anchor_ * scale;

    const Quaternion aRot = ta.rotation();
    const Vector3 aPos = ta.position();
    const ObjectId forId = b ? b->id() : ObjectId{};
    if (!j.connectedFrameSet_ || !(j.connectedFrameFor_ == forId)) {
        const Vector3 worldOrigin = aPos + aRot * frameOrigin;
        const Quaternion worldRot = aRot * frameRot;
        if (b) {
            const Quaternion bInv = glm::inverse(b->transform()->rotation());
            j.connectedFrameOrigin_ = bInv * (worldOrigin - b->transform()->position());
            j.connectedFrameRotation_ = bInv * worldRot;
        } else {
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
    j.builtA_ = a;
    j.builtB_ = b;
    if (j.constraint_) {
        native_->world.addConstraint(j.constraint_.get(), b && !j.enableCollision_);
    } else if (b && !j.enableCollision_) {
        // A joint that pushes by itself (the spring) still keeps its two bodies from colliding.
        a->body_->setIgnoreCollisionCheck(b->body_.get(), true);
        b->body_->setIgnoreCollisionCheck(a->body_.get(), true);
    }
    a->body_->activate(true);
    if (b) b->body_->activate(true);
}

// --- stepping -----------------------------------------------------------------------------------

void PhysicsWorld::SyncColliderPose(Collider& c) {
    const Transform& t = *c.transform();
    if (c.gameObject()->parentObject() != c.lastParent_ || !NearlyEqual(AbsScale(t), c.bakedScale_)) {
        Changed(c);
        return;
    }
    Vector3 p;
    Quaternion q;
    ColliderWorldPose(c, p, q);
    c.object_->setWorldTransform(ToBt(p, q));
    // Sleeping static objects are not refreshed by the step.
    if (!c.attached_) native_->world.updateSingleAabb(c.object_.get());
    c.syncedVersion_ = t.version();
}

void PhysicsWorld::SetBodyPose(Rigidbody& rb, const Vector3& position, const Quaternion& rotation) {
    const btTransform pose = ToBt(position + rotation * rb.centerOfMass_, rotation);
    rb.body_->setWorldTransform(pose);
    if (!rb.isKinematic_) {
        // A dynamic body is placed there: no sweep, velocity kept.
        rb.body_->setInterpolationWorldTransform(pose);
        rb.body_->activate(true);
    }
}

void PhysicsWorld::SyncPoses() {
    if (Transform::changeCount() == syncedChanges_) return;
    for (std::size_t i = 0; i < objectColliders_.size(); ++i) {
        Collider& c = *objectColliders_[i];
        if (c.gameObject()->transform()->version() != c.syncedVersion_) SyncColliderPose(c);
    }
    for (Rigidbody* rbp : bodies_) {
        Rigidbody& rb = *rbp;
        if (!rb.inWorld_) continue;
        const Transform& t = *rb.gameObject()->transform();
        if (t.version() != rb.syncedVersion_) {
            if (rb.gameObject()->parentObject() != rb.lastParent_) {
                rb.lastParent_ = rb.gameObject()->parentObject();
                writeOrderDirty_ = true;
            }
            if (rb.isKinematic_) {
                SetBodyPose(rb, t.position(), t.rotation());
            } else if (!NearlyEqual(t.localPosition(), rb.writtenLocalPosition_) ||
                       !NearlyEqual(t.localRotation(), rb.writtenLocalRotation_)) {
                SetBodyPose(rb, t.position(), t.rotation());
                rb.hasPrevious_ = false;
            } else {
                rb.writeBack_ = true;  // a parent moved: the body stays where the simulation has it
            }
            for (Collider* c : rb.solids_)
                if (c->gameObject() == rb.gameObject() && !NearlyEqual(AbsScale(t), c->bakedScale_)) Changed(*c);
            rb.syncedVersion_ = t.version();
            rb.writtenLocalPosition_ = t.localPosition();
            rb.writtenLocalRotation_ = t.localRotation();
        }
        if (rb.hasChildSolids_) {
            // Colliders on child objects that moved against the body reshape it.
            const Quaternion inv = glm::inverse(t.rotation());
            const Vector3 bodyPos = t.position();
            for (Collider* c : rb.solids_) {
                if (c->gameObject() == rb.gameObject() || c->transform()->version() == c->syncedVersion_) continue;
                c->syncedVersion_ = c->transform()->version();
                Vector3 p;
                Quaternion q;
                ColliderWorldPose(*c, p, q);
                if (!NearlyEqual(inv * (p - bodyPos), c->bodyLocalPosition_) ||
                    !NearlyEqual(inv * q, c->bodyLocalRotation_) ||
                    !NearlyEqual(AbsScale(*c->transform()), c->bakedScale_) ||
                    c->gameObject()->parentObject() != c->lastParent_)
                    Changed(*c);
            }
        }
    }
    syncedChanges_ = Transform::changeCount();
}

void PhysicsWorld::SyncTransforms() {
    if (tracker_.delivering()) {
        SyncPoses();
        return;
    }
    Flush();
    SyncPoses();
    if (structureDirty_) {
        Flush();
        SyncPoses();
    }
}

void PhysicsWorld::WriteBack() {
    if (writeOrderDirty_) SortDynamicBodies();
    for (Rigidbody* rbp : writeOrder_) {
        Rigidbody& rb = *rbp;
        if (!rb.inWorld_) continue;
        Transform& t = *rb.gameObject()->transform();
        if (rb.isKinematic_) {
            if (!rb.hasMovePosition_ && !rb.hasMoveRotation_) continue;
            t.SetPositionAndRotation(rb.hasMovePosition_ ? rb.movePosition_ : t.position(),
                                     rb.hasMoveRotation_ ? rb.moveRotation_ : t.rotation());
            rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
        } else {
            if (!rb.body_->isActive() && !rb.writeBack_) continue;
            const btTransform& pose = rb.body_->getWorldTransform();
            const Quaternion q = ToQuat(pose.getRotation());
            const Vector3 p = ToVec(pose.getOrigin()) - q * rb.centerOfMass_;
            if (rb.interpolation_ == RigidbodyInterpolation::Interpolate) {
                if (!rb.hasPrevious_) {
                    rb.previousPosition_ = p;
                    rb.previousRotation_ = q;
                } else {
                    rb.previousPosition_ = rb.currentPosition_;
                    rb.previousRotation_ = rb.currentRotation_;
                }
                rb.currentPosition_ = p;
                rb.currentRotation_ = q;
                rb.hasPrevious_ = true;
                anyInterpolated_ = true;
            }
            t.SetPositionAndRotation(p, q);
            rb.writeBack_ = false;
        }
        rb.writtenLocalPosition_ = t.localPosition();
        rb.writtenLocalRotation_ = t.localRotation();
        rb.syncedVersion_ = t.version();
    }
}

void PhysicsWorld::WakeAround(const btCollisionObject* object) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (PhysicsAccess::IsDynamic(o)) o->activate(true);
            return true;
        }
    } waker;
    btVector3 lo, hi;
    object->getCollisionShape()->getAabb(object->getWorldTransform(), lo, hi);
    native_->broadphase.aabbTest(lo, hi, waker);
}

void PhysicsWorld::NoticeLayerChanges() {
    // Bullet lets sleeping bodies lie; a layer change may have taken away what holds them.
    for (Collider* c : objectColliders_)
        if (const int layer = c->gameObject()->layer(); layer != c->layer_) {
            c->layer_ = layer;
            PhysicsAccess::SetTag(*c->object_, kTagCollider, layer);
            WakeAround(c->object_.get());
        }
    for (Rigidbody* rb : bodies_)
        if (const int layer = rb->gameObject()->layer(); layer != rb->layer_ && rb->inWorld_) {
            rb->layer_ = layer;
            PhysicsAccess::SetTag(*rb->body_, kTagBody, layer);
            WakeAround(rb->body_.get());
        }
}

void PhysicsWorld::OnFixedStep(float dt) {
    SyncTransforms();
    NoticeLayerChanges();
    for (Joint* j : joints_)
        if (j->builtA_) j->BeforeStep(dt);
    for (Rigidbody* rb : bodies_) {
        if (!rb->inWorld_) continue;
        if (rb->hasMovePosition_ || rb->hasMoveRotation_) {
            SetBodyPose(*rb, rb->hasMovePosition_ ? rb->movePosition_ : rb->position(),
                        rb->hasMoveRotation_ ? rb->moveRotation_ : rb->rotation());
            if (!rb->isKinematic_) {
                rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
                rb->writeBack_ = true;
            }
        }
        rb->preStepVelocity_ = ToVec(rb->body_->getLinearVelocity());
    }
    native_->world.stepSimulation(dt, 0);
    ++steps_;
    ++stepsSinceUpdate_;
    WriteBack();

    tracker_.Update(*this, native_->dispatcher);
    // Changes asked for while the messages went out take effect now.
    auto ops = std::move(ops_);
    ops_.clear();
    for (const Op& op : ops) {
        switch (op.kind) {
            case Op::AddCollider: Add(*static_cast<Collider*>(op.target)); break;
            case Op::RemoveCollider: Remove(*static_cast<Collider*>(op.target)); break;
            case Op::AddBody: Add(*static_cast<Rigidbody*>(op.target)); break;
            case Op::RemoveBody: Remove(*static_cast<Rigidbody*>(op.target)); break;
            case Op::AddJoint: Add(*static_cast<Joint*>(op.target)); break;
            case Op::RemoveJoint: Remove(*static_cast<Joint*>(op.target)); break;
        }
    }
    Flush();
}

void PhysicsWorld::OnUpdate(float dt) {
    const double fixed = Time::fixedDeltaTime();
    accumulator_ += std::min<double>(dt, Time::kMaxFixedCatchUp) - stepsSinceUpdate_ * fixed;
    accumulator_ = std::clamp(accumulator_, 0.0, fixed);
    stepsSinceUpdate_ = 0;
    if (anyInterpolated_) UpdateInterpolation();
}

void PhysicsWorld::UpdateInterpolation() {
    const float fixed = Time::fixedDeltaTime();
    const float alpha = fixed > 0 ? static_cast<float>(accumulator_ / fixed) : 1.f;
    bool any = false;
    for (Rigidbody* rbp : writeOrder_) {
        Rigidbody& rb = *rbp;
        if (rb.interpolation_ != RigidbodyInterpolation::Interpolate || rb.isKinematic_ || !rb.inWorld_ ||
            !rb.hasPrevious_)
            continue;
        any = true;
        Transform& t = *rb.transform();
        if (t.version() != rb.syncedVersion_) continue;  // moved by the game since the step: leave it
        t.SetPositionAndRotation(glm::mix(rb.previousPosition_, rb.currentPosition_, alpha),
                                 glm::slerp(rb.previousRotation_, rb.currentRotation_, alpha));
        rb.writtenLocalPosition_ = t.localPosition();
        rb.writtenLocalRotation_ = t.localRotation();
        rb.syncedVersion_ = t.version();
    }
    anyInterpolated_ = any;
}

}  // namespace engine
