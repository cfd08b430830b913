/*
 * Turns Bullet's contact manifolds into enter, stay and exit messages for behaviours. Update
 * raises stamp_, lets Touch mark the pairs in contact, compares each pair's born and seen with the
 * stamp to choose a message, and then delivers the messages through Send. pairs_ holds the pairs
 * in order and index_ maps a key to a position in it, so the two must change together. A pair's
 * raw collider pointers can outlive their objects, so its ids are checked before the pointers are
 * used.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsAccess.h"
#include "engine/physics/PhysicsNative.h"

namespace engine {
namespace {

bool Alive(ObjectId id) { return ObjectRegistry::Resolve(id) != nullptr; }

bool Awake(const Collider& c) {
    const btCollisionObject* o = PhysicsAccess::NativeOf(c);
    return o && o->isActive();
}

}  // namespace

void ContactTracker::Clear() {
    pairs_.clear();
    index_.clear();
    forgotten_.clear();
}

// Sorting the forgotten serials lets each pair be tested with two binary searches instead of a
// scan of the whole list.
void ContactTracker::DropForgotten() {
    if (forgotten_.empty()) return;
    std::sort(forgotten_.begin(), forgotten_.end());
    const auto gone = [this](std::uint32_t s) { return std::binary_search(forgotten_.begin(), forgotten_.end(), s); };
    const std::size_t before = pairs_.size();
    std::erase_if(pairs_, [&](const Pair& p) { return gone(p.serialA) || gone(p.serialB); });
    forgotten_.clear();
    if (pairs_.size() != before) RebuildIndex();
}

// Positions shift whenever pairs are erased, so the whole map is built again from the list.
void ContactTracker::RebuildIndex() {
    index_.clear();
    for (std::size_t i = 0; i < pairs_.size(); ++i)
        index_[Key(pairs_[i].serialA, pairs_[i].serialB)] = static_cast<std::uint32_t>(i);
}

void ContactTracker::Touch(Collider* c0, Collider* c1, bool trigger, const btPersistentManifold* manifold) {
    if (!c0 || !c1 || c0 == c1) return;
    // A pair that no behaviour on either side hears is not tracked: nobody could tell its messages.
    if (!HasListeners(*c0) && !HasListeners(*c1)) return;
    // With the lower serial first, serials 7 and 3 give Key(3, 7) whichever way round Bullet holds
    // the two bodies.
    if (PhysicsAccess::Serial(*c0) > PhysicsAccess::Serial(*c1)) std::swap(c0, c1);
    const std::uint64_t key = Key(PhysicsAccess::Serial(*c0), PhysicsAccess::Serial(*c1));
    // The position stored for a new key is the slot that push_back fills just below.
    auto [it, inserted] = index_.try_emplace(key, static_cast<std::uint32_t>(pairs_.size()));
    if (inserted) {
        Pair p;
        p.a = c0;
        p.b = c1;
        p.idA = c0->id();
        p.idB = c1->id();
        p.serialA = PhysicsAccess::Serial(*c0);
        p.serialB = PhysicsAccess::Serial(*c1);
        p.born = stamp_;
        p.trigger = trigger;
        pairs_.push_back(p);
    }
    Pair& p = pairs_[it->second];
    // The first touch in a step drops the manifolds gathered in an earlier one, as Bullet may have
    // released them since.
    if (p.seen != stamp_) {
        p.seen = stamp_;
        p.manifoldCount = 0;
    }
    for (int i = 0; i < p.manifoldCount; ++i)
        if (p.manifolds[i] == manifold) return;
    // Beyond kMaxManifolds the pair still counts as touching, but the points and impulses of the
    // further manifolds are left out of its message.
    if (p.manifoldCount < kMaxManifolds) p.manifolds[p.manifoldCount++] = manifold;
}

void ContactTracker::Update(const PhysicsWorld& world, btDispatcher& dispatcher, bool anyHeard) {
    ++stamp_;
    // New pairs are appended, so every position from known onwards began in this step.
    const std::size_t known = pairs_.size();
    const int count = anyHeard || !pairs_.empty() ? dispatcher.getNumManifolds() : 0;
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (!PhysicsAccess::Heard(o0) && !PhysicsAccess::Heard(o1)) continue;
        if (!PhysicsAccess::IsOurs(o0) || !PhysicsAccess::IsOurs(o1)) continue;
        // Bullet keeps the last points of pairs it stopped looking at (joined bodies, layers switched off).
        if (!o0->checkCollideWith(o1) || !o1->checkCollideWith(o0) || !PairWanted(world, o0, o1, true)) continue;
        const bool trigger = PhysicsAccess::IsTrigger(o0) || PhysicsAccess::IsTrigger(o1);
        // At a distance of 0.005 two solid colliders count as touching, while a trigger pair does
        // not.
        const float limit = trigger ? 0.f : kContactOffset;
        // With one collider on each side all points belong to the same pair, so the first point
        // within the limit settles it.
        if (PhysicsAccess::SingleCollider(o0) && PhysicsAccess::SingleCollider(o1)) {
            for (int j = 0; j < points; ++j)
                if (m->getContactPoint(j).getDistance() <= limit) {
                    Touch(PhysicsAccess::ColliderOf(o0, -1), PhysicsAccess::ColliderOf(o1, -1), trigger, m);
                    break;
                }
            continue;
        }
        // A compound body's points may belong to different children, so each point is resolved by
        // its own child index; Touch ignores a manifold it already has for the pair.
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() > limit) continue;
            Touch(PhysicsAccess::ColliderOf(o0, pt.m_index0), PhysicsAccess::ColliderOf(o1, pt.m_index1), trigger, m);
        }
    }
    // Pairs that began in this step go in the order of their colliders' creation.
    if (pairs_.size() > known + 1) {
        // Sorts the new tail alone, so older pairs keep their places: with known 5 and 8 pairs,
        // positions 5 to 7 are sorted. Their index entries are then written again.
        std::sort(pairs_.begin() + static_cast<std::ptrdiff_t>(known), pairs_.end(), [](const Pair& x, const Pair& y) {
            return x.serialA != y.serialA ? x.serialA < y.serialA : x.serialB < y.serialB;
        });
        for (std::size_t i = known; i < pairs_.size(); ++i)
            index_[Key(pairs_[i].serialA, pairs_[i].serialB)] = static_cast<std::uint32_t>(i);
    }

    // Work out every message first, so that nothing a callback does can change what this step reports.
    events_.clear();
    targets_.clear();
    collisions_.clear();
    bool anyDead = false;
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        // This test must come before p.a or p.b is dereferenced, since either may point to a
        // destroyed collider.
        if (!Alive(p.idA) || !Alive(p.idB)) {
            p.dead = anyDead = true;  // destroyed: forgotten without a message
            continue;
        }
        const bool asleep = !Awake(*p.a) && !Awake(*p.b);
        Message message;
        if (p.seen == stamp_) {
            if (p.born == stamp_)
                message = Message::Enter;
            else if (!asleep)
                message = Message::Stay;
            else
                continue;  // resting bodies report nothing until they wake
        } else if (asleep) {
            // A sleeping pair without fresh contacts is kept, not ended; an exit can follow once
            // either side is awake.
            p.seen = stamp_;
            continue;
        } else {
            message = Message::Exit;
            p.dead = anyDead = true;
        }
        // Listeners may have gone since the pair began. It then sends nothing, and if it was
        // marked dead above it is still erased at the end.
        if (!HasListeners(*p.a) && !HasListeners(*p.b)) continue;
        Event e;
        e.pair = static_cast<std::uint32_t>(i);
        e.message = message;
        e.beginA = static_cast<std::uint32_t>(targets_.size());
        CollectTargets(*p.a);
        // Both sides share one flat list: if targets_ holds 4 entries, A adds 2 and B adds 1, the
        // ranges are [4, 6) and [6, 7).
        e.endA = e.beginB = static_cast<std::uint32_t>(targets_.size());
        CollectTargets(*p.b);
        e.endB = static_cast<std::uint32_t>(targets_.size());
        // Trigger messages carry just the other collider, so no Collision is built for them and
        // both indices stay at -1.
        if (!p.trigger) {
            if (e.endA > e.beginA) {
                e.collisionA = static_cast<int>(collisions_.size());
                collisions_.push_back(MakeCollision(p, true, message));
            }
            if (e.endB > e.beginB) {
                e.collisionB = static_cast<int>(collisions_.size());
                collisions_.push_back(MakeCollision(p, false, message));
            }
        }
        if (e.endB > e.beginA) events_.push_back(e);
    }

    delivering_ = true;
    for (const Event& e : events_) {
        // p refers into pairs_ and events hold positions in it, so pairs_ must not change while
        // callbacks run. Forget respects this by only queueing the serial.
        const Pair& p = pairs_[e.pair];
        // Events hold indices into collisions_ because its elements may move while it grows; it
        // has its final size here, so taking addresses is fine.
        Send(e.beginA, e.endA, *p.b, p.idB, p.trigger, e.message, e.collisionA < 0 ? nullptr : &collisions_[e.collisionA]);
        Send(e.beginB, e.endB, *p.a, p.idA, p.trigger, e.message, e.collisionB < 0 ? nullptr : &collisions_[e.collisionB]);
    }
    delivering_ = false;
    events_.clear();
    targets_.clear();
    collisions_.clear();

    // Dead pairs are erased only after delivery, when no event needs their positions any more.
    if (anyDead) {
        std::erase_if(pairs_, [](const Pair& p) { return p.dead; });
        RebuildIndex();
    }
}

// Looks for any Behaviour component, not for the callbacks it overrides. The cached answer holds
// while the component count and last component of both objects are unchanged; the default ownCount
// of ~0 matches no real list, so the first call works it out.
bool ContactTracker::HasListeners(const Collider& self) {
    // Most colliders have no behaviour beside them: remember that until their objects' components change.
    const GameObject* own = self.gameObject();
    const Rigidbody* body = PhysicsAccess::Attached(self);
    // Null when the body sits on the collider's own object, so that object is not scanned twice.
    const GameObject* bodyObject = body && body->gameObject() != own ? body->gameObject() : nullptr;
    auto& cache = PhysicsAccess::ListenerCache(self);
    const auto& ownList = own->components();
    const void* ownLast = ownList.empty() ? nullptr : ownList.back().get();
    const std::size_t bodyCount = bodyObject ? bodyObject->components().size() : 0;
    const void* bodyLast = bodyCount ? bodyObject->components().back().get() : nullptr;
    if (cache.ownCount == ownList.size() && cache.ownLast == ownLast && cache.bodyCount == bodyCount &&
        cache.bodyLast == bodyLast)
        return cache.any;
    bool any = false;
    for (const GameObject* go : {own, bodyObject}) {
        if (!go) continue;
        for (const auto& c : go->components()) any = any || c->As<const Behaviour>() != nullptr;
    }
    cache = {ownLast, bodyLast, ownList.size(), bodyCount, any};
    return any;
}

// Appends handles to the behaviours on the collider's own object first, then those on its body's
// object. When both are the same object it is visited once, so no behaviour hears a message twice.
void ContactTracker::CollectTargets(const Collider& self) {
    const GameObject* own = self.gameObject();
    const Rigidbody* body = PhysicsAccess::Attached(self);
    const GameObject* bodyObject = body ? body->gameObject() : nullptr;
    for (const GameObject* go : {own, bodyObject == own ? nullptr : bodyObject}) {
        if (!go || go->pendingDestroy()) continue;
        for (const auto& c : go->components())
            if (!c->pendingDestroyed())
                if (auto* b = c->As<Behaviour>()) targets_.emplace_back(b);
    }
}

void ContactTracker::Send(std::uint32_t begin, std::uint32_t end, Collider& other, ObjectId otherId, bool trigger,
                          Message message, const Collision* collision) {
    for (std::uint32_t i = begin; i < end; ++i) {
        // Checked before every callback, not once, because other is a plain reference and any
        // callback may destroy its object.
        if (!Alive(otherId)) return;  // destroyed by an earlier callback: it reads as gone at once
        // The handle reads as null if the listener itself was destroyed after the targets were
        // collected.
        Behaviour* b = targets_[i].get();
        if (!b) continue;
        if (trigger) {
            switch (message) {
                case Message::Enter: Lifecycle::Guard(*b, "OnTriggerEnter", [&] { b->OnTriggerEnter(other); }); break;
                case Message::Stay: Lifecycle::Guard(*b, "OnTriggerStay", [&] { b->OnTriggerStay(other); }); break;
                case Message::Exit: Lifecycle::Guard(*b, "OnTriggerExit", [&] { b->OnTriggerExit(other); }); break;
            }
        } else if (collision) {
            switch (message) {
                case Message::Enter:
                    Lifecycle::Guard(*b, "OnCollisionEnter", [&] { b->OnCollisionEnter(*collision); });
                    break;
                case Message::Stay: Lifecycle::Guard(*b, "OnCollisionStay", [&] { b->OnCollisionStay(*collision); }); break;
                case Message::Exit: Lifecycle::Guard(*b, "OnCollisionExit", [&] { b->OnCollisionExit(*collision); }); break;
            }
        }
    }
}

// Describes the pair as one side sees it: self is the side that receives the message, and
// velocity, normals and impulse are all turned to suit it.
Collision ContactTracker::MakeCollision(const Pair& p, bool forA, Message message) const {
    Collider* self = forA ? p.a : p.b;
    Collider* other = forA ? p.b : p.a;
    Collision out;
    out.otherCollider = other;
    out.otherRigidbody = PhysicsAccess::Attached(*other);
    // Other minus self: if the other body moved at 2 along X and this one at 5, the result is -3.
    out.relativeVelocity = PhysicsAccess::PreStepVelocity(PhysicsAccess::Attached(*other)) -
                           PhysicsAccess::PreStepVelocity(PhysicsAccess::Attached(*self));
    // An exit means the pair was not touched in this step, so p.manifolds still holds pointers
    // from an earlier step that must not be read.
    if (message == Message::Exit) return out;
    for (int i = 0; i < p.manifoldCount; ++i) {
        const btPersistentManifold* m = p.manifolds[i];
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() > kContactOffset) continue;
            // A manifold between compound bodies can mix points of several collider pairs; those
            // of another pair match neither case below and are skipped.
            const Collider* c0 = PhysicsAccess::ColliderOf(m->getBody0(), pt.m_index0);
            const Collider* c1 = PhysicsAccess::ColliderOf(m->getBody1(), pt.m_index1);
            float sign;
            if (c0 == self && c1 == other)
                sign = 1.f;  // Bullet's normal points from body 1 towards body 0
            else if (c0 == other && c1 == self)
                sign = -1.f;
            else
                continue;
            ContactPoint cp;
            // The two surfaces each have their own contact point; the middle is the same for both
            // receivers.
            cp.point = ToVec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5));
            cp.normal = ToVec(pt.m_normalWorldOnB) * sign;
            cp.separation = pt.getDistance();
            cp.thisCollider = self;
            cp.otherCollider = other;
            // The normal already points towards self, so the sum is the push on self: impulses 2
            // and 3 along (0, 1, 0) give (0, 5, 0).
            out.impulse += cp.normal * pt.getAppliedImpulse();
            out.contacts.push_back(cp);
        }
    }
    return out;
}

}  // namespace engine
