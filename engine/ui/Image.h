#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (by its name in the SpriteRegistry; empty draws a plain box) tinted by color.
// A filled image shows fillAmount of itself. Fill origins by method:
//   Horizontal: 0 left, 1 right.  Vertical: 0 bottom, 1 top.
//   Radial90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
//   Radial180 and Radial360: 0 bottom, 1 left, 2 top, 3 right.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::string sprite;
    // Drawn instead of sprite while not empty (a selectable's sprite swap).
    std::string overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Sliced: false leaves the middle slice undrawn (a frame whose middle is clear costs no pixels there).
    bool fillCenter = true;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; a value that is not a number is logged and read as 0.
    void SetFillAmount(float amount);

    const std::string& activeSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
    // Sizes the box to the sprite's own size (nothing for an unknown or empty sprite).
    void SetNativeSize();

private:
    float fillAmount_ = 1;
};

}  // namespace engine
