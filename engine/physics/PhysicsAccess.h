#pragma once

// What the world, the contact tracker and the queries read of components and Bullet objects.
// Internal to engine/physics.
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Bullet objects carry what they stand for in their user pointer, and in their user index its kind
// (low byte), its object's layer (next five bits) and whether any behaviour hears its contacts, so that
// pair filters and the contact scan need not leave Bullet's memory.
enum : int { kTagCollider = 1, kTagBody = 2, kHeardBit = 1 << 13 };

struct PhysicsAccess {
    static int Tag(const btCollisionObject* o) { return o->getUserIndex() & 0xff; }
    static void SetTag(btCollisionObject& o, int tag, int layer) {
        const int heard = IsOurs(&o) ? o.getUserIndex() & kHeardBit : 0;
        o.setUserIndex(tag | ((layer & 31) << 8) | heard);
    }
    // Objects not ours read as heard, so that the scan looks at them (and then passes over them).
    static bool Heard(const btCollisionObject* o) { return (o->getUserIndex() & kHeardBit) != 0; }
    static void SetHeard(btCollisionObject& o, bool heard) {
        o.setUserIndex(heard ? o.getUserIndex() | kHeardBit : o.getUserIndex() & ~kHeardBit);
    }
    // The collider behind a hit or contact; child is the compound child index Bullet reports.
    static Collider* ColliderOf(const btCollisionObject* o, int child) {
        if (Tag(o) == kTagCollider) return static_cast<Collider*>(o->getUserPointer());
        if (Tag(o) != kTagBody) return nullptr;
        const auto& solids = static_cast<Rigidbody*>(o->getUserPointer())->solids_;
        if (solids.empty()) return nullptr;
        if (child < 0 || child >= static_cast<int>(solids.size())) child = 0;
        return solids[static_cast<std::size_t>(child)];
    }
    // True when every contact of the object belongs to one collider.
    static bool SingleCollider(const btCollisionObject* o) {
        return Tag(o) == kTagCollider ||
               static_cast<Rigidbody*>(o->getUserPointer())->solids_.size() <= 1;
    }
    static Rigidbody* OwnerBody(const btCollisionObject* o) {
        if (Tag(o) == kTagBody) return static_cast<Rigidbody*>(o->getUserPointer());
        if (Tag(o) == kTagCollider) return static_cast<Collider*>(o->getUserPointer())->attached_;
        return nullptr;
    }
    static const GameObject* OwnerObject(const btCollisionObject* o) {
        if (Tag(o) == kTagBody) return static_cast<Rigidbody*>(o->getUserPointer())->gameObject();
        if (Tag(o) == kTagCollider) return static_cast<Collider*>(o->getUserPointer())->gameObject();
        return nullptr;
    }
    static int Layer(const btCollisionObject* o) { return (o->getUserIndex() >> 8) & 31; }
    static bool IsOurs(const btCollisionObject* o) {
        return Tag(o) == kTagCollider || Tag(o) == kTagBody;
    }
    static bool IsTrigger(const btCollisionObject* o) {
        return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
    }
    static bool HasBody(const btCollisionObject* o) { return OwnerBody(o) != nullptr; }
    static bool IsDynamic(const btCollisionObject* o) {
        return Tag(o) == kTagBody && !o->isStaticOrKinematicObject();
    }
    static btCollisionObject* NativeOf(const Collider& c) {
        if (c.object_) return c.object_.get();
        return c.attached_ ? c.attached_->body_.get() : nullptr;
    }
    static std::uint32_t Serial(const Collider& c) { return c.serial_; }
    static Collider::Listeners& ListenerCache(const Collider& c) { return c.listeners_; }
    static Rigidbody* Attached(const Collider& c) { return c.attached_; }
    static Vector3 PreStepVelocity(const Rigidbody* rb) { return rb ? rb->preStepVelocity_ : Vector3(0.f); }
};

}  // namespace engine
