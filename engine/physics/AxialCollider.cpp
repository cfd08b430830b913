/*
 * Setters for the dimensions that round shapes along an axis share. Each stores its value and then
 * calls ShapeChanged; a negative radius or height is logged and the old value stays, while zero is
 * accepted.
 */
#include "engine/physics/AxialCollider.h"

#include "engine/core/Log.h"

namespace engine {

void AxialCollider::SetRadius(float radius) {
    if (radius < 0) {
        Log::Error(kind_, " on '", name(), "': radius must not be negative");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void AxialCollider::SetHeight(float height) {
    if (height < 0) {
        Log::Error(kind_, " on '", name(), "': height must not be negative");
        return;
    }
    height_ = height;
    ShapeChanged();
}

void AxialCollider::SetDirection(Direction direction) {
    direction_ = direction;
    ShapeChanged();
}

}  // namespace engine
