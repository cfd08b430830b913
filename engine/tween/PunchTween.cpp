/*
 * Writes a decaying sine wave along the punch vector as an offset from the captured transform.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

PunchTween::PunchTween(OffsetTarget what, const Vector3& punch, float duration, int vibrato, float elasticity,
                       bool snapping)
    : offset_(what, snapping),
      punch_(punch),
      halfSwings_(
          std::max(1.f, std::round(static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.f)))),
      elasticity_(std::clamp(elasticity, 0.f, 1.f)) {}

void PunchTween::Apply(Object& target, float e, int /*increments*/) {
    const float u = std::clamp(e, 0.f, 1.f);
    float wave = std::sin(std::numbers::pi_v<float> * halfSwings_ * u);
    if (wave < 0.f) wave *= elasticity_;
    // With 5 half-waves and elasticity 0.5, u = 0.1 gives 0.9 of the punch and u = 0.3 gives -0.35
    // of it.
    offset_.Write(target, u >= 1.f ? Vector3(0.f) : punch_ * ((1.f - u) * wave));
}

}  // namespace engine
