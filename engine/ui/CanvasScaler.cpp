/*
 * Computes the canvas scale from the screen size and the chosen mode, falling back to 1 for sizes
 * or factors that are not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.f;
    const float sx = screen.x / referenceResolution.x;
    const float sy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::ScaleToFit: return std::min(sx, sy);
        case ScreenMatchMode::ScaleToFill: return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blend in log space, so that halving one side and doubling the other cancel out.
            const float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
            // With sx = 2, sy = 0.5 and m = 0.5 the logs 1 and -1 average to 0, giving a scale of
            // 1.
            return std::exp2(std::log2(sx) * (1 - m) + std::log2(sy) * m);
        }
    }
    return 1.f;
}

}  // namespace engine
