#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// One pointer (a finger, or the mouse as finger 0) as the event system sends it to handlers.
// Positions are screen pixels, origin bottom-left, y up.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};  // since the previous frame
    Vector2 pressPosition{0, 0};
    bool dragging = false;
    // Still a click candidate: released where it went down, without dragging.
    bool eligibleForClick = false;
    // Set false in OnInitializePotentialDrag to start dragging at the first movement (a joystick).
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;  // the element under the pointer
    Ref<GameObject> pointerPress;  // the element that took the press
    Ref<GameObject> pointerDrag;   // the element being dragged
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // For world-space canvases: the camera to map the positions with; null on screen-space canvases.
    Ref<Camera> pressEventCamera;
};

}  // namespace engine
