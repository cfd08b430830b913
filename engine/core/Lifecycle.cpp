/*
 * Carries out the calls a component receives from creation to destruction and keeps them paired
 * and in order. New objects gather in built_ while a build is open, then EndBuild wakes and
 * enables them; later activity changes go through Propagate down to Enable and Disable. Enable
 * also queues a behaviour for RunStarts. Destruction has two steps: marking, which makes handles
 * read null, and a tear-down that calls OnDisable and OnDestroy before the memory is freed.
 * Callbacks can re-enter this code, so state flags change before a callback runs and the loops
 * around callbacks go by index.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

namespace engine {

void Lifecycle::LogFailure(const Component& c, const char* what, const char* error) {
    // typeid on a polymorphic reference yields the concrete component type, so the line names the
    // derived class.
    Log::Error(TypeName(typeid(c)), ".", what, " on '", c.name(), "' failed: ", error);
}

void Lifecycle::CancelOwned(Object& o) {
    if (Engine* e = Engine::TryGet()) e->scheduler().StopAllOf(o, false);
}

void Lifecycle::StopDeactivatable(Object& o) {
    if (Engine* e = Engine::TryGet()) e->scheduler().StopAllOf(o, true);
}

void Lifecycle::Refresh(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c); b && b->updateScene_) b->updateScene_->Refresh(*b);
}

void Lifecycle::BeginBuild() { ++buildDepth_; }

// Pre-order walk: A with children B and C, and D under B, gives A, B, D, C. It stops at an object
// outside the batch; a batch object below such a one counts as a root of its own in EndBuild.
void Lifecycle::CollectBatch(GameObject& go, std::vector<GameObject*>& out) {
    if (!go.inBatch_ || go.pendingDestroy_) return;
    out.push_back(&go);
    for (std::size_t i = 0; i < go.children_.size(); ++i) CollectBatch(*go.children_[i], out);
}

void Lifecycle::EndBuild() {
    // Only the outermost close goes on: with two builds open, the first EndBuild takes the depth
    // from 2 to 1 and returns.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // The list is taken out first because the callbacks below may open builds of their own, which
    // must collect into an empty built_.
    auto built = std::move(built_);
    built_.clear();
    // Depth-first creation order: each batch root (in creation order) with its whole subtree.
    std::vector<GameObject*> order;
    order.reserve(built.size());
    for (auto& ref : built) {
        GameObject* go = ref.get();
        if (!go || (go->parent_ && go->parent_->inBatch_)) continue;
        CollectBatch(*go, order);
    }
    // All flags go down before the first callback; an object still marked as in the batch would be
    // skipped by OnAttached, Propagate and SetComponentEnabled when a callback touches it.
    for (auto& ref : built)
        if (GameObject* go = ref.get()) go->inBatch_ = false;
    // Handles instead of raw pointers, since a callback on one object may destroy another that is
    // still to come.
    std::vector<Ref<GameObject>> refs;
    refs.reserve(order.size());
    for (GameObject* go : order) {
        for (const auto& c : go->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->updateScene_ && go->scene_)
                go->scene_->RegisterBehaviour(b);
        refs.emplace_back(go);
    }
    for (auto& ref : refs) {
        GameObject* go = ref.get();
        // An inactive object gets no calls now; Propagate wakes it when it is first activated.
        if (!go || !go->activeInHierarchy_) continue;
        Awaken(*go);
        EnableAll(*go);
    }
}

void Lifecycle::OnCreated(GameObject& go) {
    if (!building()) return;
    go.inBatch_ = true;
    built_.emplace_back(&go);
}

void Lifecycle::OnAttached(Component& c) {
    GameObject& go = *c.gameObject_;
    // Batch objects wait for EndBuild and inactive ones for Propagate, so the component gets its
    // calls from there.
    if (go.inBatch_ || !go.activeInHierarchy_ || go.pendingDestroy_) return;
    // At run time a component added to an active object is created and enabled at once.
    if (!c.awoken_ && !RunAwake(c)) return;
    Enable(c);
}

bool Lifecycle::RunAwake(Component& c) {
    // Set before the call so that an Awake which leads back here does not run twice. An Awake that
    // throws is logged and still counts as done.
    c.awoken_ = true;
    Guard(c, "Awake", [&] { c.Awake(); });
    if (!c.pendingDestroy_) return true;
    // Remembered for TearDownComponent, which then leaves out OnDisable and OnDestroy.
    c.destroyedInAwake_ = true;
    return false;
}

// Wakes disabled components too; only OnEnable depends on enabled_. Awake may add components, so
// the size is read again each round. If Awake destroys or deactivates the object the walk stops,
// and the components not yet woken wait for the next activation.
void Lifecycle::Awaken(GameObject& go) {
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Component& c = *go.components_[i];
        if (c.awoken_ || c.pendingDestroy_) continue;
        RunAwake(c);
        if (go.pendingDestroy_ || !go.activeInHierarchy_) return;
    }
}

void Lifecycle::EnableAll(GameObject& go) {
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        if (go.pendingDestroy_ || !go.activeInHierarchy_) return;
        Enable(*go.components_[i]);
    }
}

void Lifecycle::DisableAll(GameObject& go, bool stopRoutines) {
    if (stopRoutines) StopDeactivatable(go);
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Component& c = *go.components_[i];
        Disable(c);
        // Runs after OnDisable, so what that callback started is covered as well, and also for
        // components that were already disabled.
        if (stopRoutines) StopDeactivatable(c);
    }
}

void Lifecycle::Enable(Component& c) {
    if (!c.enabled_ || c.enableCalled_ || c.pendingDestroy_) return;
    if (!c.awoken_) {
        if (!RunAwake(c)) return;
        // Awake may have switched the component or its object off.
        if (!c.enabled_ || !c.gameObject_->activeInHierarchy_) return;
    }
    // Records that OnDisable is now owed. It is set before OnEnable so that a component switching
    // itself off in there still gets its OnDisable.
    c.enableCalled_ = true;
    c.gameObject_->TouchTree();
    Refresh(c);
    Guard(c, "OnEnable", [&] { c.OnEnable(); });
    // OnEnable may have disabled the component again, hence the second look at enableCalled_.
    if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->started_ && c.enableCalled_) QueueStart(*b);
}

void Lifecycle::Disable(Component& c) {
    if (!c.enableCalled_) return;
    // Cleared first, so a nested disable from OnDisable finds nothing left to do.
    c.enableCalled_ = false;
    c.gameObject_->TouchTree();
    Refresh(c);
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

void Lifecycle::Propagate(GameObject& go, bool parentActive) {
    const bool now = parentActive && go.activeSelf_;
    // Activating a parent leaves a child with activeSelf_ false at true && false = false. Nothing
    // changed for that child, so neither it nor its subtree is visited further.
    if (now == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = now;
    go.TouchTree();
    const bool calls = !go.inBatch_ && !go.pendingDestroy_;
    if (calls) {
        if (now) {
            Awaken(go);
            EnableAll(go);
        } else {
            DisableAll(go, true);
        }
    }
    // A callback above may have flipped this object again; its own call has handled the children then.
    if (go.activeInHierarchy_ != now) return;
    // The parent's state is read anew for each child, because a child's callback may flip the
    // parent during the loop.
    for (std::size_t i = 0; i < go.children_.size(); ++i) Propagate(*go.children_[i], go.activeInHierarchy_);
}

// For switching on, enabled_ must already be true, or Enable returns at once. On an inactive
// object nothing happens here; EnableAll reads enabled_ when the object is activated.
void Lifecycle::SetComponentEnabled(Component& c, bool on) {
    GameObject* go = c.gameObject_;
    if (!go || go->inBatch_ || !go->activeInHierarchy_ || c.pendingDestroy_) return;
    if (on)
        Enable(c);
    else
        Disable(c);
}

// First step of destruction for a whole subtree: handles go null and owned routines are cancelled,
// while OnDisable and OnDestroy wait for TearDown.
void Lifecycle::MarkTree(GameObject& go) {
    go.pendingDestroy_ = true;
    ObjectRegistry::MarkDead(go.id());
    CancelOwned(go);
    for (auto& c : go.components_) {
        c->pendingDestroy_ = true;
        ObjectRegistry::MarkDead(c->id());
        Refresh(*c);
        CancelOwned(*c);
    }
    for (auto& child : go.children_) MarkTree(*child);
}

void Lifecycle::Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        MarkTree(*go);
        go->TouchTree();
        // Only the top object is queued; TearDown and DeleteObject reach its descendants through
        // children_.
        pendingObjects_.push_back(go);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroy: a Transform cannot be destroyed on its own; destroy its object '", c->name(), "'");
            return;
        }
        c->pendingDestroy_ = true;
        ObjectRegistry::MarkDead(c->id());
        if (c->gameObject_) c->gameObject_->TouchTree();
        Refresh(*c);
        CancelOwned(*c);
        pendingComponents_.push_back(c);
        return;
    }
    // Other objects (assets) only stop resolving; their owner frees them.
    ObjectRegistry::MarkDead(object->id());
    CancelOwned(*object);
}

void Lifecycle::DestroyImmediate(Object* object) {
    if (!object) return;
    // Inside a callback the caller's frame may still be walking this object: tear it down at the end
    // of the phase instead. Handles read null at once either way.
    if (inCallback()) {
        Destroy(object);
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // An object already waiting for the flush is not marked again but is finished now, and
        // DeleteObject takes it off the pending list.
        if (!go->pendingDestroy_) MarkTree(*go);
        go->TouchTree();
        TearDown(*go);
        DeleteObject(*go);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("DestroyImmediate: a Transform cannot be destroyed on its own; destroy its object '", c->name(),
                       "'");
            return;
        }
        if (!c->pendingDestroy_) {
            c->pendingDestroy_ = true;
            ObjectRegistry::MarkDead(c->id());
            if (c->gameObject_) c->gameObject_->TouchTree();
            Refresh(*c);
            CancelOwned(*c);
        }
        TearDownComponent(*c);
        DeleteComponent(*c);
        return;
    }
    ObjectRegistry::MarkDead(object->id());
    CancelOwned(*object);
}

void Lifecycle::TearDownComponent(Component& c) {
    if (c.destroyedInAwake_) {
        c.enableCalled_ = false;
        Refresh(c);
        return;
    }
    Disable(c);
    // A component that was never woken, for example on an object that was never active, gets no
    // OnDestroy.
    if (c.awoken_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
}

void Lifecycle::TearDown(GameObject& go) {
    for (std::size_t i = 0; i < go.children_.size(); ++i) TearDown(*go.children_[i]);
    for (std::size_t i = 0; i < go.components_.size(); ++i) TearDownComponent(*go.components_[i]);
}

void Lifecycle::DeleteComponent(Component& c) {
    std::erase(pendingComponents_, &c);
    GameObject* go = c.gameObject_;
    auto* b = c.As<Behaviour>();
    if (b && b->updateScene_) b->updateScene_->UnregisterBehaviour(b);
    auto it = std::find_if(go->components_.begin(), go->components_.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != go->components_.end()) {
        // The counters are settled while the behaviour still exists; erasing its entry below frees
        // it.
        if (b && b->hearsVisibility_) --go->visibilityListeners_;
        if (b) ++GameObject::behaviourChanges_;
        go->components_.erase(it);
        go->TouchTree();
    }
}

void Lifecycle::DeleteObject(GameObject& go) {
    // Unhook the subtree from the frame loop and the pending lists before the memory goes.
    std::vector<GameObject*> stack{&go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // A child destroyed on its own earlier has its own entry in the list, which would dangle
        // once this tree is freed.
        if (g->pendingDestroy_) std::erase(pendingObjects_, g);
        for (auto& c : g->components_) {
            if (c->pendingDestroy_) std::erase(pendingComponents_, c.get());
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->updateScene_) b->updateScene_->UnregisterBehaviour(b);
        }
        for (auto& child : g->children_) stack.push_back(child.get());
    }
    std::unique_ptr<GameObject> owned;
    if (go.parent_) {
        auto& siblings = go.parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &go; });
        if (it != siblings.end()) {
            // Ownership moves out before the entry is erased, so the destructors run only at the
            // reset below, with the sibling list already consistent.
            owned = std::move(*it);
            siblings.erase(it);
            go.parent_->TouchTree();
        }
    } else if (go.scene_) {
        owned = go.scene_->TakeRoot(&go);
    }
    owned.reset();
}

// Each round takes the front entry again, because OnDisable and OnDestroy may queue further
// destroys, which are handled in this same flush. The Delete functions remove the entry they
// finish, and that is what lets the loop end. Waiting components go before waiting objects.
void Lifecycle::FlushDestroys() {
    while (!pendingComponents_.empty() || !pendingObjects_.empty()) {
        if (!pendingComponents_.empty()) {
            Component* c = pendingComponents_.front();
            TearDownComponent(*c);
            DeleteComponent(*c);
            continue;
        }
        GameObject* go = pendingObjects_.front();
        TearDown(*go);
        DeleteObject(*go);
    }
}

// Works at once even inside a callback, where DestroyImmediate would only queue the object.
void Lifecycle::DestroyTree(GameObject& go) {
    if (!go.pendingDestroy_) MarkTree(go);
    go.TouchTree();
    TearDown(go);
    DeleteObject(go);
}

void Lifecycle::QueueStart(Behaviour& b) {
    if (b.startQueued_) return;
    b.startQueued_ = true;
    startQueue_.emplace_back(&b);
}

void Lifecycle::RunStarts() {
    // Start may enable other behaviours; those are appended to the queue and started in this same
    // run.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i].get();
        if (!b) continue;
        // Cleared before the enabled check, so a behaviour dropped here because it is disabled can
        // be queued again by its next Enable.
        b->startQueued_ = false;
        if (b->started_ || !b->enableCalled_) continue;
        b->started_ = true;
        Guard(*b, "Start", [&] { b->Start(); });
        Refresh(*b);  // after Start: it joins the passes from the next one on
    }
    startQueue_.clear();
}

// Forgets pending work without making calls or freeing objects. No CallbackScope may be open,
// since its destructor would take the depth to -1.
void Lifecycle::Reset() {
    callbackDepth_ = 0;
    buildDepth_ = 0;
    built_.clear();
    pendingObjects_.clear();
    pendingComponents_.clear();
    startQueue_.clear();
}

}  // namespace engine
