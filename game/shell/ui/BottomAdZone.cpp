/*
 * Turns the ad rectangle's height from pixels into canvas units and adds 150: on a 1080 x 1920
 * screen, 600 pixels give 600 + 150 = 750.
 */
#include "game/shell/ui/BottomAdZone.h"

#include "engine/core/Screen.h"
#include "game/services/AdsManager.h"

float BottomAdZone::CanvasHeight() {
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    // A screen without a size yet counts as 1080 x 1920.
    return w > 0 && h > 0 ? 1080.f * h / w : 1920.f;
}

float BottomAdZone::Height() {
    const AdsManager* ads = AdsManager::Instance();
    const float h = static_cast<float>(engine::Screen::height());
    if (!ads || h <= 0) return 0;
    return ads->GetMRecPixelSize().y * CanvasHeight() / h + 150;
}
