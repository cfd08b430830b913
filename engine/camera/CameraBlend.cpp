/*
 * Turns blend progress into a weight and mixes two camera poses by that weight; a brain passes the
 * result of Evaluate to Interpolate.
 */
#include "engine/camera/CameraBlend.h"

#include <algorithm>

#include "engine/camera/CameraPose.h"
#include "engine/math/QuaternionMath.h"

namespace engine {

float CameraBlend::Evaluate(float t) const {
    t = std::clamp(t, 0.f, 1.f);
    switch (style) {
        case Style::Cut: return 1.f;
        case Style::Linear: return t;
        // At t = 0.25 this gives 0.0625 * 2.5 = 0.15625, behind the linear 0.25.
        case Style::EaseInOut: return t * t * (3.f - 2.f * t);
    }
    return t;
}

CameraPose Interpolate(const CameraPose& a, const CameraPose& b, float t) {
    CameraPose p;
    p.position = a.position + (b.position - a.position) * t;
    p.rotation = Quat::SlerpUnclamped(a.rotation, b.rotation, t);
    p.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
    p.orthographicSize = a.orthographicSize + (b.orthographicSize - a.orthographicSize) * t;
    return p;
}

}  // namespace engine
