/*
 * Carries changes between engine components and a Bullet world in both directions. Components that
 * are added or altered land once each on dirty lists, which wait for Flush, while moved transforms
 * are found by comparing version numbers and pushed into Bullet by SyncPoses. A fixed step syncs,
 * simulates, writes the resulting poses back to the transforms and only then sends contact
 * messages. Registrations made during those messages are held in ops_ and replayed afterwards in
 * the order they came. Between steps, OnUpdate blends the last two poses of interpolated bodies.
 * The versions and local poses stored on each write let the next sync tell the simulation's own
 * writes from the game's.
 */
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

PhysicsWorld::PhysicsWorld() : native_(std::make_unique<Native>(*this)) {
    // One word per layer with one bit per other layer; all bits set means that every pair
    // collides.
    matrix_.fill(0xffffffffu);
    InstallMaterialCombiners(true);
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave with their scenes first; whatever is left lets go of Bullet here.
    for (Joint* j : joints_) {
        // Joints go first, because a Bullet constraint refers to the bodies it links.
        ReleaseJoint(*j);
        j->registered_ = j->queued_ = false;
    }
    // Walks a copy of the list, so that entries may leave objectColliders_ while the loop runs.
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
    InstallMaterialCombiners(false);
}

Vector3 PhysicsWorld::gravity() const { return ToVec(native_->world.getGravity()); }

void PhysicsWorld::ResetSettings() {
    // Starting b at a visits each pair once, which is enough because IgnoreLayerCollision writes
    // both halves of the matrix.
    for (int a = 0; a < 32; ++a)
        for (int b = a; b < 32; ++b)
            if (!LayersCollide(a, b)) IgnoreLayerCollision(a, b, false);
    if (gravity() != kDefaultGravity) SetGravity(kDefaultGravity);
}

// Sets the world's gravity and then that of each built body that uses gravity, sleeping ones
// included. Sleeping bodies get the new value but are not woken by this code.
void PhysicsWorld::SetGravity(const Vector3& g) {
    native_->world.setGravity(ToBt(g));
    // Bullet only passes the change to awake bodies.
    for (Rigidbody* rb : bodies_)
        if (rb->body_ && rb->useGravity_) rb->body_->setGravity(ToBt(g));
}

// Keeps the matrix symmetric, so LayersCollide may be asked in either order. Ignoring layers 3 and
// 5 clears bit 5 of matrix_[3] and bit 3 of matrix_[5]. With a equal to b, both lines touch the
// same bit, which turns collisions within one layer off or on.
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

// The range tests are needed although LayersCollide has its own: it returns false for a bad layer,
// which negated would read as an ignored pair.
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return a >= 0 && a < 32 && b >= 0 && b < 32 && !LayersCollide(a, b);
}

// --- registration -------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
    // While the tracker delivers messages, the change is only noted, so the lists and Bullet
    // objects it is working with stay as they are. OnFixedStep replays the notes once delivery is
    // over. The other Register and Unregister overloads work the same way.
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

// Waiting operations hold bare pointers, so those naming this component must go before its memory
// does, or the replay in OnFixedStep would follow a dangling pointer. Remove then runs at once,
// even during delivery.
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
    // Each registration gets a fresh serial. Contacts are forgotten by serial, so a collider that
    // is removed and added again starts with no contact history.
    c.serial_ = nextSerial_++;
    Changed(c);
}

// Queues a registered collider for rebuilding. The queued_ flag keeps the list free of duplicates
// without a search, and structureDirty_ tells SyncTransforms that another Flush is due. The body
// and joint overloads follow the same pattern.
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
        // A pointer left in the queue would outlive the registration, and the next Flush would
        // meet it.
        std::erase(dirtyColliders_, &c);
        c.queued_ = false;
    }
}

void PhysicsWorld::Add(Rigidbody& rb) {
    if (rb.registered_) return;
    rb.registered_ = true;
    bodies_.push_back(&rb);
    // The new body has no place yet in the parents-first order that WriteBack relies on.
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

// Takes the body out of Bullet and hands its colliders back for rebuilding. Clearing registered_
// first makes any Changed call for this body during the teardown do nothing. The colliders stay
// registered, so the next Flush can find them a new home.
void PhysicsWorld::Remove(Rigidbody& rb) {
    if (!rb.registered_) return;
    rb.registered_ = false;
    DestroyNative(rb);
    // Its colliders become static or move with a body further up.
    for (Collider* c : rb.solids_) {
        c->attached_ = nullptr;
        c->childIndex_ = -1;
        c->shape_.reset();
        // Contacts made as part of this body must not carry over to whatever the collider joins
        // next.
        tracker_.Forget(c->serial_);
        Changed(*c);
    }
    rb.solids_.clear();
    // Colliders with their own Bullet object can move with the body too, but are not in solids_,
    // so they are looked up by attached_. Changed only touches the dirty list, which leaves this
    // loop's list intact.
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
    // Released while the joint still counts as registered and before it leaves joints_, so the
    // lists never lose a joint that is still built.
    ReleaseJoint(j);
    j.registered_ = false;
    std::erase(joints_, &j);
    if (j.queued_) {
        std::erase(dirtyJoints_, &j);
        j.queued_ = false;
    }
}

// --- stepping -----------------------------------------------------------------------------------

void PhysicsWorld::SyncColliderPose(Collider& c) {
    const Transform& t = *c.transform();
    // A new parent may mean another body, and a new scale means another shape, so setting a pose
    // is not enough. The collider is queued for rebuilding instead and its synced version is left
    // alone.
    if (c.ParentChanged() || !NearlyEqual(AbsScale(t), c.bakedScale_)) {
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

// Bullet places a body by its centre of mass, so the offset is turned with the body and added.
// With position (0,1,0), centre (0,0.5,0) and a quarter turn about z, the offset becomes
// (-0.5,0,0) and the Bullet origin (-0.5,1,0). A kinematic body keeps its old interpolation pose,
// from which Bullet works out the velocity of the move. The body must have been built.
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
    // The global change count gives a cheap way out when no transform has moved since the last
    // sync.
    if (Transform::changeCount() == syncedChanges_) return;
    for (std::size_t i = 0; i < objectColliders_.size(); ++i) {
        Collider& c = *objectColliders_[i];
        if (c.gameObject()->transform()->version() != c.syncedVersion_) SyncColliderPose(c);
    }
    for (Rigidbody* rbp : bodies_) {
        Rigidbody& rb = *rbp;
        if (!rb.inWorld_) continue;
        const Transform& t = *rb.gameObject()->transform();
        // Decides who moved the body. A kinematic body follows its transform. For a dynamic one
        // the local pose is compared with the one last written: if it differs, the game moved the
        // object and the body is placed there. If only the world pose changed, a parent moved.
        // With a parent shifted by (5,0,0), the local pose still matches, so the body stays put
        // and WriteBack corrects the transform.
        if (t.version() != rb.syncedVersion_) {
            if (rb.ParentChanged()) {
                rb.RememberParent();
                writeOrderDirty_ = true;
            }
            if (rb.isKinematic_) {
                SetBodyPose(rb, t.position(), t.rotation());
            } else if (!NearlyEqual(t.localPosition(), rb.writtenLocalPosition_) ||
                       !NearlyEqual(t.localRotation(), rb.writtenLocalRotation_)) {
                SetBodyPose(rb, t.position(), t.rotation());
                // Drops the older pose, so that interpolation does not slide the body from its old
                // place to the new one.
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
            for (Collider* c : rb.solids_) {
                if (c->gameObject() == rb.gameObject() || c->transform()->version() == c->syncedVersion_) continue;
                // Noted before the comparison, so an unchanged collider is not worked out again on
                // the next sync.
                c->syncedVersion_ = c->transform()->version();
                Vector3 p;
                Quaternion q;
                PoseInBody(*c, t, p, q);
                // A child's version also changes when the whole body moves, so only a changed pose
                // within the body, scale or parent calls for a rebuild.
                if (!NearlyEqual(p, c->bodyLocalPosition_) || !NearlyEqual(q, c->bodyLocalRotation_) ||
                    !NearlyEqual(AbsScale(*c->transform()), c->bakedScale_) ||
                    c->ParentChanged())
                    Changed(*c);
            }
        }
    }
    syncedChanges_ = Transform::changeCount();
}

void PhysicsWorld::SyncTransforms() {
    // During delivery, poses may be refreshed but nothing is built or torn down, so structural
    // changes wait for the Flush at the end of the step.
    if (tracker_.delivering()) {
        SyncPoses();
        return;
    }
    // Flushing first gives new components their Bullet objects before poses are compared. The pose
    // sync may itself find changed scales or parents and queue rebuilds, hence the second round.
    Flush();
    SyncPoses();
    if (structureDirty_) {
        Flush();
        SyncPoses();
    }
}

void PhysicsWorld::WriteBack() {
    // Parents must be written before children: writing a parent moves its children's transforms,
    // and a child's stored local pose is only right once its parent is in place.
    if (writeOrderDirty_) SortDynamicBodies();
    // When nothing had moved since the last sync and only childless bodies are written, the sync has
    // nothing to do after this, and is told so.
    bool onlyBodiesMove = Transform::changeCount() == syncedChanges_ && !collidersOnBodies_;
    for (Rigidbody* rbp : writeOrder_) {
        Rigidbody& rb = *rbp;
        if (!rb.inWorld_) continue;
        Transform& t = *rb.gameObject()->transform();
        if (rb.isKinematic_) {
            // A kinematic body is driven by its transform, so it is written only when a move was
            // requested. A missing half of the request keeps the transform's present value.
            if (!rb.hasMovePosition_ && !rb.hasMoveRotation_) continue;
            t.SetPositionAndRotation(rb.hasMovePosition_ ? rb.movePosition_ : t.position(),
                                     rb.hasMoveRotation_ ? rb.moveRotation_ : t.rotation());
            rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
        } else {
            // Sleeping bodies have not moved and are skipped, unless writeBack_ says that their
            // transform no longer shows the body's pose.
            if (!rb.body_->isActive() && !rb.writeBack_) continue;
            const btTransform& pose = rb.body_->getWorldTransform();
            const Quaternion q = ToQuat(pose.getRotation());
            // Undoes the centre of mass offset that SetBodyPose added.
            const Vector3 p = ToVec(pose.getOrigin()) - q * rb.centerOfMass_;
            if (!rb.writeBack_ && rb.interpolation_ != RigidbodyInterpolation::Interpolate && rb.wroteWorld_ &&
                p == rb.wroteWorldPosition_ && q == rb.wroteWorldRotation_ && t.version() == rb.syncedVersion_)
                continue;  // still where it was written last, and nobody moved it since
            rb.wroteWorld_ = true;
            rb.wroteWorldPosition_ = p;
            rb.wroteWorldRotation_ = q;
            // Interpolated bodies never take the shortcut above, because their transform may hold
            // a blended pose and their two stored poses must advance with each write.
            if (rb.interpolation_ == RigidbodyInterpolation::Interpolate) {
                // With no earlier pose, both ends of the blend are the same, so the body shows at
                // p until the next write.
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
        // These three values are what SyncPoses and UpdateInterpolation compare against to
        // recognise a move made by someone else.
        rb.writtenLocalPosition_ = t.localPosition();
        rb.writtenLocalRotation_ = t.localRotation();
        rb.syncedVersion_ = t.version();
        onlyBodiesMove = onlyBodiesMove && rb.gameObject()->children().empty();
    }
    if (onlyBodiesMove) syncedChanges_ = Transform::changeCount();
}

// Wakes the dynamic bodies whose broadphase boxes meet the object's box. Boxes are coarser than
// shapes, so a near neighbour may be woken without touching.
void PhysicsWorld::WakeAround(const btCollisionObject* object) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (PhysicsAccess::IsDynamic(o)) o->activate(true);
            // Returning true keeps the search going to the next proxy.
            return true;
        }
    } waker;
    btVector3 lo, hi;
    object->getCollisionShape()->getAabb(object->getWorldTransform(), lo, hi);
    native_->broadphase.aabbTest(lo, hi, waker);
}

// Can only raise anyHeard_; lowering it takes RefreshHeard, which clears it and marks everything
// anew.
void PhysicsWorld::MarkHeard(Collider& c) {
    const bool heard = ContactTracker::HasListeners(c);
    PhysicsAccess::SetHeard(*c.object_, heard);
    anyHeard_ = anyHeard_ || heard;
}

void PhysicsWorld::MarkHeard(Rigidbody& rb) {
    bool heard = false;
    // Solid colliders share the body's one Bullet object, so a listener on one of them marks the
    // whole body.
    for (const Collider* c : rb.solids_) heard = heard || ContactTracker::HasListeners(*c);
    PhysicsAccess::SetHeard(*rb.body_, heard);
    anyHeard_ = anyHeard_ || heard;
}

void PhysicsWorld::RefreshHeard() {
    heardFor_ = GameObject::behaviourChanges();
    anyHeard_ = false;
    for (Collider* c : objectColliders_) MarkHeard(*c);
    for (Rigidbody* rb : bodies_)
        if (rb->body_) MarkHeard(*rb);
}

void PhysicsWorld::NoticeLayerChanges() {
    // Bullet lets sleeping bodies lie; a layer change may have taken away what holds them.
    if (GameObject::layerChanges() == layersFor_) return;
    layersFor_ = GameObject::layerChanges();
    for (Collider* c : objectColliders_)
        if (const int layer = c->gameObject()->layer(); layer != c->layer_) {
            // The stored layer and the tag on the Bullet object change together, before neighbours
            // are woken, so the coming step sees the new layer.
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

// The order matters: Bullet must hold current poses and layers before it steps, and transforms
// must hold the results before contact handlers run.
void PhysicsWorld::OnFixedStep(float dt) {
    SyncTransforms();
    NoticeLayerChanges();
    for (Joint* j : joints_)
        if (j->builtA_) j->BeforeStep(dt);
    for (Rigidbody* rb : bodies_) {
        if (!rb->inWorld_) continue;
        // For a dynamic body the request is used up here, and writeBack_ makes sure the transform
        // follows. A kinematic body keeps its flags, because WriteBack needs them to move the
        // transform to the target.
        if (rb->hasMovePosition_ || rb->hasMoveRotation_) {
            SetBodyPose(*rb, rb->hasMovePosition_ ? rb->movePosition_ : rb->position(),
                        rb->hasMoveRotation_ ? rb->moveRotation_ : rb->rotation());
            if (!rb->isKinematic_) {
                rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
                rb->writeBack_ = true;
            }
        }
        // Kept from before the step, since solving contacts changes the velocity.
        rb->preStepVelocity_ = ToVec(rb->body_->getLinearVelocity());
    }
    // With zero substeps, Bullet takes a single step of exactly dt instead of dividing time into
    // its own fixed steps.
    native_->world.stepSimulation(dt, 0);
    ++steps_;
    ++stepsSinceUpdate_;
    WriteBack();

    // Listeners may have come or gone since the marks were made, so they are renewed before the
    // tracker relies on them.
    if (GameObject::behaviourChanges() != heardFor_) RefreshHeard();
    tracker_.Update(*this, native_->dispatcher, anyHeard_);
    // Changes asked for while the messages went out take effect now.
    auto ops = std::move(ops_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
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
    // Builds what the replayed operations queued, so the step does not end with that work pending.
    Flush();
}

void PhysicsWorld::OnUpdate(float dt) {
    const double fixed = Time::fixedDeltaTime();
    // Adds the frame's time, capped, and takes off the time already simulated. From 0, a 0.05 s
    // frame below the cap with two steps of 0.02 s leaves 0.01 s, so interpolation shows bodies
    // halfway between their last two poses. The clamp keeps that fraction within 0 to 1.
    accumulator_ += std::min<double>(dt, Time::kMaxFixedCatchUp) - stepsSinceUpdate_ * fixed;
    accumulator_ = std::clamp(accumulator_, 0.0, fixed);
    stepsSinceUpdate_ = 0;
    if (anyInterpolated_) UpdateInterpolation();
}

void PhysicsWorld::UpdateInterpolation() {
    const float fixed = Time::fixedDeltaTime();
    // A fixed step of zero would divide by zero, so the newest pose is shown instead.
    const float alpha = fixed > 0 ? static_cast<float>(accumulator_ / fixed) : 1.f;
    bool any = false;
    for (Rigidbody* rbp : writeOrder_) {
        Rigidbody& rb = *rbp;
        if (rb.interpolation_ != RigidbodyInterpolation::Interpolate || rb.isKinematic_ || !rb.inWorld_ ||
            !rb.hasPrevious_)
            continue;
        // Set before the version test, so a body the game has just moved still keeps interpolation
        // running for later frames.
        any = true;
        Transform& t = *rb.transform();
        if (t.version() != rb.syncedVersion_) continue;  // moved by the game since the step: leave it
        t.SetPositionAndRotation(glm::mix(rb.previousPosition_, rb.currentPosition_, alpha),
                                 glm::slerp(rb.previousRotation_, rb.currentRotation_, alpha));
        // Recorded as the simulation's own write. Otherwise the next SyncPoses would take the
        // blended pose for a move by the game and put the body there.
        rb.writtenLocalPosition_ = t.localPosition();
        rb.writtenLocalRotation_ = t.localRotation();
        rb.syncedVersion_ = t.version();
    }
    // Switches the per-frame pass off when no body qualifies; WriteBack switches it on again.
    anyInterpolated_ = any;
}

}  // namespace engine
