#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

// Sizes a screen-space canvas: a constant factor, or a factor that maps the reference resolution onto
// the screen (scale to fit keeps the whole reference visible; scale to fill covers the screen; match
// blends between fitting the width and fitting the height).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { ScaleToFit, ScaleToFill, MatchWidthOrHeight };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::ScaleToFit;
    float matchWidthOrHeight = 0;  // 0 width, 1 height
    float scaleFactor = 1;  // for ConstantPixelSize

    // Screen pixels per canvas unit on a screen of that size.
    float ScaleFor(Vector2 screen) const;
};

}  // namespace engine
