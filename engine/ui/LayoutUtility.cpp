/*
 * Finds the size an element asks for by polling the active, enabled ILayoutElement components on
 * its object. Each size query passes its own getter to one shared search, and the preferred size
 * is then raised to the minimum. The ignore flag is read separately, from LayoutElement components
 * alone.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A negative answer counts as no opinion. The highest priority wins, and equal priorities take the
// larger value: 50 at priority 0 with 30 and 40 at priority 1 gives 40.
template <class Get>
float Property(const RectTransform& rt, Get get) {
    float value = 0;
    int best = -1000000;
    for (const auto& c : rt.gameObject()->components()) {
        if (!c->isActiveAndEnabled()) continue;
        const auto* e = c->As<const ILayoutElement>();
        if (!e) continue;
        const float v = get(*e);
        if (v < 0) continue;
        const int p = e->layoutPriority();
        if (p > best) {
            best = p;
            value = v;
        } else if (p == best) {
            value = std::max(value, v);
        }
    }
    return value;
}

}  // namespace

namespace LayoutUtility {

float GetMinSize(const RectTransform& rt, int axis) {
    return Property(rt, [axis](const ILayoutElement& e) { return e.layoutMinSize(axis); });
}

float GetPreferredSize(const RectTransform& rt, int axis) {
    return std::max(GetMinSize(rt, axis), Property(rt, [axis](const ILayoutElement& e) { return e.layoutPreferredSize(axis); }));
}

float GetFlexibleSize(const RectTransform& rt, int axis) {
    return Property(rt, [axis](const ILayoutElement& e) { return e.layoutFlexibleSize(axis); });
}

bool IgnoresLayout(const RectTransform& rt) {
    for (const LayoutElement* e : rt.gameObject()->GetComponents<LayoutElement>())
        if (e->isActiveAndEnabled() && e->ignoreLayout) return true;
    return false;
}

}  // namespace LayoutUtility

}  // namespace engine
