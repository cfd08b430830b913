#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/CanvasCache.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Canvas;
class GameObject;

// The running engine's canvases: their drawing and touch order, the layout pass before drawing, and
// the search for raycast targets under a screen point.
class CanvasSystem : public EngineSystem {
public:
    // Before the renderer, which draws what this pass leaves.
    static constexpr int kOrder = -1000;
    int order() const override { return kOrder; }
    void OnRender() override { UpdateCanvases(); }

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);

    // Enabled root canvases, bottom first: world-space canvases, then screen-space ones by ascending
    // sortingOrder (equal orders: the one enabled later is higher).
    std::vector<Canvas*> rootCanvases() const;

    // Layout groups and fitters (widths, then heights) and element Transforms, for the canvases where
    // something the layout reads changed; then selectable visuals.
    void UpdateCanvases();

    // Every raycast target under the point, topmost first, across all canvases of all scenes.
    // Masks clip, canvas groups that do not block raycasts let the point through.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    bool IsPointOverUI(Vector2 screenPoint) const { return !RaycastAll(screenPoint).empty(); }

private:
    struct Entry {
        Ref<Canvas> canvas;
        // Reached from const lookups, which bring it up to date with the tree first.
        std::unique_ptr<CanvasCache> cache;
    };
    std::vector<Entry*> rootEntries() const;
    static void LayOut(const Canvas& canvas, CanvasCache& cache);

    std::vector<Entry> canvases_;
    std::uint64_t enables_ = 0;
};

}  // namespace engine
