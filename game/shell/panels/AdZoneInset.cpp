/*
 * Raises the root's bottom edge by what the ad zone covers, once on enabling and then in each
 * LateUpdate, and writes the offset only when the value changes.
 */
#include "game/shell/panels/AdZoneInset.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/services/ads/MrecBannerController.h"

void AdZoneInset::OnEnable() {
    Apply();
}

void AdZoneInset::LateUpdate() {
    Apply();
}

void AdZoneInset::Apply() {
    auto* root = GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = root ? root->canvas() : nullptr;
    if (!canvas) return;
    const engine::Canvas* screen = canvas->rootCanvas();
    const float pixelsPerUnit = screen->scaleFactor();
    const MrecBannerController* zone = MrecBannerController::I();
    float covered = 0;
    // Pixels become canvas units: 300 pixels at a scale of 1.5 give 200.
    if (zone && pixelsPerUnit > 0)
        covered = (_follow == Follow::Play ? zone->PlayCoveredTop() : zone->ReservedTop()) / pixelsPerUnit;
    // Never more than most of the screen, whatever the zone says.
    covered = std::clamp(covered, 0.f, 0.8f * screen->screenSize().y);
    // _inset starts at -1, which the clamped value cannot equal, so the first pass writes the
    // offset even when it is 0.
    if (covered == _inset) return;
    _inset = covered;
    root->SetOffsetMin({root->offsetMin().x, covered});
}
