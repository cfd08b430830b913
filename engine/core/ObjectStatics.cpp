#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

std::uint64_t Key(ObjectId id) { return (std::uint64_t(id.index) << 32) | id.generation; }

using IdMap = std::unordered_map<std::uint64_t, ObjectId>;

}  // namespace

void Object::Destroy(Object* object, double delaySeconds) {
    if (!object || !object->IsAlive()) return;
    if (delaySeconds > 0) {
        if (Engine* e = Engine::TryGet()) {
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
    GameObject* root = object->transform()->root()->gameObject();
    Scene& persistent = SceneManager::persistentScene();
    if (root->scene_ == &persistent) return;
    auto owned = root->scene_->TakeRoot(root);
    if (!owned) return;
    persistent.AddRoot(std::move(owned));
    GameObject::MoveToScene(*root, &persistent);
}

class Cloner {
public:
    GameObject* CloneTree(const GameObject& src, Transform* parent) {
        GameObject* go = GameObject::Create(src.name_, parent);
        map_[Key(src.id())] = go->id();
        map_[Key(src.transform_->id())] = go->transform_->id();
        go->tag_ = src.tag_;
        go->layer_ = src.layer_;
        go->activeSelf_ = src.activeSelf_;
        go->activeInHierarchy_ = (parent ? parent->gameObject()->activeInHierarchy_ : true) && src.activeSelf_;
        go->transform_->SetLocalPosition(src.transform_->localPosition());
        go->transform_->SetLocalRotation(src.transform_->localRotation());
        go->transform_->SetLocalScale(src.transform_->localScale());
        for (const auto& c : src.components_) {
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
            if (it != map_.end()) *p = it->second;
        }
    }

    void NotifyCloned() {
        for (Component* c : pendingCloned_) c->OnCloned();
    }

private:
    IdMap map_;
    std::vector<Component*> pendingCloned_;
};

GameObject* Object::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    if (!original.IsAlive()) {
        Log::Error("Instantiate: the original object is destroyed");
        return nullptr;
    }
    Lifecycle::BeginBuild();
    std::vector<ObjectId*> tracked;
    detail::CloneSession::tracked = &tracked;
    Cloner cloner;
    GameObject* clone = cloner.CloneTree(original, parent);
    detail::CloneSession::tracked = nullptr;
    cloner.Remap(tracked);
    clone->name_ = original.name_ + "(Clone)";
    if (!parent || worldPositionStays) {
        clone->transform_->SetPosition(original.transform_->position());
        clone->transform_->SetRotation(original.transform_->rotation());
    }
    cloner.NotifyCloned();
    Lifecycle::EndBuild();
    return clone;
}

GameObject* Object::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
    if (!original.IsAlive()) {
        Log::Error("Instantiate: the original object is destroyed");
        return nullptr;
    }
    Lifecycle::BeginBuild();
    GameObject* clone = Instantiate(original, parent, true);
    clone->transform_->SetPositionAndRotation(position, rotation);
    Lifecycle::EndBuild();
    return clone;
}

GameObject* Object::Instantiate(const Prefab& prefab, Transform* parent) {
    Lifecycle::BeginBuild();
    GameObject* root = GameObject::Create(prefab.name, parent);
    if (prefab.build) {
        try {
            prefab.build(*root);
        } catch (const std::exception& e) {
            Log::Error("Instantiate: building '", prefab.name, "' failed: ", e.what());
        }
    }
    Lifecycle::EndBuild();
    return root;
}

GameObject* Object::Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
    Lifecycle::BeginBuild();
    GameObject* root = GameObject::Create(prefab.name, parent);
    root->transform_->SetPositionAndRotation(position, rotation);
    if (prefab.build) {
        try {
            prefab.build(*root);
        } catch (const std::exception& e) {
            Log::Error("Instantiate: building '", prefab.name, "' failed: ", e.what());
        }
    }
    Lifecycle::EndBuild();
    return root;
}

}  // namespace engine
