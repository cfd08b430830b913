#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// The shortest arc between two rotations, set up once and read many times: a tween's slerp without
// the per-frame arc cosine. Exact at both ends; t may go beyond [0, 1] for overshooting eases.
class RotationArc {
public:
    void Set(const Quaternion& from, const Quaternion& to);
    Quaternion At(float t) const;

private:
    Quaternion from_{1.f, 0.f, 0.f, 0.f};
    Quaternion to_{1.f, 0.f, 0.f, 0.f};
    Quaternion end_{1.f, 0.f, 0.f, 0.f};  // to_, or -to_ for the short way
    float angle_ = 0.f;
    float inverseSine_ = 0.f;
    bool nearlyEqual_ = true;
};

}  // namespace engine
