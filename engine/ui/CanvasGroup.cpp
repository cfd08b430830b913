/*
 * Combines canvas group settings from the outermost ancestor down to one object, by recursion or
 * one level at a time.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroup::State CanvasGroup::ApplyTo(State s) const {
    if (!enabled()) return s;
    // Drops what was inherited: under a parent alpha of 0.5, an own alpha of 0.5 gives 0.5 instead
    // of 0.25.
    if (ignoreParentGroups) s = {};
    s.alpha *= alpha;
    s.interactable = s.interactable && interactable;
    s.blocksRaycasts = s.blocksRaycasts && blocksRaycasts;
    return s;
}

CanvasGroup::State CanvasGroup::Apply(const GameObject& go, State s) {
    for (const auto& c : go.components())
        if (const auto* g = c->As<const CanvasGroup>(); g && !c->pendingDestroyed()) s = g->ApplyTo(s);
    return s;
}

CanvasGroup::State CanvasGroup::Resolve(const GameObject& go) {
    const GameObject* parent = go.parentObject();
    return Apply(go, parent ? Resolve(*parent) : State{});
}

}  // namespace engine
