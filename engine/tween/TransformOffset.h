#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

class Object;

enum class OffsetTarget { LocalPosition, LocalRotation, LocalScale };

// A transform's local position, rotation (offset in Euler degrees about its own axes) or scale, as a
// start value plus an offset. Punches and shakes write through it.
class TransformOffset {
public:
    TransformOffset(OffsetTarget what, bool snapping) : what_(what), snapping_(snapping) {}

    void Capture(Object& target);
    void Write(Object& target, const Vector3& offset) const;

private:
    OffsetTarget what_;
    bool snapping_;
    Vector3 start_{0.f};
    Quaternion startRotation_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace engine
