#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

class btDispatcher;
class btPersistentManifold;

namespace engine {

class Behaviour;
class Collider;
class PhysicsWorld;

// Which pairs of colliders touch from one step to the next, and the enter, stay and exit messages
// that follow. Pairs are kept in the order they began; messages go out in that order.
class ContactTracker {
public:
    // Collision messages count shapes closer than this as touching; triggers need a real overlap.
    static constexpr float kContactOffset = 0.01f;

    // Reads the narrow phase after a step and sends the messages. Only manifolds with a heard object are
    // read; with none heard anywhere (anyHeard false) and no pair tracked, none are.
    void Update(const PhysicsWorld& world, btDispatcher& dispatcher, bool anyHeard);
    bool delivering() const { return delivering_; }

    // Drops every pair of a collider without a message; takes effect at the next DropForgotten.
    void Forget(std::uint32_t serial) { forgotten_.push_back(serial); }
    void DropForgotten();
    void Clear();
    std::size_t pairCount() const { return pairs_.size(); }
    // Whether a behaviour on the collider's object, or on its body's object, would hear its messages.
    static bool HasListeners(const Collider& self);

private:
    enum class Message : std::uint8_t { Enter, Stay, Exit };
    static constexpr int kMaxManifolds = 4;

    struct Pair {
        Collider* a = nullptr;  // the lower serial
        Collider* b = nullptr;
        ObjectId idA, idB;
        std::uint32_t serialA = 0, serialB = 0;
        std::uint64_t born = 0;
        std::uint64_t seen = 0;
        bool trigger = false;
        bool dead = false;
        int manifoldCount = 0;
        const btPersistentManifold* manifolds[kMaxManifolds] = {};
    };

    // One pair's message to both sides: targets_[beginA, endA) hear about b, [beginB, endB) about a.
    struct Event {
        std::uint32_t pair = 0;
        Message message = Message::Enter;
        std::uint32_t beginA = 0, endA = 0, beginB = 0, endB = 0;
        int collisionA = -1, collisionB = -1;
    };

    void Touch(Collider* c0, Collider* c1, bool trigger, const btPersistentManifold* manifold);
    void CollectTargets(const Collider& self);
    void Send(std::uint32_t begin, std::uint32_t end, Collider& other, ObjectId otherId, bool trigger, Message message,
              const Collision* collision);
    Collision MakeCollision(const Pair& pair, bool forA, Message message) const;
    void RebuildIndex();

    static std::uint64_t Key(std::uint32_t a, std::uint32_t b) { return (std::uint64_t(a) << 32) | b; }

    std::vector<Pair> pairs_;
    std::unordered_map<std::uint64_t, std::uint32_t> index_;
    std::vector<std::uint32_t> forgotten_;
    std::vector<Event> events_;
    std::vector<Ref<Behaviour>> targets_;
    std::vector<Collision> collisions_;
    std::uint64_t stamp_ = 0;
    bool delivering_ = false;
};

}  // namespace engine
