#include "engine/core/GameObject.h"

#include <cstddef>
#include <memory_resource>

#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
std::uint64_t g_nextComponentOrder = 1;
std::uint64_t g_treeChanges = 0;
}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (parent && parent->gameObject()) {
        GameObject* p = parent->gameObject();
        auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
        GameObject* go = owned.get();
        go->scene_ = p->scene_;
        go->parent_ = p;
        go->activeInHierarchy_ = p->activeInHierarchy_;
        p->children_.push_back(std::move(owned));
        p->TouchTree();
        go->transform_ = go->AddComponent<Transform>();
        Lifecycle::OnCreated(*go);
        return go;
    }
    Scene* scene = SceneManager::GetActiveScene();
    return Create(std::move(name), *scene);
}

GameObject* GameObject::Create(std::string name, Scene& scene) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->scene_ = &scene;
    scene.AddRoot(std::move(owned));
    go->transform_ = go->AddComponent<Transform>();
    Lifecycle::OnCreated(*go);
    return go;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("GameObject '", name_, "': layer ", layer, " is outside 0..31; kept ", layer_);
        return;
    }
    if (layer_ != layer) ++layerChanges_;
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Lifecycle::Propagate(*this, parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->order_ = g_nextComponentOrder++;
    components_.push_back(std::move(c));
    TouchTree();
    // Objects of an open build join the frame loop at the build's end, in depth-first order.
    auto* b = raw->As<Behaviour>();
    if (b) ++behaviourChanges_;
    if (b && b->hearsVisibility_) ++visibilityListeners_;
    if (b && scene_ && !inBatch_) scene_->RegisterBehaviour(b);
    Lifecycle::OnAttached(*raw);
}

void GameObject::TouchTree() {
    const std::uint64_t v = ++g_treeChanges;
    for (GameObject* g = this; g; g = g->parent_) g->treeVersion_ = v;
}

void GameObject::MoveToScene(GameObject& go, Scene* scene) {
    // Every object of the tree moves, pending-destroy ones included: they still hold frame-loop slots.
    if (go.scene_ != scene) {
        for (const auto& c : go.components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->updateScene_) {
                b->updateScene_->UnregisterBehaviour(b);
                scene->RegisterBehaviour(b);
            }
        go.scene_ = scene;
    }
    for (const auto& child : go.children_) MoveToScene(*child, scene);
}

void GameObject::Walk(const std::function<bool(const GameObject&)>& fn, bool includeInactive) const {
    WalkImpl(fn, includeInactive);
}

bool GameObject::WalkImpl(const std::function<bool(const GameObject&)>& fn, bool includeInactive) const {
    if (pendingDestroy_) return true;
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!fn(*this)) return false;
    // Index loop: fn may add children.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->WalkImpl(fn, includeInactive)) return false;
    return true;
}

// Left to the process at exit: components may outlive every other static. Synchronised, although
// components belong to the main thread: a stray one made elsewhere must not corrupt the pool. The
// address sanitizer build uses the plain heap, so that it still sees stale component pointers.
#if defined(__SANITIZE_ADDRESS__)
void* Component::operator new(std::size_t size) { return ::operator new(size); }
void Component::operator delete(void* p, std::size_t size) noexcept { ::operator delete(p, size); }
#else
namespace {
std::pmr::memory_resource& ComponentPool() {
    static auto* pool = new std::pmr::synchronized_pool_resource();
    return *pool;
}
}  // namespace
void* Component::operator new(std::size_t size) { return ComponentPool().allocate(size, alignof(std::max_align_t)); }
void Component::operator delete(void* p, std::size_t size) noexcept {
    ComponentPool().deallocate(p, size, alignof(std::max_align_t));
}
#endif

// Component members that need GameObject.
Component::Component(const Component& other)
    : Object(), cloner_(other.cloner_), typeId_(other.typeId_), enabled_(other.enabled_) {}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

const std::string& Component::tag() const {
    static const std::string empty;
    return gameObject_ ? gameObject_->tag() : empty;
}

bool Component::CompareTag(const std::string& t) const { return gameObject_ && gameObject_->CompareTag(t); }

bool Component::isActiveAndEnabledOrInert() const {
    // Also true before the component's own Awake has run, so that a manager is found from another
    // object's Awake during the same load.
    return !pendingDestroy_ && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    Lifecycle::SetComponentEnabled(*this, on);
}

}  // namespace engine
