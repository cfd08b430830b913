/*
 * Each late frame, measures how far the ad zone reaches above the panel's bottom edge and raises
 * all listed controls by one common lift. Awake records the built heights and the lift is added to
 * those, so it never adds up. _baseY matches _lifted by index, so the list must not change after
 * Awake.
 */
#include "game/shell/panels/AdZoneClearance.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "game/services/ads/MrecBannerController.h"

void AdZoneClearance::Awake() {
    _baseY.clear();
    _clearFrom = std::numeric_limits<float>::max();
    for (const auto& ref : _lifted) {
        const engine::RectTransform* rect = ref.get();
        _baseY.push_back(rect ? rect->anchoredPosition().y : 0.f);
        // A control's bottom edge is its anchored y plus the rect's own y: 150 with a rect from
        // -50 gives 100.
        if (rect) _clearFrom = std::min(_clearFrom, rect->anchoredPosition().y + rect->rect().y);
    }
    if (_lifted.empty()) _clearFrom = 0;
}

void AdZoneClearance::LateUpdate() {
    const MrecBannerController* zone = MrecBannerController::I();
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    const float pixelsPerUnit = canvas ? canvas->rootCanvas()->scaleFactor() : 1.f;
    // From the panel's own bottom edge, which may already stand above the zone.
    const auto* panel = GetComponent<engine::RectTransform>();
    const float top = zone ? zone->ReservedTop() : 0.f;
    const float bottom = panel ? panel->screenRect().yMin() : 0.f;
    const float covered = top > bottom && pixelsPerUnit > 0 ? (top - bottom) / pixelsPerUnit : 0.f;
    // With 250 units covered and the lowest control at 100, the lift is 250 + 30 - 100 = 180. With
    // 50 covered the sum is -20, so nothing moves.
    const float lift = covered > 0 ? std::max(0.f, covered + kMargin - _clearFrom) : 0.f;
    if (lift == _lift) return;
    _lift = lift;
    for (std::size_t i = 0; i < _lifted.size(); ++i)
        if (engine::RectTransform* rect = _lifted[i].get()) rect->SetAnchoredPositionY(_baseY[i] + lift);
}
