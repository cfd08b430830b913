#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

// An on-screen stick. A press in this element's box (the drag area; it needs a raycast-target graphic)
// takes the stick; the handle follows the finger within handleRange radii of the background's centre.
// Horizontal and Vertical lie in [-1, 1], read 0 inside the dead zone and are exactly 0 once the finger
// lifts or the stick is hidden. A floating stick moves its background to where the finger lands.
// While no finger holds it, WASD and the arrow keys steer it.
class Joystick : public Component,
                 public IPointerDownHandler,
                 public IInitializePotentialDragHandler,
                 public IDragHandler,
                 public IPointerUpHandler {
public:
    Ref<RectTransform> background;  // null: this element
    Ref<RectTransform> handle;
    float handleRange = 1;
    float deadZone = 0;
    bool floating = false;
    bool keyboardFallback = true;

    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    Vector2 Direction() const;
    bool held() const { return pointerId_ >= 0; }

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override;

protected:
    void OnCloned() override {
        pointerId_ = -1;
        input_ = {0, 0};
    }

private:
    RectTransform* base() const;
    void Follow(Vector2 screenPoint);
    void Release();

    Vector2 input_{0, 0};
    int pointerId_ = -1;
    Vector2 restPosition_{0, 0};
};

}  // namespace engine
