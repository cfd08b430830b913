/*
 * Fits the camera's viewport above the ad zone, again after each frame's updates so that it
 * follows changes in the zone.
 */
#include "game/core/components/AdZoneViewport.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "game/core/ServiceHooks.h"

namespace {

// The view never shrinks below this share of the screen, whatever the zone reports.
constexpr float kMaxCoveredShare = 0.8f;

}  // namespace

// A strip covering 300 of 2000 pixels gives 0.15, so the view starts at 0.15 and is 0.85 high. A
// reported 1900 would give 0.95 and is cut to 0.8. A screen without height counts as uncovered,
// which also avoids dividing by zero.
float AdZoneViewport::CoveredShare() {
    const float height = static_cast<float>(engine::Screen::height());
    if (height <= 0) return 0;
    return std::clamp(ServiceHooks::Banner().PlayCoveredTop() / height, 0.f, kMaxCoveredShare);
}

void AdZoneViewport::OnEnable() {
    Apply();
}

void AdZoneViewport::LateUpdate() {
    Apply();
}

void AdZoneViewport::Apply() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    const float covered = CoveredShare();
    camera->rect.y = covered;
    camera->rect.height = 1 - covered;
}
