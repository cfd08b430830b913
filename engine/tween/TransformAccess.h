#pragma once

#include "engine/core/Transform.h"

namespace engine {

// Accessors that let a PropertyTween animate a transform. The target is always the Transform itself.
namespace transform_access {

inline constexpr unsigned kAllAxes = 0b111;

// World or local position; only the axes in mask are written.
struct Position {
    bool local = false;
    unsigned mask = kAllAxes;
    Vector3 Get(Object& target) const;
    void Set(Object& target, const Vector3& value) const;
};

// Local scale; only the axes in mask are written.
struct Scale {
    unsigned mask = kAllAxes;
    Vector3 Get(Object& target) const;
    void Set(Object& target, const Vector3& value) const;
};

// World or local rotation.
struct Rotation {
    bool local = false;
    Quaternion Get(Object& target) const;
    void Set(Object& target, const Quaternion& value) const;
};

}  // namespace transform_access
}  // namespace engine
