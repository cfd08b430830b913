/*
 * Moves a position along the straight line from start to end and adds parabolic hops to its y.
 * Capture settles the two ends before Apply runs, and ChangeValues can replace either of them.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenValue.h"

namespace engine {

JumpTween::JumpTween(bool local, const Vector3& end, float jumpPower, int numJumps, bool snapping)
    : access_{local},
      end_(end),
      jumpPower_(jumpPower),
      numJumps_(std::max(1, numJumps)),
      snapping_(snapping) {}

void JumpTween::Capture(Object& target) {
    if (!startFixed_) start_ = access_.Get(target);
    if (relative_) {
        // Clearing the flag makes the offset apply once; another Capture would otherwise add the
        // start again.
        end_ += start_;
        relative_ = false;
    }
}

void JumpTween::Apply(Object& target, float e, int /*increments*/) {
    Vector3 p = TweenValue<Vector3>::Lerp(start_, end_, e);
    // Each hop is a parabola: 0 at its ends, 1 at its middle.
    const float hops = std::clamp(e, 0.f, 1.f) * static_cast<float>(numJumps_);
    // With 2 jumps, e = 0.25 gives hops = 0.5 and s = 0.5, so y gains the full jumpPower. At e =
    // 1, hops is whole, s is 0 and nothing is added.
    const float s = hops - std::floor(hops);
    p.y += jumpPower_ * 4.f * s * (1.f - s);
    if (snapping_) p = TweenValue<Vector3>::Snap(p);
    access_.Set(target, p);
}

bool JumpTween::SetRelative(bool relative) {
    relative_ = relative;
    return true;
}

bool JumpTween::ChangeValues(const std::type_info& type, const void* start, const void* end) {
    if (type != typeid(Vector3)) return false;
    if (start) {
        start_ = *static_cast<const Vector3*>(start);
        startFixed_ = true;
    }
    if (end) {
        end_ = *static_cast<const Vector3*>(end);
        // A replaced end is absolute, so a pending relative offset is dropped.
        relative_ = false;
    }
    return true;
}

}  // namespace engine
