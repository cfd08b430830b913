/*
 * Implements the static operations on objects: delayed and immediate destruction, moving a tree to
 * the persistent scene, and instantiation. Copying a tree runs in a fixed order inside one build:
 * Cloner copies the objects while handles are tracked, Remap points internal handles at the
 * copies, the root gets its name and pose, and OnCloned is called. Awake and OnEnable follow when
 * the outermost build closes. Prefabs share that build scope but fill the new object through their
 * build function.
 */
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

// Index 2 with generation 5 gives 0x0000000200000005. The index is widened before the shift, as
// shifting a 32-bit value by 32 is undefined.
std::uint64_t Key(ObjectId id) { return (std::uint64_t(id.index) << 32) | id.generation; }

using IdMap = std::unordered_map<std::uint64_t, ObjectId>;

// Lifecycle calls of everything created inside wait for the scope's end (one batch).
struct BuildScope {
    BuildScope() { Lifecycle::BeginBuild(); }
    ~BuildScope() { Lifecycle::EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// Records the handles copied meanwhile, so that those pointing into the original can be re-pointed.
struct TrackScope {
    // The earlier list is kept and put back by the destructor, so a nested copy does not end the
    // tracking of the one around it.
    explicit TrackScope(std::vector<ObjectId*>* list) : previous(detail::CloneSession::tracked) {
        detail::CloneSession::tracked = list;
    }
    ~TrackScope() { detail::CloneSession::tracked = previous; }
    TrackScope(const TrackScope&) = delete;
    TrackScope& operator=(const TrackScope&) = delete;
    std::vector<ObjectId*>* previous;
};

}  // namespace

void Object::Destroy(Object* object, double delaySeconds) {
    if (!object || !object->IsAlive()) return;
    if (delaySeconds > 0) {
        if (Engine* e = Engine::TryGet()) {
            // The id is captured instead of the pointer: if the object is gone when the delay
            // ends, Resolve gives null and Lifecycle::Destroy ignores it.
            const ObjectId id = object->id();
            e->scheduler().Invoke(object, delaySeconds, [id] { Lifecycle::Destroy(ObjectRegistry::Resolve(id)); });
            return;
        }
    }
    Lifecycle::Destroy(object);
}

void Object::DestroyImmediate(Object* object) { Lifecycle::DestroyImmediate(object); }

void Object::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    // Only roots are owned by a scene, so the whole tree around the object moves, not just the
    // object itself.
    GameObject* root = object->transform()->root()->gameObject();
    Scene& persistent = SceneManager::persistentScene();
    if (root->scene_ == &persistent) return;
    auto owned = root->scene_->TakeRoot(root);
    if (!owned) return;
    persistent.AddRoot(std::move(owned));
    GameObject::MoveToScene(*root, &persistent);
}

// Copies one tree and remembers which new id stands for which original id. CloneTree must finish
// before Remap, because a component may refer to an object that is copied later.
class Cloner {
public:
    GameObject* CloneTree(const GameObject& src, Transform* parent) {
        GameObject* go = GameObject::Create(src.name_, parent);
        // Kept from the first call on, so that a copy that fails halfway can still be destroyed by
        // its root.
        if (!root_) root_ = go;
        map_[Key(src.id())] = go->id();
        map_[Key(src.transform_->id())] = go->transform_->id();
        go->tag_ = src.tag_;
        go->layer_ = src.layer_;
        go->activeSelf_ = src.activeSelf_;
        // Set directly instead of through Propagate, so no callbacks run. A copy with activeSelf_
        // true under an inactive parent gets false here.
        go->activeInHierarchy_ = (parent ? parent->gameObject()->activeInHierarchy_ : true) && src.activeSelf_;
        go->transform_->SetLocalPosition(src.transform_->localPosition());
        go->transform_->SetLocalRotation(src.transform_->localRotation());
        go->transform_->SetLocalScale(src.transform_->localScale());
        for (const auto& c : src.components_) {
            // The new object already has its own transform, filled in above. Components waiting
            // for destruction are not copied.
            if (c.get() == src.transform_ || c->pendingDestroy_) continue;
            if (!c->cloner_) {
                Log::Error("Instantiate: a component of '", src.name_, "' cannot be copied and is left out");
                continue;
            }
            std::unique_ptr<Component> copy = c->cloner_(*c);
            Component* raw = copy.get();
            map_[Key(c->id())] = raw->id();
            go->Attach(std::move(copy));
            pendingCloned_.push_back(raw);
        }
        for (const auto& child : src.children_)
            if (!child->pendingDestroy_) CloneTree(*child, go->transform_);
        return go;
    }

    void Remap(const std::vector<ObjectId*>& tracked) {
        for (ObjectId* p : tracked) {
            if (!p) continue;
            auto it = map_.find(Key(*p));
            // Handles to things outside the copied tree are not in the map and keep pointing at
            // the same target.
            if (it != map_.end()) *p = it->second;
        }
    }

    void NotifyCloned() {
        // Guarded one by one, so a component that throws is logged and the others still get their
        // call.
        for (Component* c : pendingCloned_) Lifecycle::Guard(*c, "OnCloned", [c] { c->OnCloned(); });
    }

    GameObject* root() const { return root_; }

private:
    GameObject* root_ = nullptr;
    IdMap map_;
    std::vector<Component*> pendingCloned_;
};

GameObject* Object::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    if (!original.IsAlive()) {
        Log::Error("Instantiate: the original object is destroyed");
        return nullptr;
    }
    BuildScope build;
    Cloner cloner;
    GameObject* clone = nullptr;
    try {
        std::vector<ObjectId*> tracked;
        {
            // Limited to the tree copy; the collected pointers lead into the new components and
            // are used by Remap right after.
            TrackScope track(&tracked);
            clone = cloner.CloneTree(original, parent);
        }
        cloner.Remap(tracked);
    } catch (const std::exception& e) {
        Log::Error("Instantiate: copying '", original.name_, "' failed: ", e.what());
        // The half-built tree is marked dead while the build is still open, so EndBuild skips it
        // and its components get no Awake.
        if (cloner.root()) Lifecycle::Destroy(cloner.root());
        return nullptr;
    }
    clone->name_ = original.name_ + "(Clone)";
    // The copy has the original's local values, which mean something else without its parent. For
    // an original at local x = 1 under a plain parent at x = 10, a copy without parent would sit
    // at 1 and is moved to 11.
    if (!parent || worldPositionStays) {
        clone->transform_->SetPosition(original.transform_->position());
        clone->transform_->SetRotation(original.transform_->rotation());
    }
    cloner.NotifyCloned();
    return clone;
}

GameObject* Object::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
    if (!original.IsAlive()) {
        Log::Error("Instantiate: the original object is destroyed");
        return nullptr;
    }
    // Keeps the inner Instantiate's build from being the outermost, so Awake and OnEnable run
    // after the pose is set and see the final position. OnCloned runs earlier, inside the inner
    // call.
    BuildScope build;
    GameObject* clone = Instantiate(original, parent, true);
    if (clone) clone->transform_->SetPositionAndRotation(position, rotation);
    return clone;
}

namespace {

GameObject* BuildPrefab(const Prefab& prefab, Transform* parent, const glm::vec3* position, const glm::quat* rotation) {
    BuildScope build;
    GameObject* root = GameObject::Create(prefab.name, parent);
    // Placed before the build function runs, so that code can already read the final pose. The two
    // pointers are given together or not at all.
    if (position) root->transform()->SetPositionAndRotation(*position, *rotation);
    if (prefab.build) {
        try {
            // If this throws, the error is logged and the root is still returned, with whatever
            // had been added by then.
            prefab.build(*root);
        } catch (const std::exception& e) {
            Log::Error("Instantiate: building '", prefab.name, "' failed: ", e.what());
        } catch (...) {
            Log::Error("Instantiate: building '", prefab.name, "' failed: unknown exception");
        }
    }
    return root;
}

}  // namespace

GameObject* Object::Instantiate(const Prefab& prefab, Transform* parent) {
    return BuildPrefab(prefab, parent, nullptr, nullptr);
}

GameObject* Object::Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
    return BuildPrefab(prefab, parent, &position, &rotation);
}

}  // namespace engine
