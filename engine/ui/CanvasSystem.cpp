/*
 * Keeps the enabled canvases with a cache for each, lays out the root ones before drawing and
 * finds the graphics under a screen point. Both jobs walk the roots in the order of rootEntries,
 * and raycasting goes through it backwards to start at the top. Each refreshes a cache before
 * reading its nodes, since those hold raw pointers into the tree.
 */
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

bool Clips(const CanvasCache& cache, const CanvasCache::Node& n) {
    for (const Component* m : cache.masks(n))
        if (m->isActiveAndEnabled()) return true;
    return false;
}

}  // namespace

void CanvasSystem::Register(Canvas* canvas) {
    canvas->enableOrder_ = ++enables_;
    // Registering again moves the canvas to the end with an empty cache; entries whose canvas is
    // gone are swept out on the way.
    std::erase_if(canvases_, [canvas](const Entry& e) { return !e.canvas || e.canvas.get() == canvas; });
    canvases_.push_back({Ref<Canvas>(canvas), std::make_unique<CanvasCache>()});
}

void CanvasSystem::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Entry& e) { return !e.canvas || e.canvas.get() == canvas; });
}

std::vector<CanvasSystem::Entry*> CanvasSystem::rootEntries() const {
    std::vector<Entry*> out;
    for (const Entry& e : canvases_)
        if (Canvas* c = e.canvas.get(); c && c->isActiveAndEnabled() && c->isRootCanvas())
            out.push_back(const_cast<Entry*>(&e));
    std::sort(out.begin(), out.end(), [](const Entry* ea, const Entry* eb) {
        const Canvas* a = ea->canvas.get();
        const Canvas* b = eb->canvas.get();
        const bool aScreen = a->renderMode == RenderMode::ScreenSpaceOverlay;
        const bool bScreen = b->renderMode == RenderMode::ScreenSpaceOverlay;
        // World-space canvases sort first, hence below every screen-space one whatever their
        // sortingOrder.
        if (aScreen != bScreen) return !aScreen;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableOrder() < b->enableOrder();
    });
    return out;
}

std::vector<Canvas*> CanvasSystem::rootCanvases() const {
    std::vector<Canvas*> out;
    for (const Entry* e : rootEntries()) out.push_back(e->canvas.get());
    return out;
}

void CanvasSystem::LayOut(const Canvas& canvas, CanvasCache& cache) {
    const auto& nodes = cache.nodes();
    const std::uint64_t before = RectTransform::changeStamp();
    // Widths are settled completely before heights are calculated, so a height that depends on a
    // width reads the new one.
    for (int axis = 0; axis < 2; ++axis) {
        // Reverse pre-order visits children before their parents, so a group calculates from
        // nested groups that are already done.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            for (LayoutGroup* g : cache.layoutGroups(*it))
                if (g->isActiveAndEnabled()) g->CalculateLayout(axis);
        // Sizes are then handed down, parents first. On one element the fitter goes before the
        // group, so the group arranges its children within the fitted size.
        for (const auto& n : nodes) {
            for (ContentSizeFitter* f : cache.fitters(n))
                if (f->isActiveAndEnabled()) f->SetLayout(axis);
            for (LayoutGroup* g : cache.layoutGroups(n))
                if (g->isActiveAndEnabled()) g->SetLayout(axis);
        }
    }
    // Top-down, each element inside its parent's box as just placed.
    std::vector<Rect> boxes(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto& n = nodes[i];
        if (!n.rt) continue;
        if (n.parent < 0) {
            n.rt->Sync();
            boxes[i] = n.rt->rect();
            continue;
        }
        const auto parent = static_cast<std::size_t>(n.parent);
        // A parent's index is lower than its child's, so its box is already filled in. A parent
        // without a RectTransform has no box to offer, and null is passed.
        boxes[i] = n.rt->SyncIn(nodes[parent].rt ? &boxes[parent] : nullptr);
    }
    // An equal stamp means that the pass moved nothing, which is what allows the next one to be
    // skipped.
    cache.LaidOut(canvas, RectTransform::changeStamp() == before);
}

void CanvasSystem::UpdateCanvases() {
    for (Entry* e : rootEntries()) {
        const Canvas& canvas = *e->canvas;
        canvas.FitToScreen();
        CanvasCache& cache = *e->cache;
        // A rebuilt cache is laid out without asking NeedsLayout.
        if (cache.Refresh(canvas) || cache.NeedsLayout(canvas)) LayOut(canvas, cache);
        // Runs even when the layout was skipped.
        for (Selectable* s : cache.selectables())
            if (s->isActiveAndEnabled()) s->RefreshVisual();
    }
}

std::vector<RaycastResult> CanvasSystem::RaycastAll(Vector2 point) const {
    std::vector<RaycastResult> all;
    const auto entries = rootEntries();
    std::vector<CanvasGroup::State> states;
    // Top canvas first; within a canvas the last drawn is on top.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        Canvas* canvas = (*it)->canvas.get();
        Camera* camera = canvas->eventCamera();
        if (canvas->renderMode == RenderMode::WorldSpace && !camera) continue;
        CanvasCache& cache = *(*it)->cache;
        // The tree may have changed since the last update, so the node list is renewed here; no
        // layout is run.
        cache.Refresh(*canvas);
        const auto& nodes = cache.nodes();
        states.assign(nodes.size(), {});
        const std::size_t first = all.size();
        for (std::size_t i = 0; i < nodes.size();) {
            const auto& n = nodes[i];
            if (n.canvas && !n.canvas->enabled()) {
                // Jumps past the whole subtree, which is why the loop header has no increment.
                i = static_cast<std::size_t>(n.end);
                continue;
            }
            CanvasGroup::State state =
                n.parent < 0 ? CanvasGroup::State{} : states[static_cast<std::size_t>(n.parent)];
            // Starts from the parent's finished state, available because of pre-order, so no
            // element has to climb its ancestors.
            for (const CanvasGroup* g : cache.canvasGroups(n)) state = g->ApplyTo(state);
            states[i] = state;
            if (n.rt && Clips(cache, n) && !n.rt->ContainsScreenPoint(point)) {
                i = static_cast<std::size_t>(n.end);
                continue;
            }
            // Only this element's graphics are passed over, not its subtree: a group further down
            // that ignores its parents can block touches again.
            if (state.blocksRaycasts)
                for (Graphic* g : cache.graphics(n))
                    if (g->raycastTarget && g->isActiveAndEnabled() && g->Raycast(point)) {
                        all.push_back({n.go, g, canvas, camera, point});
                        // One hit per element is enough, even if several of its graphics contain
                        // the point.
                        break;
                    }
            ++i;
        }
        // Hits were gathered in drawing order, so A, B, C becomes C, B, A. Starting at first
        // leaves the hits of higher canvases in front.
        std::reverse(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
    }
    return all;
}

}  // namespace engine
