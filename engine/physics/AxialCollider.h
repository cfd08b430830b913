#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A round shape along one local axis (capsule, cylinder): radius, height and the axis it runs along.
class AxialCollider : public Collider {
public:
    enum class Direction { X = 0, Y = 1, Z = 2 };

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);

protected:
    // `kind` names the shape in error texts.
    explicit AxialCollider(const char* kind) : kind_(kind) {}
    AxialCollider(const AxialCollider& other) = default;

    int axis() const { return static_cast<int>(direction_); }

private:
    const char* kind_;
    float radius_ = 0.5f;
    float height_ = 2.f;
    Direction direction_ = Direction::Y;
};

}  // namespace engine
