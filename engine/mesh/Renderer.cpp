/*
 * Makes private material copies on demand, keeps the renderer registered with the RendererSystem
 * while enabled, and turns visibility changes into messages. Copies replace the originals inside
 * materials_, while ownInstances_ remembers their ids so that a second request does not copy
 * again. RendererSystem drives SetVisible from its per-frame pass.
 */
#include "engine/mesh/Renderer.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/mesh/RendererSystem.h"

namespace engine {

// Leaves out ownInstances_ and the visibility flags. The new renderer shares even the source's
// private materials but does not own them, so its first material() call makes a fresh copy.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows),
      sortingOrder(other.sortingOrder),
      materials_(other.materials_),
      block_(other.block_) {}

void Renderer::SetSharedMaterial(MaterialPtr m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_.front() = std::move(m);
}

bool Renderer::OwnsInstance(const Material* m) const {
    return m && std::find(ownInstances_.begin(), ownInstances_.end(), m->id()) != ownInstances_.end();
}

MaterialPtr Renderer::OwnInstance(std::size_t slot) {
    MaterialPtr& m = materials_[slot];
    // A null slot stays null. The slot index must lie within materials_; the callers check that.
    if (!m || OwnsInstance(m.get())) return m;
    m = Material::Instantiate(*m);
    // Forget instances that were replaced since.
    std::erase_if(ownInstances_, [this](ObjectId id) {
        return std::none_of(materials_.begin(), materials_.end(),
                            [id](const MaterialPtr& x) { return x && x->id() == id; });
    });
    ownInstances_.push_back(m->id());
    return m;
}

MaterialPtr Renderer::material() {
    if (materials_.empty()) return nullptr;
    return OwnInstance(0);
}

const std::vector<MaterialPtr>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) OwnInstance(i);
    return materials_;
}

void Renderer::OnEnable() {
    if (Engine* e = Engine::TryGet()) e->Service<RendererSystem>().Register(this);
}

void Renderer::OnDisable() {
    if (Engine* e = Engine::TryGet())
        if (auto* sys = e->FindService<RendererSystem>()) sys->Unregister(this);
    GameObject* go = gameObject();
    // The object hears that it became invisible only if it lives on. When it is being destroyed,
    // just the flag is cleared.
    if (visible_ && go && !go->pendingDestroy()) SetVisible(false);
    visible_ = false;
}

bool Renderer::isVisible() const {
    if (!visibilityAsked_) {
        // From now on CollectTested includes this renderer, so later calls return the answer of
        // the latest pass.
        visibilityAsked_ = true;
        if (Engine* e = Engine::TryGet(); e && isActiveAndEnabled())
            visible_ = RendererSystem::Seen(*this, RendererSystem::CameraViews());
    }
    return visible_;
}

void Renderer::SetVisible(bool visible) {
    if (visible_ == visible) return;
    // Set before the callbacks run, so they read the new state and a nested call with the same
    // value returns at once.
    visible_ = visible;
    GameObject* go = gameObject();
    if (!go) return;
    // A snapshot: a callback may add or remove components.
    std::vector<Ref<Behaviour>> targets;
    for (Behaviour* b : go->GetComponents<Behaviour>()) targets.emplace_back(b);
    for (const auto& ref : targets) {
        // An earlier callback may have destroyed or disabled this one, so each is checked just
        // before its call.
        Behaviour* b = ref.get();
        if (!b || !b->isActiveAndEnabled()) continue;
        if (visible)
            Lifecycle::Guard(*b, "OnBecameVisible", [b] { b->OnBecameVisible(); });
        else
            Lifecycle::Guard(*b, "OnBecameInvisible", [b] { b->OnBecameInvisible(); });
    }
}

}  // namespace engine
