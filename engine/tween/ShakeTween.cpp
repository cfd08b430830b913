/*
 * Plays back a random zigzag around a captured start. Capture rolls all the points in advance,
 * each direction built from the one before it; Apply draws no random numbers and just blends two
 * neighbouring points, so the same e gives the same offset. Capture has to come first, as Apply
 * does nothing without points.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"

namespace engine {

// Vibrato times duration, rounded, gives the segments: 10 over 0.5 s makes 5. The minimum of 2
// leaves at least one moving point between the resting ends.
ShakeTween::ShakeTween(OffsetTarget what, const Vector3& strength, float duration, int vibrato,
                       float randomness, bool fadeOut, bool snapping)
    : offset_(what, snapping),
      strength_(glm::abs(strength)),
      segments_(std::max(2, static_cast<int>(std::lround(std::max(vibrato, 0) * std::max(duration, 0.f))))),
      randomness_(std::clamp(randomness, 0.f, 180.f)),
      fadeOut_(fadeOut) {}

// A unit direction in the axes that have a strength.
Vector3 ShakeTween::Direction(const Vector3& previous) const {
    const Vector3 mask(strength_.x > 0.f, strength_.y > 0.f, strength_.z > 0.f);
    Vector3 dir(0.f);
    if (previous != Vector3(0.f)) {
        // The axis is perpendicular to the previous direction, so the angle is the full stray from
        // straight back, before the mask.
        const Vector3 axis = Vec3::Normalized(glm::cross(previous, Random::onUnitSphere()));
        const float angle = Random::Range(-randomness_, randomness_);
        dir = Vec3::Normalized((Quat::AngleAxis(angle, axis) * -previous) * mask);
    }
    // Eight tries at most, so the loop ends even when no axis has strength.
    for (int tries = 0; dir == Vector3(0.f) && tries < 8; ++tries)
        dir = Vec3::Normalized(Random::onUnitSphere() * mask);
    return dir;
}

void ShakeTween::Capture(Object& target) {
    offset_.Capture(target);
    // One point more than segments; the first and last stay zero.
    points_.assign(static_cast<std::size_t>(segments_) + 1, Vector3(0.f));
    Vector3 dir(0.f);
    for (int i = 1; i < segments_; ++i) {
        dir = Direction(dir);
        // With 5 segments, point 1 gets 4/5 of the strength and point 4 gets 1/5.
        const float decay =
            fadeOut_ ? static_cast<float>(segments_ - i) / static_cast<float>(segments_) : 1.f;
        points_[static_cast<std::size_t>(i)] = dir * strength_ * decay;
    }
}

void ShakeTween::Apply(Object& target, float e, int /*increments*/) {
    if (points_.empty()) return;
    const float x = std::clamp(e, 0.f, 1.f) * static_cast<float>(segments_);
    // At e = 1, x equals segments_; the cap keeps k + 1 on the last point and f becomes 1.
    const int k = std::min(static_cast<int>(x), segments_ - 1);
    const float f = x - static_cast<float>(k);
    const Vector3& a = points_[static_cast<std::size_t>(k)];
    const Vector3& b = points_[static_cast<std::size_t>(k) + 1];
    offset_.Write(target, a * (1.f - f) + b * f);
}

}  // namespace engine
