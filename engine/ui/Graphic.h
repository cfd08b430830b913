#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn in a canvas box: the base of images, raw images and text. Graphics with
// raycastTarget catch touches in their box, whatever their alpha (a clear full-screen image blocks).
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Set by a selectable's colour transition; multiplies color when drawn.
    Color tint = Color::White();

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // color × tint, with the alpha also multiplied by the canvas groups above.
    Color drawColor() const;
    // True when the screen point lies in the box; masks are applied by the caller.
    virtual bool Raycast(Vector2 screenPoint) const;
};

}  // namespace engine
