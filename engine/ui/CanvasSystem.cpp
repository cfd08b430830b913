#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

bool Hidden(const GameObject& go) { return !go.activeInHierarchy() || go.pendingDestroy(); }

bool Clips(const GameObject& go) {
    for (const Mask* m : go.GetComponents<Mask>())
        if (m->isActiveAndEnabled()) return true;
    for (const RectMask* m : go.GetComponents<RectMask>())
        if (m->isActiveAndEnabled()) return true;
    return false;
}

void Preorder(GameObject& go, std::vector<GameObject*>& out) {
    if (Hidden(go)) return;
    out.push_back(&go);
    for (std::size_t i = 0; i < go.children().size(); ++i) Preorder(*go.children()[i], out);
}

struct Caster {
    Vector2 point;
    const Canvas* canvas;
    Camera* camera;
    std::vector<RaycastResult>* out;

    void Visit(const GameObject& go, CanvasGroup::State state) const {
        if (Hidden(go)) return;
        if (const Canvas* nested = go.GetComponent<Canvas>(); nested && !nested->enabled()) return;
        state = CanvasGroup::Apply(go, state);
        const RectTransform* rt = go.GetComponent<RectTransform>();
        if (rt && Clips(go) && !rt->ContainsScreenPoint(point)) return;
        if (state.blocksRaycasts)
            for (Graphic* g : go.GetComponents<Graphic>())
                if (g->raycastTarget && g->isActiveAndEnabled() && g->Raycast(point)) {
                    out->push_back({const_cast<GameObject*>(&go), g, const_cast<Canvas*>(canvas), camera, point});
                    break;
                }
        for (std::size_t i = 0; i < go.children().size(); ++i) Visit(*go.children()[i], state);
    }
};

}  // namespace

void CanvasSystem::Register(Canvas* canvas) {
    canvas->enableOrder_ = ++enables_;
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& r) { return !r || r.get() == canvas; });
    canvases_.emplace_back(canvas);
}

void CanvasSystem::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& r) { return !r || r.get() == canvas; });
}

std::vector<Canvas*> CanvasSystem::rootCanvases() const {
    std::vector<Canvas*> out;
    for (const auto& r : canvases_)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        const bool aScreen = a->renderMode == RenderMode::ScreenSpaceOverlay;
        const bool bScreen = b->renderMode == RenderMode::ScreenSpaceOverlay;
        if (aScreen != bScreen) return !aScreen;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableOrder() < b->enableOrder();
    });
    return out;
}

void CanvasSystem::UpdateCanvases() {
    std::vector<GameObject*> nodes;
    for (Canvas* canvas : rootCanvases()) {
        nodes.clear();
        canvas->FitToScreen();
        Preorder(*canvas->gameObject(), nodes);
        for (int axis = 0; axis < 2; ++axis) {
            for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
                for (LayoutGroup* g : (*it)->GetComponents<LayoutGroup>())
                    if (g->isActiveAndEnabled()) g->CalculateLayout(axis);
            for (GameObject* go : nodes) {
                for (ContentSizeFitter* f : go->GetComponents<ContentSizeFitter>())
                    if (f->isActiveAndEnabled()) f->SetLayout(axis);
                for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
                    if (g->isActiveAndEnabled()) g->SetLayout(axis);
            }
        }
        for (GameObject* go : nodes) {
            if (const RectTransform* rt = go->GetComponent<RectTransform>()) rt->Sync();
            for (Selectable* s : go->GetComponents<Selectable>())
                if (s->isActiveAndEnabled()) s->RefreshVisual();
        }
    }
}

std::vector<RaycastResult> CanvasSystem::RaycastAll(Vector2 point) const {
    std::vector<RaycastResult> all;
    const auto canvases = rootCanvases();
    // Top canvas first; within a canvas the last drawn is on top.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<RaycastResult> hits;
        Caster caster{point, *it, (*it)->eventCamera(), &hits};
        if ((*it)->renderMode == RenderMode::WorldSpace && !caster.camera) continue;
        caster.Visit(*(*it)->gameObject(), {});
        all.insert(all.end(), hits.rbegin(), hits.rend());
    }
    return all;
}

}  // namespace engine
