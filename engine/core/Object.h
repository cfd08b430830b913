#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Generation-checked id of a live object: a slot index and the slot's generation when it was taken.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never a live generation

    bool IsNull() const { return generation == 0; }
    bool operator==(const ObjectId&) const = default;
};

class Object;
class GameObject;
class Transform;
struct Prefab;
struct RoutineState;

// Slot table behind every handle. Single-threaded: objects live on the main thread.
class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    static void MarkDead(ObjectId id);  // handles read null from now on
    static void Release(ObjectId id);   // the memory is going away; the slot may be reused
    // The object when it is alive (not destroyed, not pending destroy), else null.
    static Object* Resolve(ObjectId id) {
        if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return (s.generation == id.generation && s.alive) ? s.object : nullptr;
    }
    // The object while its memory exists, pending destroy included; for engine bookkeeping only.
    static Object* ResolveAny(ObjectId id) {
        if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static std::size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
        bool alive = false;
    };
    static inline std::vector<Slot> slots_;
    static inline std::vector<std::uint32_t> free_;
};

// Base of everything a handle can point at: game objects, components, and other engine objects.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // Stable for the object's life, unique within the run.
    int GetInstanceID() const { return instanceId_; }
    // False from the moment Destroy is called.
    bool IsAlive() const { return ObjectRegistry::Resolve(id_) == this; }

    // Marks the object destroyed at once (handles read null, lookups skip it, no further updates);
    // its disabled and destroyed calls run at the end of the current frame phase, children first.
    // With a delay, waits that much game time first. Destroying twice does nothing.
    static void Destroy(Object* object, double delaySeconds = 0);
    static void DestroyImmediate(Object* object);
    // Moves the object's root into the persistent scene.
    static void DontDestroyOnLoad(GameObject* object);

    // Deep copies of an object tree with its components' values; created and enabled calls run inside,
    // Start runs before its first update. References inside the copied tree point into the copy.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const GameObject& original, const glm::vec3& position,
                                   const glm::quat& rotation, Transform* parent = nullptr);
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    static GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                                   Transform* parent = nullptr);

    // First active and enabled component of type T (or derived), persistent scene first, then loaded scenes
    // in load order. Defined in engine/core/Core.h.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    void MarkDead() { ObjectRegistry::MarkDead(id_); }

private:
    friend class Scheduler;

    ObjectId id_;
    int instanceId_;
    RoutineState* routines_ = nullptr;  // routines and tasks this object owns, linked by the scheduler
};

}  // namespace engine
