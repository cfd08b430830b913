/*
 * Rotates a target in one of four modes, keeping each end both as Euler angles and as a quaternion
 * because the modes need different forms. Fast follows a precomputed arc, FastBeyond360
 * interpolates the angles, and the two add modes apply a growing turn to the start rotation.
 * Capture prepares this before Apply.
 */
#include "engine/tween/RotateTween.h"

#include "engine/math/QuaternionMath.h"
#include "engine/tween/TweenValue.h"

namespace engine {

RotateTween::RotateTween(bool local, const Vector3& eulerDegrees, RotateMode mode)
    : access_{local}, mode_(mode), endEuler_(eulerDegrees) {}

void RotateTween::Capture(Object& target) {
    if (!startFixed_) {
        start_ = access_.Get(target);
        startEuler_ = Quat::EulerAngles(start_);
    }
    // For an added turn endEuler_ is the turn itself, so it must not be resolved into an end
    // rotation.
    if (AddsTurn()) return;
    if (relative_) {
        endEuler_ = startEuler_ + endEuler_;
        relative_ = false;
    }
    end_ = Quat::Euler(endEuler_);
    arc_.Set(start_, end_);
}

void RotateTween::Apply(Object& target, float e, int increments) {
    switch (mode_) {
        case RotateMode::Fast:
            access_.Set(target, arc_.At(e));
            return;
        case RotateMode::FastBeyond360: {
            // Working on angles keeps whole turns: 0 to 720 spins twice, though both ends are the
            // same orientation. From 0 to 90 with increments = 2 it runs from 180 to 270.
            const Vector3 change = endEuler_ - startEuler_;
            const Vector3 from = startEuler_ + change * static_cast<float>(increments);
            access_.Set(target, Quat::Euler(TweenValue<Vector3>::Lerp(from, from + change, e)));
            return;
        }
        case RotateMode::WorldAxisAdd:
            // Multiplying the turn on the left rotates about the fixed axes of the space; the
            // local mode multiplies on the right, about the object's own axes.
            access_.Set(target, glm::normalize(Quat::Euler(endEuler_ * (e + static_cast<float>(increments))) *
                                               start_));
            return;
        case RotateMode::LocalAxisAdd:
            access_.Set(target, glm::normalize(
                                    start_ * Quat::Euler(endEuler_ * (e + static_cast<float>(increments)))));
            return;
    }
}

bool RotateTween::SetRelative(bool relative) {
    relative_ = relative;
    return true;
}

bool RotateTween::MakeFrom(Object& target) {
    if (AddsTurn()) return false;
    const Quaternion current = access_.Get(target);
    const Vector3 currentEuler = Quat::EulerAngles(current);
    // The angles are kept as given, because reading them back from a quaternion would lose whole
    // turns. end_ and arc_ are left for Capture to set from endEuler_.
    startEuler_ = relative_ ? currentEuler + endEuler_ : endEuler_;
    start_ = Quat::Euler(startEuler_);
    endEuler_ = currentEuler;
    relative_ = false;
    startFixed_ = true;
    access_.Set(target, start_);
    return true;
}

bool RotateTween::ChangeValues(const std::type_info& type, const void* start, const void* end) {
    if (type != typeid(Vector3) || AddsTurn()) return false;
    if (start) {
        startEuler_ = *static_cast<const Vector3*>(start);
        start_ = Quat::Euler(startEuler_);
        startFixed_ = true;
    }
    if (end) {
        endEuler_ = *static_cast<const Vector3*>(end);
        end_ = Quat::Euler(endEuler_);
        relative_ = false;
    }
    // Rebuilt even if only one side changed, since the arc depends on both.
    arc_.Set(start_, end_);
    return true;
}

}  // namespace engine
