#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A node of the scene: a name, a tag, a layer, an activity switch, a transform and components.
class GameObject final : public Object {
public:
    // Creates an active object in the active scene, or under parent (in the parent's scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    static GameObject* Create(std::string name, Scene& scene);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // This object's layer only; its children keep theirs.
    void SetLayer(int layer);
    // Bumped whenever any object's layer changes, so systems can skip looking when none did.
    static std::uint64_t layerChanges() { return layerChanges_; }
    // Bumped whenever a behaviour joins or leaves any object, for caches of who hears what.
    static std::uint64_t behaviourChanges() { return behaviourChanges_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    // Some behaviour here overrides a visibility message (destroyed ones count until they are gone).
    bool hearsVisibility() const { return visibilityListeners_ > 0; }
    bool pendingDestroy() const { return pendingDestroy_; }
    // Bumped whenever the subtree under this object changes shape: an object added, removed,
    // re-parented or re-ordered, activated or deactivated, marked for destruction, or a component
    // added, removed, enabled or disabled. Caches of a subtree compare it to know they still hold.
    std::uint64_t treeVersion() const { return treeVersion_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        if constexpr (std::is_copy_constructible_v<T>) {
            c->cloner_ = [](const Component& src) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(src));
            };
        }
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            c->phases_ = Behaviour::PhasesOf<T>();
            c->hearsVisibility_ = Behaviour::HearsVisibilityOf<T>();
        }
        c->typeId_ = TypeId::Of<T>();
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    // Lookups skip components that are pending destroy.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->pendingDestroy_)
                if (auto* t = c->template As<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->pendingDestroy_)
                if (auto* t = c->template As<T>()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk([&](const GameObject& g) {
            if (!found) found = g.GetComponent<T>();
            return !found;
        }, includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk([&](const GameObject& g) {
            for (T* t : g.GetComponents<T>()) out.push_back(t);
            return true;
        }, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (includeInactive || g->activeInHierarchy_)
                if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    GameObject* parentObject() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    // Depth-first pre-order walk; stops when fn returns false. Skips pending-destroy objects,
    // and inactive ones unless includeInactive.
    void Walk(const std::function<bool(const GameObject&)>& fn, bool includeInactive = true) const;

private:
    friend class Transform;
    friend class Scene;
    friend class Lifecycle;
    friend class SceneManager;
    friend class Object;
    friend class Cloner;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    static void MoveToScene(GameObject& go, Scene* scene);
    bool WalkImpl(const std::function<bool(const GameObject&)>& fn, bool includeInactive) const;
    // Bumps the tree version of this object and of every object above it.
    void TouchTree();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool inBatch_ = false;
    std::uint64_t treeVersion_ = 0;
    int visibilityListeners_ = 0;  // created during the build that is open; its calls wait for the build's end
    static inline std::uint64_t layerChanges_ = 0;
    static inline std::uint64_t behaviourChanges_ = 0;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
