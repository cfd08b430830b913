#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeId.h"

namespace engine {

class GameObject;
class Transform;
class Component;

using ComponentCloner = std::unique_ptr<Component> (*)(const Component&);

// A part of a game object. Components are copied when their object is instantiated, so a
// component type should be copy-constructible; native resources belong in members that copy as empty
// and are made again in Awake or OnEnable.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    // Components come from size-class pools, so that the frame loop walks memory that lies together.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { ::operator delete(p, align); }

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    // The component's own switch, apart from its object's activity.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // True between the enabled call and the disabled call.
    bool isActiveAndEnabled() const { return enableCalled_; }
    // For lookups: enabled and on an object active in the hierarchy, whether or not its calls have run yet.
    bool isActiveAndEnabledOrInert() const;
    bool pendingDestroyed() const { return pendingDestroy_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // This component seen as T (a base or interface of its type, or the type itself), or null: the
    // lookups' cast, an integer comparison once the pair of types has been seen.
    template <class T>
    T* As() {
        return CastCache::Cast<T>(this, typeId_);
    }
    template <class T>
    const T* As() const {
        return CastCache::Cast<const T>(const_cast<Component*>(this), typeId_);
    }

    // Order of creation within the run; the frame loop calls components in this order.
    std::uint64_t creationOrder() const { return order_; }

    // Lifecycle calls. Awake runs once, when the object is first active in the hierarchy;
    // OnEnable/OnDisable each time the component becomes active and enabled or stops being so;
    // OnDestroy once, unless the component was destroyed during its own Awake.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    // Called on a fresh copy, after it is attached to its new object and before any lifecycle call.
    virtual void OnCloned() {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Scene;
    friend class Engine;
    friend class Object;
    friend class Cloner;

    GameObject* gameObject_ = nullptr;
    ComponentCloner cloner_ = nullptr;
    std::uint32_t typeId_ = 0;  // of the concrete type; 0 when made outside AddComponent
    std::uint64_t order_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool pendingDestroy_ = false;
    bool destroyedInAwake_ = false;
};

}  // namespace engine
