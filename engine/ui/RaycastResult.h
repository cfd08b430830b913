#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

// A graphic found under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Ref<Camera> camera;  // the event camera of a world-space canvas; null for screen space
    Vector2 screenPosition{0, 0};
};

}  // namespace engine
