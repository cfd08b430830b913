#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroup::State CanvasGroup::Apply(const GameObject& go, State s) {
    for (const CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        if (g->ignoreParentGroups) s = {};
        s.alpha *= g->alpha;
        s.interactable = s.interactable && g->interactable;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    }
    return s;
}

CanvasGroup::State CanvasGroup::Resolve(const GameObject& go) {
    std::vector<const GameObject*> chain;
    for (const GameObject* g = &go; g; g = g->parentObject()) chain.push_back(g);
    State s;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = Apply(**it, s);
    return s;
}

}  // namespace engine
