/*
 * Declares a tween driver that reads and writes a rotation through a transform accessor, keeping
 * its ends both as Euler angles and as quaternions next to a prepared arc.
 */
#pragma once

#include "engine/tween/RotationArc.h"
#include "engine/tween/TransformAccess.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// A transform's world or local rotation towards Euler angles (degrees), travelling as the mode says.
class RotateTween final : public TweenDriver {
public:
    RotateTween(bool local, const Vector3& eulerDegrees, RotateMode mode);

    void Capture(Object& target) override;
    void Apply(Object& target, float e, int increments) override;
    bool SetRelative(bool relative) override;
    bool MakeFrom(Object& target) override;
    bool ChangeValues(const std::type_info& type, const void* start, const void* end) override;

private:
    // True for the two axis-add modes, world or local, and false for any other mode.
    bool AddsTurn() const { return mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd; }

    transform_access::Rotation access_;
    RotateMode mode_;
    Vector3 endEuler_;
    Vector3 startEuler_{0.f};
    // The w part comes first, so 1, 0, 0, 0 is the identity.
    Quaternion start_{1.f, 0.f, 0.f, 0.f};
    Quaternion end_{1.f, 0.f, 0.f, 0.f};
    RotationArc arc_;
    bool relative_ = false;
    bool startFixed_ = false;
};

}  // namespace engine
